// Integers and booleans by key: read from memory, and kept between runs as lines of `Key=value`.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Where a store's text is kept between runs.
class Storage {
public:
    virtual ~Storage() = default;

    /// Empty if nothing was ever saved.
    virtual std::string load() = 0;
    /// Replaces the whole text, or leaves the old one whole and returns false.
    virtual bool save(std::string_view text) = 0;
    /// Keeps a copy of the present text where no save will overwrite it.
    virtual void copyAside() = 0;
};

class SettingsStore {
public:
    /// Keeps the readable lines of a damaged text, after having it copied aside.
    explicit SettingsStore(Storage& storage);

    /// 0 for a key that was never written.
    int integer(std::string_view key) const;
    bool boolean(std::string_view key) const { return integer(key) != 0; }

    void setInteger(std::string_view key, int value);
    void setBoolean(std::string_view key, bool value);

    /// Saves all changes since the last successful flush as one; does nothing if there are none.
    void flush();

private:
    bool readLine(std::string_view line);
    void set(std::string_view key, std::string value);

    Storage& storage_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
};

} // namespace engine

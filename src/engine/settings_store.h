// Integers and booleans by key: read from memory, and kept between runs as lines of `Key=value`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class SaveResult {
    Saved,
    Unconfirmed, ///< The new text is in place, yet might not survive a power cut; it is worth saving again.
    Failed,      ///< The old text is still whole.
};

/// Where a store's text is kept between runs.
class Storage {
public:
    virtual ~Storage() = default;

    /// Empty if nothing was ever saved.
    virtual std::string load() = 0;
    /// Replaces the whole text, or leaves the old one whole.
    virtual SaveResult save(std::string_view text) = 0;
    /// After a failed save, why it failed, in a few words for the player: "the disk is full". Never empty.
    virtual std::string failure() const = 0;
    /// Keeps a copy of the loaded text where no save will overwrite it.
    virtual void copyAside() = 0;
};

class SettingsStore {
public:
    /// Keeps the readable lines of a damaged text, after having it copied aside, and saves them at once: a
    /// run that ends by a kill then leaves no damage for the next to copy again. A text whose last line has
    /// no line end may have been cut short, and is copied too.
    explicit SettingsStore(Storage& storage);

    /// 0 for a key that was never written.
    int integer(std::string_view key) const;
    bool boolean(std::string_view key) const { return integer(key) != 0; }
    /// Whether the key was read or written.
    bool holds(std::string_view key) const { return values_.contains(key); }
    bool isEmpty() const { return values_.empty(); }

    void setInteger(std::string_view key, int value);
    void setBoolean(std::string_view key, bool value);

    /// For a text that reads well but is not as its owner leaves it: has it copied aside, and written anew at
    /// the next flush. One copy is made, however often this is called.
    void setAsideLoadedText();

    /// Saves all changes since the last successful flush as one; does nothing if there are none.
    void flush();
    /// Why the last flush did not save, or empty if it did.
    const std::string& saveFailure() const { return failure_; }
    /// Called whenever `saveFailure()` changes. One watcher at a time; an empty one stops watching.
    void watchSaves(std::function<void()> watcher) { watcher_ = std::move(watcher); }

private:
    bool readLine(std::string_view line);
    void set(std::string_view key, std::string value);

    Storage& storage_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
    bool setAside_ = false;
    std::string failure_;
    std::function<void()> watcher_;
};

} // namespace engine

// Keeps a settings store's text in a file that no failure, crash or power cut leaves half written.
#pragma once

#include "desktop/files/file_calls.h"
#include "engine/settings_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace desktop {

/// Failures are reported on stderr.
class ProfileFile : public engine::Storage {
public:
    explicit ProfileFile(std::filesystem::path file, FileCalls calls = {});

    /// A file that exists but cannot be read counts as empty, and is never saved over: it may well be whole.
    std::string load() override;
    bool save(std::string_view text) override;
    /// Copies to "<file>.damaged-1", or the next free number. No save goes ahead until that has worked.
    void copyAside() override;

private:
    // These throw std::system_error.
    std::string readAll() const;
    void writeAll(const std::filesystem::path& file, int creation, std::string_view text) const;
    void writeCopy() const;
    void replaceWith(std::string_view text) const;
    void syncFolder() const;

    void reportFailure(const std::string& what, const std::system_error& failure);

    std::filesystem::path file_;
    FileCalls calls_;
    std::string loaded_;
    bool unreadable_ = false;
    bool copyOwed_ = false;
    std::error_code lastFailure_; ///< A full disk is worth one line, not one for every flush.
};

} // namespace desktop

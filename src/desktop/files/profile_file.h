// Keeps a settings store's text in a file that no failure, crash or power cut leaves half written.
#pragma once

#include "desktop/files/descriptor.h"
#include "desktop/files/file_calls.h"
#include "engine/settings_store.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace desktop {

/// Failures are reported on stderr.
class ProfileFile : public engine::Storage {
public:
    explicit ProfileFile(std::filesystem::path file, FileCalls calls = {});

    /// A file that exists but cannot be read counts as empty, and is never saved over: it may well be whole.
    std::string load() override;
    /// Makes the file's folder if it is missing.
    engine::SaveResult save(std::string_view text) override;
    std::string failure() const override { return cause_; }
    /// Copies to "<file>.damaged-1", or the next free number. No save goes ahead until that has worked.
    void copyAside() override;
    /// Removes the draft that a save cut short by a kill leaves beside the file. Only for the copy of the
    /// game that holds the folder: another copy may be writing it now.
    void removeDraft() const;

private:
    /// Where a save writes the whole text before it takes the file's name.
    std::filesystem::path draft() const { return file_.string() + ".new"; }

    // These throw std::system_error.
    std::string readAll() const;
    Descriptor create(const std::filesystem::path& file, int flags) const;
    void writeAll(const std::filesystem::path& file, int creation, std::string_view text) const;
    void writeCopy() const;
    void replaceWith(std::string_view text) const;

    /// False, after reporting it, if the folder could not be put on the disk.
    bool syncFolder();

    /// Reports `failure` unless it is the last one again, and keeps its cause for the player.
    void reportFailure(const std::string& what, const std::system_error& failure);

    std::filesystem::path file_;
    FileCalls calls_;
    std::string loaded_;
    bool unreadable_ = false;
    bool copyOwed_ = false;
    std::error_code lastFailure_; ///< A full disk is worth one line, not one for every flush.
    std::string cause_;
};

} // namespace desktop

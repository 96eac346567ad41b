/*
 * Loads the profile and saves it so that a failure midway leaves the old file whole. save() writes
 * a draft, syncs it, renames it over the profile and then syncs the folder. What happened earlier
 * governs each save: an unreadable profile blocks it, and so does a copy of the damaged one that
 * is still owed. Failed system calls travel as std::system_error up to load, save, copyAside or
 * syncFolder, which report them.
 */
#include "desktop/files/profile_file.h"

#include "desktop/files/report.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <utility>

namespace desktop {
namespace {

using engine::SaveResult;

/// The user's umask takes away from it.
constexpr mode_t NewFileMode = 0666;

// Must wrap the system call directly, before anything else can change errno.
template <class Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

// The mode counts only when `flags` holds O_CREAT.
Descriptor open(const FileCalls& calls, const std::filesystem::path& path, int flags) {
    return Descriptor(checked(calls.open(path.c_str(), flags | O_CLOEXEC, NewFileMode)));
}

/// What a player would make of `failure`.
std::string causeOf(const std::system_error& failure) {
    switch (failure.code().value()) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "the game may not write in its folder";
    case EIO:
        return "the disk reports a fault";
    default:
        std::string message = failure.code().message();
        if (!message.empty()) {
            message.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(message.front())));
        }
        return message;
    }
}

} // namespace

ProfileFile::ProfileFile(std::filesystem::path file, FileCalls calls)
    : file_(std::move(file)), calls_(std::move(calls)) {}

std::string ProfileFile::load() {
    try {
        loaded_ = readAll();
    } catch (const std::system_error& failure) {
        // A missing file is no failure, and saving stays allowed. After any other error a save
        // could replace a profile that is still good, so save() refuses from then on.
        unreadable_ = failure.code() != std::errc::no_such_file_or_directory;
        if (unreadable_) {
            reportFailure("nothing will be saved in this run: cannot read " + file_.string(), failure);
            // Set after reportFailure, which puts its own wording in cause_.
            cause_ = "the old profile cannot be read";
        }
    }
    return loaded_;
}

SaveResult ProfileFile::save(std::string_view text) {
    // The copy comes before the new text, since the rename would destroy the damaged original.
    if (copyOwed_) {
        copyAside();
    }
    if (unreadable_ || copyOwed_) {
        return SaveResult::Failed;
    }
    try {
        replaceWith(text);
    } catch (const std::system_error& failure) {
        reportFailure("cannot save " + file_.string(), failure);
        return SaveResult::Failed;
    }
    // The rename is done by now, so readers already see the new text; only its surviving a power
    // cut is in doubt.
    if (!syncFolder()) {
        return SaveResult::Unconfirmed;
    }
    // Forgotten after a full success, so that the same trouble is reported anew if it comes back.
    lastFailure_.clear();
    return SaveResult::Saved;
}

void ProfileFile::copyAside() {
    try {
        writeCopy();
        copyOwed_ = false;
    } catch (const std::system_error& failure) {
        reportFailure("cannot keep a copy of the damaged " + file_.string(), failure);
        copyOwed_ = true;
        return;
    }
    // The copy counts as made even if this fails; syncFolder reports that itself.
    syncFolder();
}

void ProfileFile::removeDraft() const {
    std::error_code writtenOverByTheNextSave;
    std::filesystem::remove(draft(), writtenOverByTheNextSave);
}

std::string ProfileFile::readAll() const {
    const Descriptor input = open(calls_, file_, O_RDONLY);
    std::string text;
    std::array<char, 4096> block{};
    // A count of 0 is the end of the file and ends the loop; -1 throws.
    while (const ssize_t count = checked(calls_.read(input.number(), block.data(), block.size()))) {
        text.append(block.data(), count);
    }
    return text;
}

/// Makes the folder first if it is missing: it may have been removed while the game ran, or never made.
Descriptor ProfileFile::create(const std::filesystem::path& file, int flags) const {
    try {
        return open(calls_, file, flags | O_CREAT);
    } catch (const std::system_error& failure) {
        // Only a missing folder can be mended here; other errors go to the caller as they are.
        if (failure.code() != std::errc::no_such_file_or_directory) {
            throw;
        }
    }
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) {
        throw std::system_error(failure, "cannot make the folder " + file.parent_path().string());
    }
    return open(calls_, file, flags | O_CREAT);
}

/// Leaves the whole of `text` on the disk, or no file at all.
void ProfileFile::writeAll(const std::filesystem::path& file, int creation, std::string_view text) const {
    // Outside the try: when O_EXCL finds the name taken, that file is not ours to unlink.
    const Descriptor output = create(file, O_WRONLY | creation);
    try {
        while (!text.empty()) {
            // write may take less than it is given: if it takes 4096 of 5000 bytes, the next round
            // writes the other 904.
            text.remove_prefix(checked(calls_.write(output.number(), text.data(), text.size())));
        }
        // The bytes must be on the disk before replaceWith renames the draft, or a power cut could
        // leave the profile's name on a file without its content.
        checked(calls_.fsync(output.number()));
    } catch (const std::system_error&) {
        ::unlink(file.c_str());
        throw;
    }
}

void ProfileFile::writeCopy() const {
    std::string copy;
    int number = 0;
    // Takes the first free number: with -1 and -2 there, the copy becomes -3. symlink_status does
    // not follow links, so a dangling one counts as taken too.
    do {
        copy = file_.string() + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(std::filesystem::symlink_status(copy)));

    writeAll(copy, O_EXCL, loaded_);
    report(file_.string() + " is damaged or not as the game left it; a copy is kept as " + copy);
}

void ProfileFile::replaceWith(std::string_view text) const {
    // O_TRUNC empties a draft left by an earlier run.
    writeAll(draft(), O_TRUNC, text);
    checked(calls_.rename(draft().c_str(), file_.c_str()));
}

/// A file's name is part of its folder, and survives a power cut only once the folder is on the disk too.
/// Until then the new name is still the one that every reader sees, so a failure here loses nothing else.
bool ProfileFile::syncFolder() {
    try {
        const Descriptor folder = open(calls_, file_.parent_path(), O_RDONLY | O_DIRECTORY);
        checked(calls_.fsync(folder.number()));
        return true;
    } catch (const std::system_error& failure) {
        reportFailure("cannot save the folder of " + file_.string() +
                          " to the disk, so a power cut may undo its last change",
                      failure);
        return false;
    }
}

void ProfileFile::reportFailure(const std::string& what, const std::system_error& failure) {
    cause_ = causeOf(failure);
    // exchange stores the new code and returns the old, so a full disk met at save after save is
    // reported once, while a different error gets a line of its own.
    if (std::exchange(lastFailure_, failure.code()) != failure.code()) {
        report(what + ": " + failure.what());
    }
}

} // namespace desktop

#include "desktop/files/profile_file.h"

#include "desktop/files/descriptor.h"
#include "desktop/files/report.h"

#include <array>
#include <cerrno>
#include <utility>

namespace desktop {
namespace {

/// The user's umask takes away from it.
constexpr mode_t NewFileMode = 0666;

template <class Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

Descriptor open(const FileCalls& calls, const std::filesystem::path& path, int flags) {
    return Descriptor(checked(calls.open(path.c_str(), flags | O_CLOEXEC, NewFileMode)));
}

} // namespace

ProfileFile::ProfileFile(std::filesystem::path file, FileCalls calls)
    : file_(std::move(file)), calls_(std::move(calls)) {}

std::string ProfileFile::load() {
    try {
        loaded_ = readAll();
    } catch (const std::system_error& failure) {
        unreadable_ = failure.code() != std::errc::no_such_file_or_directory;
        if (unreadable_) {
            reportFailure("nothing will be saved in this run: cannot read", failure);
        }
    }
    return loaded_;
}

bool ProfileFile::save(std::string_view text) {
    if (copyOwed_) {
        copyAside();
    }
    if (unreadable_ || copyOwed_) {
        return false;
    }
    try {
        replaceWith(text);
        lastFailure_.clear();
        return true;
    } catch (const std::system_error& failure) {
        reportFailure("cannot save", failure);
        return false;
    }
}

void ProfileFile::copyAside() {
    try {
        writeCopy();
        copyOwed_ = false;
    } catch (const std::system_error& failure) {
        reportFailure("cannot keep a copy of the damaged", failure);
        copyOwed_ = true;
    }
}

std::string ProfileFile::readAll() const {
    const Descriptor input = open(calls_, file_, O_RDONLY);
    std::string text;
    std::array<char, 4096> block{};
    while (const ssize_t count = checked(calls_.read(input.number(), block.data(), block.size()))) {
        text.append(block.data(), count);
    }
    return text;
}

/// Leaves the whole of `text` on the disk, or no file at all.
void ProfileFile::writeAll(const std::filesystem::path& file, int creation, std::string_view text) const {
    const Descriptor output = open(calls_, file, O_WRONLY | O_CREAT | creation);
    try {
        while (!text.empty()) {
            text.remove_prefix(checked(calls_.write(output.number(), text.data(), text.size())));
        }
        checked(calls_.fsync(output.number()));
    } catch (const std::system_error&) {
        ::unlink(file.c_str());
        throw;
    }
}

void ProfileFile::writeCopy() const {
    std::string copy;
    int number = 0;
    do {
        copy = file_.string() + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(std::filesystem::symlink_status(copy)));

    writeAll(copy, O_EXCL, loaded_);
    syncFolder();
    report(file_.string() + " is damaged; a copy is kept as " + copy);
}

void ProfileFile::replaceWith(std::string_view text) const {
    const std::string draft = file_.string() + ".new";
    writeAll(draft, O_TRUNC, text);
    checked(calls_.rename(draft.c_str(), file_.c_str()));
    syncFolder();
}

/// A file's name is part of its folder, and survives a power cut only once the folder is on the disk too.
void ProfileFile::syncFolder() const {
    const Descriptor folder = open(calls_, file_.parent_path(), O_RDONLY | O_DIRECTORY);
    checked(calls_.fsync(folder.number()));
}

void ProfileFile::reportFailure(const std::string& what, const std::system_error& failure) {
    if (std::exchange(lastFailure_, failure.code()) != failure.code()) {
        report(what + " " + file_.string() + ": " + failure.code().message());
    }
}

} // namespace desktop

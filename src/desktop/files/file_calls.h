// The system calls that locking the player's folder and reading and saving a profile are made of, gathered so
// that a test can fail each.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

/// Each returns -1 and sets errno when it fails.
struct FileCalls {
    std::function<int(const char*, int, mode_t)> open = ::open;
    std::function<ssize_t(int, void*, std::size_t)> read = ::read;
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> fsync = ::fsync;
    std::function<int(const char*, const char*)> rename = ::rename;
    std::function<int(int, int)> flock = ::flock;
};

} // namespace desktop

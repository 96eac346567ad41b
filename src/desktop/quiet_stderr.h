// Mutes stderr for as long as it lives. The system's sound and display libraries write a screenful of their
// own while they look for a device, which would bury the one line that tells the player what is wrong.
#pragma once

#include "desktop/files/descriptor.h"

#include <fcntl.h>

namespace desktop {

class QuietStderr {
public:
    QuietStderr() {
        if (saved_.isOpen()) {
            dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).number(), STDERR_FILENO);
        }
    }
    ~QuietStderr() { dup2(saved_.number(), STDERR_FILENO); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    Descriptor saved_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

} // namespace desktop

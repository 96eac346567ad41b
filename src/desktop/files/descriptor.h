// Owns an open file of the operating system.
#pragma once

#include <unistd.h>

namespace desktop {

class Descriptor {
public:
    /// Takes what open() returned, a failure too.
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (isOpen()) {
            ::close(number_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace desktop

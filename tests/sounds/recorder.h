// Runs the built sounds through SDL2_mixer, without a sound card and as fast as it will go.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr int sampleRate = 44100;
constexpr std::size_t channels = 2;

/// Left and right in turn; full scale is -1 to 1.
using Samples = std::vector<float>;

constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate) * channels;
}

/// Holds the mixer open. Whatever the mixer refuses is thrown as std::runtime_error.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    Samples decode(const std::string& name) const;
    /// At least `length` samples of the mixer's output while it loops the file, decoded beforehand.
    Samples loopAsEffect(const std::string& name, std::size_t length) const;
    /// The same, with the file streamed.
    Samples loopAsMusic(const std::string& name, std::size_t length) const;
};

/*
 * Opens the mixer, or does without one, and has the effects decoded ahead.
 */
#include "desktop/background_audio.h"

#include "desktop/files/report.h"

#include <stdexcept>

namespace desktop {

BackgroundAudio::BackgroundAudio(const AssetFolder& folder, std::span<const char* const> effects) {
    try {
        mixer_.emplace(folder);
    } catch (const std::runtime_error& failure) {
        report(std::string(failure.what()) + "; the game runs silent");
    }
    // Posted here, they come before any music that a caller can ask for.
    for (const char* name : effects) {
        post(&Mixer::effect, std::string(name));
    }
}

} // namespace desktop

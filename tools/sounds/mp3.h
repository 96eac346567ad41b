// Encodes tracks as MP3 files that decode to exactly the length that went in.
#pragma once

#include "track.h"

#include <vector>

namespace sounds {

using Bytes = std::vector<unsigned char>;

enum class Playback { Once, Looped };

/// Throws std::runtime_error if the encoder fails.
Bytes encodeMp3(const Track& track, Playback playback);

} // namespace sounds

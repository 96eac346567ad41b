// Reads the kind of PNG that the asset build writes, with an inflater about twice as fast as the general
// decoder's. A full-window picture at two pixels a unit is decoded in about half the time.
#pragma once

#include "desktop/bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace desktop {

/// The pixels of a PNG of eight bits a channel, in RGB or RGBA and not interlaced, from the file's bytes,
/// which it uses up. Nothing if the file is of another kind or damaged, so that the general decoder can read
/// it or report it.
std::optional<Bitmap> readPlainPng(std::vector<std::uint8_t> file);

} // namespace desktop

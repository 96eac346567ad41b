// Pixels on their way to a texture, and the care that they need to look clean at any size.
#pragma once

#include "desktop/grid.h"
#include "engine/color.h"

#include <filesystem>

namespace desktop {

using Bitmap = Grid<engine::Color>;

/// Empty if the file is missing or damaged.
Bitmap decodePicture(const std::filesystem::path& file);

/// Half as wide and half as tall, rounded up. Each pixel counts as much as it is opaque.
Bitmap halved(const Bitmap& bitmap);

/// Gives the clear pixels along each edge the colour of a visible neighbour. Smooth scaling mixes the two,
/// and the black that a clear pixel usually holds would show as a dark fringe.
void bleedEdges(Bitmap& bitmap);

} // namespace desktop

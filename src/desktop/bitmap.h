// Pixels on their way to a texture, and the care that they need to look clean at any size.
#pragma once

#include "desktop/grid.h"
#include "engine/color.h"

#include <filesystem>

namespace desktop {

using Bitmap = Grid<engine::Color>;

/// Empty if the file is missing or damaged. A picture of one colour, as the window-sized dims are, yields a
/// single pixel, which looks the same when stretched.
Bitmap decodePicture(const std::filesystem::path& file);

/// The bitmap at its full size, at half and at a quarter; none of an empty one.
///
/// In each, the clear pixels along an edge get the colour of a visible neighbour. Smooth scaling mixes the
/// two, and the black that a clear pixel usually holds would show as a dark fringe.
std::vector<Bitmap> scalableSizes(Bitmap bitmap);

} // namespace desktop

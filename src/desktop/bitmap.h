// Pixels on their way to a texture, and the care that they need to look clean at any size.
#pragma once

#include "desktop/grid.h"
#include "engine/color.h"
#include "engine/geometry.h"

#include <filesystem>

namespace desktop {

using Bitmap = Grid<engine::Color>;

/// Empty if the file is missing or damaged. A picture of one colour, as the window-sized dims are, yields a
/// single pixel, which looks the same when stretched.
Bitmap decodePicture(const std::filesystem::path& file);

/// A bitmap without the clear rows and columns along its edges, which would only cost fill and memory, and
/// where it lies on the unit square of the whole, from (0, 0) at the lower left.
struct Trimmed {
    Bitmap bitmap;
    engine::Rect area{{0, 0}, {1, 1}};
};

/// Keeps a clear margin of a pixel at the smallest of the `scalableSizes`, in which smooth scaling fades the
/// edges out as before, and cuts on the smallest size's pixels, so that each size of what is kept is, texel
/// for texel, that part of the same size of the whole.
Trimmed withoutClearMargins(Bitmap bitmap);

/// The bitmap at its full size, at half and at a quarter; none of an empty one.
///
/// In each, the clear pixels along an edge get the colour of a visible neighbour. Smooth scaling mixes the
/// two, and the black that a clear pixel usually holds would show as a dark fringe.
std::vector<Bitmap> scalableSizes(Bitmap bitmap);

} // namespace desktop

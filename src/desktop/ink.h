// The shape of a text as shades of coverage, and the filters that make it bold or let it glow.
#pragma once

#include "desktop/grid.h"

#include <cstdint>

namespace desktop {

using Ink = Grid<std::uint8_t>;

/// Every stroke grown by `radius` pixels to each side.
Ink thickened(const Ink& ink, int radius);

/// Softened, close to a Gaussian, so that it reaches at most `reach` pixels further.
Ink blurred(const Ink& ink, int reach);

} // namespace desktop

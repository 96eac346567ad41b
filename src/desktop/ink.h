// The shape of a text as shades of coverage, and the filters that make it bold or let it glow.
#pragma once

#include "desktop/grid.h"

#include <cstdint>

namespace desktop {

using Ink = Grid<std::uint8_t>;

/// Every stroke grown by `growth` pixels, or a fraction of one, to each side.
Ink thickened(Ink ink, float growth);

/// Softened, close to a Gaussian, so that it reaches at most `reach` pixels further.
Ink blurred(Ink ink, int reach);

} // namespace desktop

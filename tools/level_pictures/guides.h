// Upright and level guide lines that straighten a figure whose corners were placed by eye.
//
// Corners that nearly share an x or a y are moved onto one guide. Nearly upright sides become upright,
// corners that nearly meet do meet, and two strokes that nearly coincide become one.
#pragma once

#include "figure.h"

#include <map>

namespace level_pictures {

class Guides {
public:
    /// The guides of `figure`, none of which moves a corner by more than `reach`.
    Guides(const Figure& figure, float reach);

    /// `part`, which the guides' figure contains, with its corners on the guides.
    Figure straighten(const Figure& part) const;

private:
    Vec2 snap(Vec2 corner) const { return {guideOfX_.at(corner.x), guideOfY_.at(corner.y)}; }

    std::map<float, float> guideOfX_;
    std::map<float, float> guideOfY_;
};

} // namespace level_pictures

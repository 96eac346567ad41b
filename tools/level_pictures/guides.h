// Upright and level guide lines that straighten a figure whose corners were placed by eye.
//
// Corners that nearly meet do meet, nearly upright sides become upright, and two strokes that nearly coincide
// become one. A comet's core, 20 in radius, hides the few units by which a corner moves.
#pragma once

#include "figure.h"

#include <map>

namespace level_pictures {

class Guides {
public:
    explicit Guides(const Figure& figure);

    /// `part`, which the guides' figure contains, with its corners on the guides.
    Figure straighten(const Figure& part) const;

private:
    Vec2 junctionAt(Vec2 corner) const;
    std::map<float, float> guidesAlong(float Vec2::*axis) const;
    Vec2 snap(Vec2 corner) const;

    std::vector<Vec2> corners_;
    std::map<float, float> guideOfX_;
    std::map<float, float> guideOfY_;
};

} // namespace level_pictures

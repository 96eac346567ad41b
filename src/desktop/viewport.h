// Where the game's view lies in a window of any shape: as large as fits, centred, with bars beside it.
#pragma once

#include "engine/geometry.h"

namespace desktop {

/// The largest size in whole pixels that has the proportions of `shape` and fits into `room`.
engine::Vec2 largestFit(engine::Vec2 shape, engine::Vec2 room);

/// Pixels count from the window's upper left corner, design units from the view's lower left one.
class Viewport {
public:
    Viewport(engine::Vec2 windowSize, engine::Vec2 shape, engine::Vec2 designSize);

    const engine::Transform& toPixels() const { return toPixels_; }
    engine::Vec2 toDesign(engine::Vec2 pixel) const { return toPixels_.invert(pixel); }
    const engine::Rect& designArea() const { return designArea_; }
    /// Along x, which no layer squeezes.
    float pixelsPerUnit() const { return toPixels_.xAxis.x; }

private:
    engine::Rect designArea_;
    engine::Transform toPixels_;
};

} // namespace desktop

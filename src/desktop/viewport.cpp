#include "desktop/viewport.h"

#include <cmath>

namespace desktop {

using engine::Vec2;

Vec2 largestFit(Vec2 shape, Vec2 room) {
    // A side that comes out a fraction of a pixel too long still fits, or rounding would leave a sliver of a
    // bar.
    const float width = std::round(room.y * shape.x / shape.y);
    const float height = std::round(room.x * shape.y / shape.x);
    return width <= room.x ? Vec2{width, room.y} : Vec2{room.x, height};
}

Viewport::Viewport(Vec2 windowSize, Vec2 shape, Vec2 designSize) : designArea_{{}, designSize} {
    const Vec2 size = largestFit(shape, windowSize);
    const Vec2 bars = (windowSize - size) / 2;
    toPixels_ = {.xAxis = {size.x / designSize.x, 0},
                 .yAxis = {0, -size.y / designSize.y},
                 .origin = {std::floor(bars.x), std::floor(bars.y) + size.y}};
}

} // namespace desktop

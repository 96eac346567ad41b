/*
 * Does the rectangle tests and affine maps by which nodes are placed, hit and culled. Maps are
 * made by place, run backwards by invert and boxed by bounds.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

bool Rect::contains(Vec2 point) const {
    // The upper edges are left out, so a point on the border of two adjoining rectangles belongs
    // to one only.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

bool Rect::covers(const Rect& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
}

bool Rect::overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

Transform Transform::place(Vec2 pivot, Vec2 scale, float degrees, Vec2 position) {
    Transform result{{scale.x, 0}, {0, scale.y}};
    if (degrees != 0) {
        const float sine = std::sin(radians(degrees));
        const float cosine = std::cos(radians(degrees));
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // Chosen so that the finished map sends pivot exactly where position says, whatever the scale
    // and turn.
    result.origin = position - result.direction(pivot);
    return result;
}

Vec2 Transform::invert(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        // Fails the strict upper test of Rect::contains, so a node scaled to zero cannot be hit.
        return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    }
    const Vec2 offset = point - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant;
}

Rect Transform::bounds(Vec2 size) const {
    const Vec2 across = xAxis * size.x;
    const Vec2 up = yAxis * size.y;
    // Sums the negative parts of both edges; the rest of their sum is the high corner. Edges (0,
    // -2) and (3, 0) give (0, -2) and (3, 0).
    const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                   std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {origin + low, origin + across + up - low};
}

} // namespace engine

// Points, rectangles and transforms of the plane. Y points up; a positive angle turns clockwise.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

/// Exactly `from` at 0 and exactly `to` at 1.
template <class Value>
constexpr Value mix(Value from, Value to, float progress) {
    return from * (1 - progress) + to * progress;
}

float radians(float degrees);

struct Rect {
    Vec2 min;
    Vec2 max;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2; }
    /// A rectangle without area contains nothing.
    bool contains(Vec2 point) const;
    bool covers(const Rect& other) const;
    bool overlaps(const Rect& other) const;
};

/// An affine map: where the two unit vectors and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, about `pivot`, and puts `pivot` on `position`.
    static Transform place(Vec2 pivot, Vec2 scale, float degrees, Vec2 position);

    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    /// The point that maps to `point`; far out of reach if the map has collapsed to a line.
    Vec2 invert(Vec2 point) const;
    /// The upright box around the image of a rectangle of `size` at the origin.
    Rect bounds(Vec2 size) const;
};

} // namespace engine

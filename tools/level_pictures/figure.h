// A drawing made of straight strokes and circles, with no look of its own. Y points up.
#pragma once

#include "engine/geometry.h"

#include <span>
#include <vector>

namespace level_pictures {

using engine::Rect;
using engine::Vec2;

struct Segment {
    Vec2 from;
    Vec2 to;

    /// The direction makes no difference to what is drawn.
    friend bool operator==(const Segment& a, const Segment& b) {
        return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
    }
};

struct Circle {
    Vec2 centre;
    float radius = 0;

    friend bool operator==(const Circle&, const Circle&) = default;
};

/// Holds each stroke once, however often it is added.
class Figure {
public:
    void add(const Segment& segment);
    void add(const Circle& circle);
    void add(const Figure& other);

    std::span<const Segment> segments() const { return segments_; }
    std::span<const Circle> circles() const { return circles_; }

    /// Whether every stroke of `other` is one of this figure's.
    bool contains(const Figure& other) const;
    /// Both ends of every segment.
    std::vector<Vec2> corners() const;
    /// Throws if the figure has no stroke.
    Rect bounds() const;
    /// Scaled about the origin, then moved.
    Figure placed(Vec2 offset, float scale = 1) const;

private:
    std::vector<Segment> segments_;
    std::vector<Circle> circles_;
};

/// The upright box around one or more points.
Rect boundsOf(std::span<const Vec2> points);

/// All of `figures` in one.
Figure combined(std::span<const Figure> figures);

} // namespace level_pictures

/*
 * Collects segments and circles without repeats, and measures, compares and moves them. Everything
 * that builds a figure goes through the two basic `add` methods, which drop a stroke already held.
 * Order of adding is kept.
 */
#include "figure.h"

#include <algorithm>
#include <stdexcept>

namespace level_pictures {
namespace {

template <class Stroke>
bool holds(const std::vector<Stroke>& strokes, const Stroke& stroke) {
    // Compares exact coordinates, so strokes that differ by a rounding error count as two. A
    // reversed segment counts as the same one.
    return std::ranges::find(strokes, stroke) != strokes.end();
}

} // namespace

void Figure::add(const Segment& segment) {
    if (!holds(segments_, segment)) {
        segments_.push_back(segment);
    }
}

void Figure::add(const Circle& circle) {
    if (!holds(circles_, circle)) {
        circles_.push_back(circle);
    }
}

void Figure::add(const Figure& other) {
    for (const Segment& segment : other.segments_) {
        add(segment);
    }
    for (const Circle& circle : other.circles_) {
        add(circle);
    }
}

bool Figure::contains(const Figure& other) const {
    // An empty `other` is contained in every figure.
    return std::ranges::all_of(other.segments_, [&](const Segment& s) { return holds(segments_, s); }) &&
           std::ranges::all_of(other.circles_, [&](const Circle& c) { return holds(circles_, c); });
}

std::vector<Vec2> Figure::corners() const {
    std::vector<Vec2> result;
    for (const auto& [from, to] : segments_) {
        // A point shared by two segments is listed twice.
        result.insert(result.end(), {from, to});
    }
    return result;
}

Rect Figure::bounds() const {
    std::vector<Vec2> extremes = corners();
    for (const auto& [centre, radius] : circles_) {
        // Two opposite corners of its box stand for a circle: centre (10, 10) and radius 3 give
        // (7, 7) and (13, 13).
        extremes.insert(extremes.end(), {centre - Vec2{radius, radius}, centre + Vec2{radius, radius}});
    }
    // Must come before boundsOf, since minmax needs at least one point.
    if (extremes.empty()) {
        throw std::runtime_error("nothing runs on one of its lines or tracks");
    }
    return boundsOf(extremes);
}

Figure Figure::placed(Vec2 offset, float scale) const {
    Figure result;
    for (const auto& [from, to] : segments_) {
        // With scale 2 and offset (1, 0), the point (4, 2) lands on (9, 4).
        result.add(Segment{from * scale + offset, to * scale + offset});
    }
    for (const auto& [centre, radius] : circles_) {
        result.add(Circle{centre * scale + offset, radius * scale});
    }
    return result;
}

Rect boundsOf(std::span<const Vec2> points) {
    // The axes are searched apart, so a corner need not be a given point: (0, 5) and (3, 1) span
    // (0, 1) to (3, 5).
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {{left.x, bottom.y}, {right.x, top.y}};
}

Figure combined(std::span<const Figure> figures) {
    Figure result;
    for (const Figure& figure : figures) {
        result.add(figure);
    }
    return result;
}

} // namespace level_pictures

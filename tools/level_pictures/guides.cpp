#include "guides.h"

#include <algorithm>
#include <numeric>

namespace level_pictures {
namespace {

/// Corners this close are meant as one junction.
constexpr float MeetingDistance = 18;
/// How far a guide may pull a junction.
constexpr float GuideReach = 5;

/// The index of the value that lies furthest from the one before it.
std::size_t afterWidestGap(std::span<const float> sorted) {
    std::size_t widest = 1;
    for (std::size_t i = 2; i < sorted.size(); ++i) {
        if (sorted[i] - sorted[i - 1] > sorted[widest] - sorted[widest - 1]) {
            widest = i;
        }
    }
    return widest;
}

/// Splits the values at their widest gaps until one guide reaches all the values of a group.
void assignGuides(std::span<const float> sorted, std::map<float, float>& guideOf) {
    if (sorted.empty() || sorted.back() - sorted.front() <= 2 * GuideReach) {
        for (const float value : sorted) {
            guideOf[value] = std::midpoint(sorted.front(), sorted.back());
        }
        return;
    }
    const std::size_t split = afterWidestGap(sorted);
    assignGuides(sorted.first(split), guideOf);
    assignGuides(sorted.subspan(split), guideOf);
}

} // namespace

Guides::Guides(const Figure& figure)
    : corners_(figure.corners()), guideOfX_(guidesAlong(&Vec2::x)), guideOfY_(guidesAlong(&Vec2::y)) {}

Figure Guides::straighten(const Figure& part) const {
    Figure result;
    for (const auto& [from, to] : part.segments()) {
        result.add(Segment{snap(from), snap(to)});
    }
    for (const Circle& circle : part.circles()) {
        result.add(circle);
    }
    return result;
}

Vec2 Guides::junctionAt(Vec2 corner) const {
    std::vector<Vec2> meeting = corners_;
    std::erase_if(meeting, [&](Vec2 other) { return length(other - corner) > MeetingDistance; });
    return boundsOf(meeting).centre();
}

std::map<float, float> Guides::guidesAlong(float Vec2::*axis) const {
    std::vector<float> values(corners_.size());
    std::ranges::transform(corners_, values.begin(), [&](Vec2 corner) { return junctionAt(corner).*axis; });
    std::ranges::sort(values);
    std::map<float, float> guideOf;
    assignGuides(values, guideOf);
    return guideOf;
}

Vec2 Guides::snap(Vec2 corner) const {
    const Vec2 junction = junctionAt(corner);
    return {guideOfX_.at(junction.x), guideOfY_.at(junction.y)};
}

} // namespace level_pictures

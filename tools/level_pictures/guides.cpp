#include "guides.h"

#include <algorithm>
#include <numeric>

namespace level_pictures {
namespace {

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
void assignGuides(std::span<const float> sorted, float reach, std::map<float, float>& guideOf) {
    if (sorted.empty() || sorted.back() - sorted.front() <= 2 * reach) {
        for (const float value : sorted) {
            guideOf[value] = std::midpoint(sorted.front(), sorted.back());
        }
        return;
    }
    const std::size_t split = afterWidestGap(sorted);
    assignGuides(sorted.first(split), reach, guideOf);
    assignGuides(sorted.subspan(split), reach, guideOf);
}

std::map<float, float> guidesAlong(float Vec2::*axis, const Figure& figure, float reach) {
    std::vector<float> values;
    for (const auto& [from, to] : figure.segments()) {
        values.insert(values.end(), {from.*axis, to.*axis});
    }
    std::ranges::sort(values);
    std::map<float, float> guideOf;
    assignGuides(values, reach, guideOf);
    return guideOf;
}

} // namespace

Guides::Guides(const Figure& figure, float reach)
    : guideOfX_(guidesAlong(&Vec2::x, figure, reach)), guideOfY_(guidesAlong(&Vec2::y, figure, reach)) {}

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

} // namespace level_pictures

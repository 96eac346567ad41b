#include "level_figures.h"

#include "guides.h"

#include <algorithm>

namespace level_pictures {
namespace {

/// An orbit's anchor is given in these.
constexpr Vec2 CommetPictureSize{74, 80};

/// The lap that repeats. The start is no part of it: it often lies a few units off.
Figure lapOf(const game::PathMotion& legs) {
    Figure lap;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        lap.add(Segment{legs[i].To, legs[(i + 1) % legs.size()].To});
    }
    return lap;
}

Figure pathInParent(const game::LevelLayout& level, const game::CommetSpec& commet) {
    if (const auto* legs = std::get_if<game::PathMotion>(&commet.Motion)) {
        return lapOf(*legs);
    }
    constexpr Vec2 Middle{0.5, 0.5};
    const Vec2 arm = (commet.OrbitAnchor.value_or(Middle) - Middle) * CommetPictureSize;
    Figure orbit;
    orbit.add(Circle{level.startOf(commet), length(arm)});
    return orbit;
}

Figure pathOf(const game::LevelLayout& level, const game::CommetSpec& commet) {
    const Vec2 origin =
        commet.Parent ? level.Lines.at(*commet.Parent - 1).Position - CarrierSize / 2 : Vec2{};
    return pathInParent(level, commet).placed(origin);
}

/// The index of the line or track that stands nearest to the middle of `path`.
template <class Spec>
std::size_t nearestTo(const Figure& path, const std::vector<Spec>& specs) {
    const Vec2 middle = path.bounds().centre();
    const auto distance = [&](const Spec& spec) { return length(spec.Position - middle); };
    return std::ranges::min_element(specs, {}, distance) - specs.begin();
}

std::vector<Figure> trackFigures(const game::HurdleSpec& hurdles) {
    std::vector<Figure> tracks(hurdles.Tracks.size());
    for (const game::BallSpec& ball : hurdles.Balls) {
        if (!ball.Legs.empty()) {
            const Figure path = lapOf(ball.Legs);
            tracks.at(nearestTo(path, hurdles.Tracks)).add(path);
        }
    }
    return tracks;
}

/// A path is drawn once: as a hurdle track if a ball runs it, else on the line of the first comet to run it.
/// That line may stand far from the path, which then lies off-centre in the line's picture.
std::vector<Figure> lineFigures(const game::LevelLayout& level, Figure drawn) {
    std::vector<Figure> lines(level.Lines.size());
    for (const game::CommetSpec& commet : level.Commets) {
        const Figure path = pathOf(level, commet);
        if (!drawn.contains(path)) {
            lines.at(commet.LineIndex ? *commet.LineIndex - 1 : nearestTo(path, level.Lines)).add(path);
            drawn.add(path);
        }
    }
    return lines;
}

/// All share one set of guides, so that a side which two of them have in common is drawn in one place.
void straighten(LevelFigures& figures) {
    const Guides guides(figures.whole());
    for (std::vector<Figure>* group : {&figures.lines, &figures.tracks}) {
        for (Figure& figure : *group) {
            figure = guides.straighten(figure);
        }
    }
}

} // namespace

Figure LevelFigures::whole() const {
    Figure result = combined(lines);
    result.add(combined(tracks));
    return result;
}

LevelFigures figuresOf(const game::LevelLayout& level) {
    LevelFigures figures{.tracks = trackFigures(level.Hurdles)};
    figures.lines = lineFigures(level, combined(figures.tracks));
    straighten(figures);
    return figures;
}

} // namespace level_pictures

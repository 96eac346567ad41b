// Works out from a level's record which strokes belong to each of its lines and hurdle tracks.
#pragma once

#include "figure.h"
#include "level/layouts/level_layout.h"

namespace level_pictures {

/// The size of a line that carries a comet. The comet's points count from the picture's lower left corner,
/// and this size puts the middle of its path on the line's pivot.
inline constexpr Vec2 CarrierSize{222, 115};

/// In the level layer's units, and in the record's order. A turning line stands as it does at the start.
struct LevelFigures {
    std::vector<Figure> lines;
    std::vector<Figure> tracks;

    Figure whole() const;
};

LevelFigures figuresOf(const game::LevelLayout& level);

} // namespace level_pictures

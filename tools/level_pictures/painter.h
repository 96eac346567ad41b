// The look of the lines, the hurdle tracks and the level grid's tiles.
#pragma once

#include "canvas.h"
#include "level_figures.h"
#include "picture_list.h"

namespace level_pictures {

/// At `density` pixels a unit.
Canvas paintPicture(const Picture& picture, int density);

/// A glass card that shows the whole level in small.
Canvas paintTile(const LevelFigures& figures, int density);

} // namespace level_pictures

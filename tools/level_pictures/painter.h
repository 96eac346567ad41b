// The look of the lines, the hurdle tracks and the level grid's tiles.
#pragma once

#include "canvas.h"
#include "level_figures.h"
#include "picture_list.h"

namespace level_pictures {

Canvas paintPicture(const Picture& picture);

/// A glass card that shows the whole level in small.
Canvas paintTile(const LevelFigures& figures);

} // namespace level_pictures

/*
 * Works out launch points and picture file names from a level's record.
 */
#include "level/layouts/level_layout.h"

namespace game {

Vec2 LevelLayout::startOf(const CommetSpec& commet) const {
    const LaunchPosition& start = commet.Start;
    // Line numbers count from 1, so 2 reads Lines[1]; at throws for a number that has no line.
    return {start.XOfLine ? Lines.at(*start.XOfLine - 1).Position.x : start.X,
            start.YOfLine ? Lines.at(*start.YOfLine - 1).Position.y : start.Y};
}

std::string LevelLayout::linePicture(int picture) const {
    return "Level_" + std::to_string(LevelNumber) + "_Line_" + std::to_string(picture) + ".png";
}

std::string LevelLayout::shadowPicture(int picture) const {
    return "Level_" + std::to_string(LevelNumber) + "_LineShadow_" + std::to_string(picture) + ".png";
}

} // namespace game

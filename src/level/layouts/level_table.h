// The level table: the record of each level, by its number.
#pragma once

#include "level/layouts/level_layout.h"

#include <span>

namespace game {

/// Every record, level 1 first.
std::span<const LevelLayout> allLevels();

/// The record of level `number`, or null if there is no such level.
const LevelLayout* findLevel(int number);

} // namespace game

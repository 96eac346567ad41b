// Checks level records against the limits and invariants that the level scene relies on.
#pragma once

#include "level/layouts/level_layout.h"

#include <span>
#include <string>
#include <vector>

namespace game {

/// What is wrong with `level`, as messages like "level 7: comet 2: LineIndex is 4, outside 1 to 3".
std::vector<std::string> findFaults(const LevelLayout& level);

/// What is wrong with the records of `table` or with their order, which is by number from level 1.
std::vector<std::string> findTableFaults(std::span<const LevelLayout> table);

} // namespace game

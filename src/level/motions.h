// The actions that a level record's motions stand for.
#pragma once

#include "engine/actions.h"
#include "level/layouts/level_layout.h"

namespace game {

engine::ActionPtr endless(const PathMotion& path);
engine::ActionPtr endless(const OrbitMotion& orbit);

} // namespace game

// What the files of level records share with each other and with the level table. Private to this folder.
#pragma once

#include "level/layouts/level_layout.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace game::records {

/// The top bar of most levels with a long row of dots.
inline constexpr std::string_view SecondBackPart = "Common_BackPart2.png";

/// A path through `points` on which every leg takes `duration`, whatever its length.
inline PathMotion evenLegs(float duration, std::initializer_list<Vec2> points) {
    PathMotion legs;
    legs.reserve(points.size());
    for (const Vec2 point : points) {
        legs.push_back({point, duration});
    }
    return legs;
}

std::vector<LevelLayout> levels1To10();
std::vector<LevelLayout> levels11To20();
std::vector<LevelLayout> levels21To30();
std::vector<LevelLayout> levels31To40();
std::vector<LevelLayout> levels41To50();
std::vector<LevelLayout> levels51To60();
std::vector<LevelLayout> levels61To70();
std::vector<LevelLayout> levels71To80();
std::vector<LevelLayout> levels81To90();

} // namespace game::records

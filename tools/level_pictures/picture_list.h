// The line, line shadow and hurdle track pictures that a level can ask for, and what each one shows.
#pragma once

#include "level_figures.h"

#include <map>
#include <optional>
#include <string>

namespace level_pictures {

enum class Look { Dim, Lit, Hostile };

struct Picture {
    Look look = Look::Dim;
    Figure figure;            ///< About the picture's centre.
    std::optional<Vec2> size; ///< Set where the game depends on it.
};

/// By file name.
using PictureList = std::map<std::string, Picture>;

PictureList picturesOf(const game::LevelLayout& level, const LevelFigures& figures);

} // namespace level_pictures

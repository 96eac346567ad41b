// A level's hurdle tracks, and the balls that run on them from the start.
#pragma once

#include "app/toolkit.h"
#include "level/layouts/level_layout.h"

namespace game {

class Hurdles : public Node {
public:
    explicit Hurdles(const HurdleSpec& spec);
};

} // namespace game

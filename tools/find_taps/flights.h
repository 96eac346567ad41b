// Where each body of a level is at any tick, whenever its comets are launched; recorded from the real scene.
#pragma once

#include "engine/geometry.h"
#include "level/layouts/level_layout.h"

#include <vector>

namespace taps {

class Flights {
public:
    /// No tick beyond this can be asked about.
    static constexpr int Horizon = 6000;

    explicit Flights(const game::LevelLayout& layout);

    /// Comets and balls are counted from 0. Up to `launchedAt` the comet is at its launch position.
    engine::Vec2 commetAt(int commet, int launchedAt, int tick) const;
    engine::Vec2 ballAt(int ball, int tick) const { return balls_[ball][tick]; }
    int ballCount() const { return static_cast<int>(balls_.size()); }

private:
    struct Commet {
        std::vector<engine::Vec2> inParent;           ///< By ticks since the launch.
        std::vector<engine::Transform> parentToLayer; ///< By tick: a line may turn.
    };

    std::vector<Commet> commets_;
    std::vector<std::vector<engine::Vec2>> balls_;
};

} // namespace taps

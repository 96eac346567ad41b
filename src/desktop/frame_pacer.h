// Holds the main loop to one frame for each tick, whether the display is faster or gives no pace at all.
#pragma once

#include "engine/ticks.h"

#include <chrono>

namespace desktop {

class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns how many ticks it is to advance the game.
    int awaitFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
    Clock::time_point lastFrame_ = start_;
    engine::Time due_{}; ///< Since the start. Always whole ticks, so that frames keep in step with them.
    engine::TickClock ticks_;
};

} // namespace desktop

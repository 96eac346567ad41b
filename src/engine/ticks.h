// Game time: whole numbers, advanced in ticks of 1/60 s, so that nothing drifts and every machine agrees.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr int TicksPerSecond = 60;

/// Its unit divides both a tick and a microsecond.
using Time = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond * 1'000'000LL>>;

inline constexpr Time Tick = Time(std::chrono::seconds(1)) / TicksPerSecond;
inline constexpr float TickSeconds = 1.f / TicksPerSecond;

/// Rounds to a microsecond, which undoes a float's error: 1.3f becomes exactly 78 ticks.
inline Time fromSeconds(float seconds) {
    return std::chrono::microseconds(std::llround(static_cast<double>(seconds) * 1e6));
}

/// Turns the passing of real time into ticks.
class TickClock {
public:
    /// After a longer stall the game goes on from where it was instead of racing ahead.
    static constexpr int MostTicksAtOnce = 4;

    /// How many ticks fall due now that `elapsed` has passed since the last call.
    int advance(std::chrono::nanoseconds elapsed) {
        pending_ += std::chrono::round<Time>(elapsed);
        const auto due = pending_ / Tick;
        pending_ %= Tick;
        return due > MostTicksAtOnce ? MostTicksAtOnce : static_cast<int>(due);
    }

private:
    // Starting half a tick in keeps a 60 Hz display's jitter from flipping between no tick and two.
    Time pending_ = Tick / 2;
};

} // namespace engine

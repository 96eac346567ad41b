/*
 * Backtracks over launch ticks, using recorded flights instead of running the game. The taps
 * chosen so far are the search state: their count is also the index of the next comet. Each level
 * of the recursion passes down the first tick at which a comet in flight would crash, and a tap is
 * kept only if that tick leaves time for the remaining launches and the countdown. A shared count
 * of distance checks ends the whole search once it is spent.
 */
#include "search.h"

#include "engine/ticks.h"
#include "level/collision_class.h"

#include <algorithm>

namespace taps {
namespace {

constexpr int FirstTap = engine::TicksPerSecond;
constexpr int ShortestGap = 12;
constexpr int LongestWait = 8 * engine::TicksPerSecond;
constexpr long Effort = 600'000'000; ///< Distances measured.

/// Depth first, earliest tap first.
class Search {
public:
    Search(const game::LevelLayout& layout, const Flights& flights, int slack)
        : layout_(layout), flights_(flights), slack_(slack) {}

    /// Launches the remaining comets, given that those in flight first crash at `deadline`.
    bool launchRest(int deadline) {
        const int launched = static_cast<int>(taps.size());
        if (launched == layout_.CommetCount) {
            return true;
        }
        const int earliest = taps.empty() ? FirstTap + slack_ : taps.back() + ShortestGap;
        // The last term keeps even a tap that comes `slack_` late ahead of the tick at which the
        // waiting comet would be hit.
        const int latest = std::min(earliest + LongestWait, firstHitWhileWaiting() - 1 - slack_);
        // With 3 comets and none launched, two more gaps of 12 make 24 ticks, to which the danger
        // time and the slack of a late last tap are added.
        const int stillNeeded =
            (layout_.CommetCount - launched - 1) * ShortestGap + dangerAfterLastTap() + slack_;
        for (int tap = earliest; tap <= latest && tap + stillNeeded < deadline && effort_ < Effort; ++tap) {
            int crash = deadline;
            // Tries the new tap at each shift while earlier taps stay at their chosen ticks. Every
            // result caps the next scan, so `crash` can only fall and ends as the worst case.
            for (int shifted = tap + slack_; shifted >= tap - slack_ && crash > tap + stillNeeded;
                 --shifted) {
                crash = firstHit(shifted, shifted + 1, crash);
            }
            if (crash > tap + stillNeeded) {
                taps.push_back(tap);
                if (launchRest(crash)) {
                    return true;
                }
                taps.pop_back();
            }
        }
        return false;
    }

    std::vector<int> taps;

private:
    /// Contacts count up to the countdown's "00", or only up to its "03" where that switches bodies off.
    int dangerAfterLastTap() const { return (layout_.BodiesOffInCountdown ? 2 : 5) * engine::TicksPerSecond; }

    int firstHitWhileWaiting() {
        if (layout_.BodiesDisabledUntilLaunch) {
            return Flights::Horizon;
        }
        const int placed = taps.empty() ? FirstTap : taps.back() + 1;
        // A launch at Horizon holds the comet at its launch position for every tick scanned.
        return firstHit(Flights::Horizon, placed, Flights::Horizon);
    }

    /// The first tick from `from` on at which the next comet touches anything; `until` if there is none.
    int firstHit(int launchedAt, int from, int until) {
        const int next = static_cast<int>(taps.size());
        for (int tick = from; tick < until; ++tick) {
            const engine::Vec2 centre = flights_.commetAt(next, launchedAt, tick);
            for (int other = 0; other < next; ++other) {
                if (touch(centre, flights_.commetAt(other, taps[other], tick))) {
                    return tick;
                }
            }
            for (int ball = 0; ball < flights_.ballCount(); ++ball) {
                if (touch(centre, flights_.ballAt(ball, tick))) {
                    return tick;
                }
            }
        }
        return until;
    }

    bool touch(engine::Vec2 a, engine::Vec2 b) {
        ++effort_;
        return length(a - b) < 2 * game::BodyRadius;
    }

    const game::LevelLayout& layout_;
    const Flights& flights_;
    int slack_;
    long effort_ = 0;
};

} // namespace

std::optional<std::vector<int>> search(const game::LevelLayout& layout, const Flights& flights, int slack) {
    Search attempt(layout, flights, slack);
    return attempt.launchRest(Flights::Horizon) ? std::optional(attempt.taps) : std::nullopt;
}

} // namespace taps

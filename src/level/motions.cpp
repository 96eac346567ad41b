/*
 * Turns a level record's path or orbit into a single action that a sprite can run without ever
 * being restarted.
 */
#include "level/motions.h"

namespace game {
namespace {

using namespace engine;

/// Enough for more than a century.
constexpr std::uint64_t Laps = 4294967295;

} // namespace

ActionPtr endless(const PathMotion& path) {
    std::vector<ActionPtr> legs;
    for (const Leg& leg : path) {
        legs.push_back(moveTo(leg.Duration, leg.To));
    }
    // All legs together make one lap: legs of 2 and 3 seconds repeat every 5.
    return repeat(sequence(std::move(legs)), Laps);
}

ActionPtr endless(const OrbitMotion& orbit) {
    return repeat(rotateBy(orbit.Duration, orbit.Angle), Laps);
}

} // namespace game

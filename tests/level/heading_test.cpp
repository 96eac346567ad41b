// The arrow on the waiting comet, which shows which way its launch sends it.
#include "level_player.h"

#include <cmath>
#include <numbers>

namespace level_test {
namespace {

/// Clockwise from `from` to `to`, in degrees from -180 to 180.
float turnBetween(Vec2 from, Vec2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    return -std::atan2(cross, dot) * 180 / std::numbers::pi_v<float>;
}

TEST(Heading, PointsWhereTheLaunchSendsEachCometOfEveryLevel) {
    // The step of one tick is a chord: on the fastest orbits it turns from the tangent by almost this.
    constexpr float Tolerance = 3;
    for (const game::LevelLayout& level : game::allLevels()) {
        for (int number = 1; number <= level.CommetCount; ++number) {
            SCOPED_TRACE("level " + std::to_string(level.LevelNumber) + ", comet " + std::to_string(number));
            LevelPlayer player(level, {{"SkipCommetCNT", number}});
            player.skipComets(number - 1);
            const std::optional<engine::Transform> arrow = player.placementOf("PA_Heading.png");
            ASSERT_TRUE(arrow.has_value());

            // A turning line carries its comet round as well, and turns the arrow with it.
            const engine::Node& commet = player.body(number);
            const Vec2 before = commet.toParent()(commet.size / 2);
            player.tapSky();
            player.runFor(1);
            const engine::Transform carrier = commet.parent()->toWindow();
            const Vec2 step = carrier(commet.toParent()(commet.size / 2)) - carrier(before);
            EXPECT_LT(std::abs(turnBetween(arrow->yAxis, step)), Tolerance);
        }
    }
}

} // namespace
} // namespace level_test

// The dots and the arrow that show the launch order.
#include "level_player.h"

namespace level_test {
namespace {

TEST(DotRow, FollowsLaunchesAndSkips) {
    LevelPlayer player(3);
    player.runTo(InputOn);
    EXPECT_EQ(player.dots(), "*..");
    EXPECT_EQ(player.arrow(), 1);

    player.tap(CometSkip);
    player.runFor(2);
    EXPECT_EQ(player.dots(), "x*.");
    EXPECT_EQ(player.arrow(), 2);

    player.launchAt({70, 80});
    player.runFor(2);
    EXPECT_EQ(player.dots(), "xxx");
    EXPECT_EQ(player.arrow(), 3);
}

TEST(DotRow, ASpareDotIsNeverReached) {
    // The second is launched in the very tick of its placement, before the arrow has moved.
    for (const int secondLaunch : {InputOn + 10, InputOn + 1}) {
        LevelPlayer player(19);
        player.launchAt({InputOn, secondLaunch});
        player.runFor(5);
        EXPECT_EQ(player.dots(), "xx.") << secondLaunch;
        EXPECT_NE(player.arrow(), 3) << secondLaunch;
    }
}

TEST(DotRow, LiesOnTheBarWhateverItsLength) {
    struct Row {
        int level;
        Vec2 arrow;
        Vec2 lastDot;
    };
    for (const Row& row : {Row{1, {365, 1053}, {420, 1033}}, Row{3, {354, 1048}, {444, 1032}},
                           Row{15, {340, 1048}, {460, 1032}}, Row{68, {260, 1048}, {540, 1032}}}) {
        LevelPlayer player(row.level);
        player.runTo(2);
        const auto inLayer = [&](std::string_view name) {
            return player.layer().toWindow().invert(player.placeOf(name).value_or(engine::Rect{}).centre());
        };
        EXPECT_THAT(inLayer("PA_Arrow.png"), IsAt(row.arrow)) << row.level;
        EXPECT_THAT(inLayer("LevelDot.png"), IsAt(row.lastDot)) << row.level;
    }
}

} // namespace
} // namespace level_test

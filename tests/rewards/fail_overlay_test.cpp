// The ways on from a lost level.
#include "reward_seeker.h"

namespace rewards {
namespace {

using testing::Pair;

struct FailOverlay : testing::Test {
    FailOverlay() {
        player.lose();
        // The overlay must have come to rest, because the tests compare exact places and tap its
        // buttons.
        player.wait(2);
    }

    RewardSeeker player;
};

TEST_F(FailOverlay, ALossChangesNothingAndRestartOpensTheLevelAgain) {
    EXPECT_THAT(player.layoutPlaceOf("LF_Home.png"), Pair(283, 150));
    EXPECT_THAT(player.layoutPlaceOf("LF_Restart.png"), Pair(496, 150));
    EXPECT_EQ(player.stored("LevelOpen"), 1);
    EXPECT_THAT(player.gains(), testing::IsEmpty());

    player.tap("LF_Restart.png");
    // Home is tapped in the same tick and must lose to Restart. Otherwise the level grid would
    // open and `winLevel` would have no level to win.
    player.tap("LF_Home.png");
    player.tick(PressTicks);
    player.winLevel();
    // The loss left this at 1, so 2 can only come from winning the reopened level.
    EXPECT_EQ(player.stored("LevelOpen"), 2);
}

TEST_F(FailOverlay, HomeOpensTheLevelGrid) {
    player.tap("LF_Home.png");
    player.tap("LF_Restart.png");
    player.wait(1);
    EXPECT_TRUE(player.isOnLevelGrid());
}

TEST_F(FailOverlay, TheBackKeyCutsToTheLevelGrid) {
    player.pressBackKey();
    EXPECT_TRUE(player.isOnLevelGrid());
}

} // namespace
} // namespace rewards

// The two seconds between the level grid and a level.
#include "app/run_state.h"
#include "level/level_play.h"
#include "screens/loading_screen.h"
#include "support/player.h"

namespace {

using engine::Rect;
using support::Player;
using support::profileWith;

// Checks the loading screen between choosing a level and playing it. This helper takes the player
// there through the grid, and the tests then count the ticks until the level opens: 120 in all,
// with an ad card halting the count in the middle unless ads were removed. Tests not concerned
// with the card start from a profile without ads, so that nothing interrupts the wait.
void startLoadingLevelOne(Player& player) {
    player.goToLevelGrid();
    player.tap("LS_Level_1.png");
    player.waitUntilOn<game::LoadingScreen>();
}

TEST(Loading, AnAdHaltsItHalfWayUntilAClick) {
    Player player;
    startLoadingLevelOne(player);
    EXPECT_EQ(player.waitFor("Offline_Interstitial.png"), 60);

    player.wait(5);
    // A corner far from any button will do, since a tap anywhere on the card closes it.
    player.tapAt({5, 5});
    EXPECT_FALSE(player.sees("Offline_Interstitial.png"));
    // The other half of the 120 ticks is still to come: the five seconds under the card did not
    // count.
    EXPECT_EQ(player.waitUntilOn<game::LevelPlay>(), 60);
}

TEST(Loading, WithoutAdsItShowsTheEquippedCometForTwoSeconds) {
    Player player(profileWith({{"isAdPurchased", 1}, {"SelectedBall", 7}}));
    startLoadingLevelOne(player);
    player.wait(1);
    EXPECT_TRUE(player.sees("Commet_7.png"));
    EXPECT_THAT(player.assets.requested, testing::Contains("particle_texture_7.plist"));
    // One second has passed already, so 60 more ticks make the full two seconds with no halt
    // between them.
    EXPECT_EQ(player.waitUntilOn<game::LevelPlay>(), 60);
}

TEST(Loading, ItsCaptionStaysWhereAFingerDragsIt) {
    Player player(profileWith({{"isAdPurchased", 1}}));
    startLoadingLevelOne(player);
    player.waitForInput();
    player.drag({400, 400}, {200, 800});

    player.waitFor("Loading_3.png");
    const engine::Vec2 centre = player.placeOf("Loading_3.png").value_or(Rect{}).centre();
    // The caption's centre ends where the finger was lifted, within a tenth of a unit.
    EXPECT_LT(length(centre - engine::Vec2{200, 800}), 0.1f);
}

TEST(Loading, ALevelThatDoesNotExistOpensNothing) {
    Player player(profileWith({{"isAdPurchased", 1}}));
    startLoadingLevelOne(player);
    // 90 is the last level, so 91 has nothing to open. It is set while loading is already under
    // way, and the five seconds that follow are well beyond the usual two.
    game::isSelectedLevel = 91;
    player.wait(5);
    EXPECT_TRUE(player.isOn<game::LoadingScreen>());
}

} // namespace

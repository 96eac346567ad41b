// Choosing a level, and the other ways out of the level grid.
#include "app/run_state.h"
#include "level/level_play.h"
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "screens/setting_screen.h"
#include "shop/shop_screen.h"
#include "shop/spin_screen.h"
#include "support/player.h"

namespace {

using support::Player;
using support::profileWith;
using testing::Contains;
using testing::IsSupersetOf;

// Covers the level grid from its first look to its exits: which buttons are open, how they appear,
// how the list scrolls and where the top bar leads. The stored LevelOpen sets up each situation,
// being the number of the highest open level, with those below it already won. Buttons pop up over
// time, so tests that scroll wait these five seconds first, or a level might be missing merely
// because it is late.
constexpr float UntilAllHavePoppedUp = 5;

// Drags 540 units upwards, y growing towards the top, which brings later levels into view. The
// wait lets the list come to rest before the next drag or check.
void flickUp(Player& player) {
    player.drag({390, 300}, {390, 840});
    player.wait(3);
}

TEST(LevelGrid, WonLevelsAreTickedTheNextIsOpenAndTheRestAreLocked) {
    Player player(profileWith({{"LevelOpen", 3}}));
    player.goToLevelGrid();

    const std::vector<std::string> seen = player.seen();
    EXPECT_THAT(seen, IsSupersetOf({"LS_Level_1.png", "1", "LS_Level_2.png", "2", "LS_Level_3.png", "3"}));
    // With level 3 the next to play, levels 1 and 2 carry the tick. The nine locks below and the
    // three open levels make up four rows of three.
    EXPECT_THAT(seen, Contains("LS_RightSign.png").Times(2));
    EXPECT_THAT(seen, Contains("LS_LockButton.png").Times(9));
    // A locked level hides its number as well.
    EXPECT_FALSE(player.sees("4"));
}

TEST(LevelGrid, ButtonsPopUpOneAfterTheOther) {
    Player player(profileWith({{"LevelOpen", 12}}));
    player.tapWhenReady("MS_Play.png");
    player.waitUntilOn<game::LevelScreen>();
    player.wait(0.5f);
    EXPECT_TRUE(player.sees("LS_Level_8.png"));
    // All twelve levels are open here, so number 10 is absent because its turn has not come, not
    // because it is locked.
    EXPECT_FALSE(player.sees("LS_Level_10.png"));
}

TEST(LevelGrid, ALockedLevelOnlyRattles) {
    Player player;
    player.goToLevelGrid();
    player.audio.played.clear();

    player.tap("LS_LockButton.png");
    player.wait(1);
    EXPECT_THAT(player.audio.played, testing::ElementsAre("lock.mp3"));
    EXPECT_TRUE(player.isOn<game::LevelScreen>());

    // The locked tap must not use up the grid's one chance to leave, so an open level still works
    // afterwards.
    player.tap("LS_Level_1.png");
    EXPECT_EQ(player.waitUntilOn<game::LoadingScreen>(), 12);
    EXPECT_EQ(game::isSelectedLevel, 1);
}

TEST(LevelGrid, DraggingOpensNoLevelAndReachesTheLast) {
    // 91 is one past the last level, so all 90 are won and ticked. Ads are off because a card
    // would halt the loading screen and the level would not be reached without a click.
    Player player(profileWith({{"LevelOpen", 91}, {"isAdPurchased", 1}}));
    player.goToLevelGrid();
    player.wait(UntilAllHavePoppedUp);
    for (int flicks = 0; flicks < 10; ++flicks) {
        flickUp(player);
    }
    // The drags start on top of the buttons, and a drag taken for a tap would have opened a level
    // by now.
    ASSERT_TRUE(player.isOn<game::LevelScreen>());
    EXPECT_FALSE(player.sees("LS_Level_1.png"));
    // Whole rectangles are compared, so the tick must match the button in size as well as in
    // place.
    EXPECT_EQ(player.placeOf("LS_RightSign.png"), player.placeOf("LS_Level_90.png"));

    player.tap("LS_Level_90.png");
    player.waitUntilOn<game::LevelPlay>();
    EXPECT_EQ(game::isSelectedLevel, 90);
}

TEST(LevelGrid, ALevelScrolledOutOfTheListTakesNoTap) {
    Player player(profileWith({{"LevelOpen", 91}}));
    player.goToLevelGrid();
    // Without this wait the level might not have popped up yet, and the tap would miss it for the
    // wrong reason.
    player.wait(UntilAllHavePoppedUp);

    // Level 14 lies here, below the list's lower edge.
    player.tapAt({390, 130});
    player.wait(1);
    EXPECT_TRUE(player.isOn<game::LevelScreen>());
}

TEST(LevelGrid, TheTopBarLeadsToItsScenes) {
    struct Case {
        std::string_view button;
        // A pointer to the instance of waitUntilOn for the expected scene, which lets cases with
        // different scene types share one table.
        int (Player::*waitForScene)();
    };
    for (const auto& [button, waitForScene] : {
             Case{"SS_Back.png", &Player::waitUntilOn<game::MainScreen>},
             Case{"LS_Setting.png", &Player::waitUntilOn<game::SettingScreen>},
             Case{"LS_StoreByn.png", &Player::waitUntilOn<game::ShopScreen>},
             Case{"LS_SpinBtn1.png", &Player::waitUntilOn<game::Spin_Screen>},
         }) {
        SCOPED_TRACE(button);
        Player player;
        player.goToLevelGrid();
        player.audio.played.clear();

        player.tap(button);
        // The new scene takes over 12 ticks after the tap, while the old one is still drawn
        // beneath the fade.
        EXPECT_EQ((player.*waitForScene)(), 12);
        EXPECT_TRUE(player.sees("LS_BG.png")) << "the grid should still be fading out";
        EXPECT_THAT(player.audio.played, testing::ElementsAre("tap button.mp3"));
    }
}

TEST(LevelGrid, ThePlusOpensTheCoinTabAndTheShopLeadsBack) {
    Player player;
    player.goToLevelGrid();
    player.tap("LS_CoinPlusSign.png");
    player.waitFor("CoinShop_Coin_1.png");

    player.tapWhenReady("Shop_Back.png");
    player.wait(1);
    EXPECT_TRUE(player.isOn<game::LevelScreen>());
}

TEST(LevelGrid, OnTheDayOfTheLastSpinTheWheelSaysComeBackTomorrow) {
    constexpr std::string_view Message = "Come back tomorrow!";
    Player player(profileWith({{"SpinDate", 28}}));
    player.system.today = 28;
    player.goToLevelGrid();

    player.tap("LS_SpinBtn1.png");
    // The message comes after the same 12 ticks that a change of scene takes, stays for 120 ticks,
    // or two seconds, and leaves the player on the grid.
    EXPECT_EQ(player.waitFor(Message), 12);
    EXPECT_TRUE(player.sees("Black_BG.png"));
    EXPECT_EQ(player.waitUntil([&] { return !player.sees(Message); }, "the message to go"), 120);
    EXPECT_TRUE(player.isOn<game::LevelScreen>());
}

} // namespace

// When a screen starts to answer, and that it leaves only once however fast the player taps.
#include "app/navigation.h"
#include "app/run_state.h"
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "screens/setting_screen.h"
#include "shop/shop_screen.h"
#include "shop/spin_screen.h"
#include "support/player.h"

namespace {

using support::Player;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays the game tick by tick through a Player and pins down when a screen begins to react and
// what becomes of taps that come too early, too late or twice. Times are counted in ticks, 60 to
// the second, and a limit is usually tried one tick short and then exactly. A press takes some
// ticks before it leads anywhere, so a second tap can arrive while the screen is already leaving.
// The list of played sounds tells whether a tap was taken, since an accepted button clicks at once
// while the change of scene comes later.
TEST(InputTiming, ANewScreenIsDeafForOneSecond) {
    Player player;
    player.waitUntilOn<game::MainScreen>();
    player.tick(59);
    player.tap("MS_Setting.png");
    EXPECT_THAT(player.audio.played, IsEmpty());

    player.tick();
    player.tap("MS_Setting.png");
    EXPECT_THAT(player.audio.played, ElementsAre("tap button.mp3"));
}

TEST(InputTiming, TheBackKeyAloneLeavesTheGridFromItsThirdSecondWithoutAFade) {
    Player player;
    player.tapWhenReady("MS_Play.png");
    player.waitUntilOn<game::LevelScreen>();
    // 119 ticks are one short of two seconds, so the first press of the back key must be lost; the
    // tick after it completes the 120.
    player.tick(119);
    player.pressBackKey();
    player.tick();
    // Sent when the back key itself would already count, so nothing but the key's code can be what
    // keeps the grid open.
    engine::director().keyReleased(engine::BackKey + 1);
    ASSERT_TRUE(player.isOn<game::LevelScreen>());

    player.pressBackKey();
    // No wait stands between the key press and this check, so a menu that first had to fade in
    // would fail it.
    EXPECT_TRUE(player.sees("MS_BG.png"));
}

TEST(InputTiming, TheBackKeyLeavesNeitherTheMainMenuNorTheSettings) {
    Player player;
    player.goToMainMenu();
    // Two seconds are enough for the back key to work on the grid, so a key ignored here is not
    // merely one that came too early.
    player.wait(2);
    player.pressBackKey();
    ASSERT_TRUE(player.isOn<game::MainScreen>());

    player.goToSettings();
    player.wait(2);
    player.pressBackKey();
    // Gives a delayed change of scene the time to show itself before the check.
    player.wait(1);
    EXPECT_TRUE(player.isOn<game::SettingScreen>());
}

TEST(InputTiming, PlayStartsAHalfSecondFadeToTheGridAfterItsPress) {
    Player player;
    player.goToMainMenu();
    // The place is noted before Play is pressed, so the second tap can aim at a fixed point
    // whatever the menu is drawing by then.
    const engine::Vec2 settings = player.placeOf("MS_Setting.png").value_or(engine::Rect{}).centre();
    player.tap("MS_Play.png");
    player.tapAt(settings);

    // The fade begins 42 ticks after the tap. It lasts 30 ticks and is black at its middle, so the
    // grid's background first shows at 42 + 16 = 58 ticks.
    EXPECT_EQ(player.waitUntilOn<game::LevelScreen>(), 42);
    EXPECT_EQ(player.waitFor("LS_BG.png"), 16) << "the fade is black at its 15th tick";
    EXPECT_THAT(player.audio.played, ElementsAre("tap button.mp3"));
}

TEST(DoubleTap, ATapOnTheVideoAsItEndsLeavesTheNextTapToTheGridBeneath) {
    constexpr int VideoTicks = 180;
    constexpr int TapBeforeTheEnd = 15;
    Player player;
    player.goToLevelGrid();
    // Noted while the grid is still uncovered; both later taps aim at this same point.
    const engine::Vec2 level = player.placeOf("LS_Level_1.png").value_or(engine::Rect{}).centre();
    player.tap("LS_WatchVideo.png");
    player.waitFor("Offline_Video.png");
    player.tick(VideoTicks - TapBeforeTheEnd);
    player.tapAt(level);
    // 180 - 15 = 165 ticks have passed, so exactly 15 must remain: the tap on the video neither
    // closes it early nor prolongs it.
    ASSERT_EQ(player.waitUntil([&] { return !player.sees("Offline_Video.png"); }, "the end"),
              TapBeforeTheEnd);
    // The reward takes the spinner away.
    player.tick();

    // Comes 16 ticks after the tap on the video. It must open the level, which shows that the
    // earlier tap was not held against the grid.
    player.tapAt(level);
    player.waitUntilOn<game::LoadingScreen>();
    EXPECT_EQ(game::isSelectedLevel, 1);
}

TEST(DoubleTap, TwoQuickTapsOnAToggleSwitchItTwice) {
    Player player;
    player.goToSettings();
    player.audio.played.clear();
    player.tap("SS_MusicOn.png");
    player.tick(5);
    // The button changes its picture with the first tap, so the second has to look for the other
    // one; five ticks lie between them.
    player.tap("SS_MusicOff.png");
    EXPECT_TRUE(player.sees("SS_MusicOn.png"));
    EXPECT_THAT(player.audio.played, ElementsAre("tap button.mp3", "tap button.mp3"));
}

TEST(LeavingOnce, ADoubleTapPopsOneScene) {
    struct Case {
        void (*push)();
        std::string_view button;
    };
    for (const auto& [push, button] :
         {Case{game::pushSettings, "SS_Back.png"}, Case{game::pushRatingPopup, "Rate_Later.png"},
          Case{game::pushRatingPopup, "Rate_NowBtn.png"}}) {
        SCOPED_TRACE(button);
        Player player;
        player.goToMainMenu();
        // The last scene is never popped, so it takes a third one to show a pop too many.
        game::pushShop();
        // Lets the shop settle before the next scene goes on top of it, and the wait after the
        // push does the same for that scene's buttons.
        player.wait(2);
        push();
        player.wait(2);

        player.tap(button);
        player.tap(button);
        player.wait(1);
        // The stack is main menu, shop, pushed scene. One pop ends on the shop, while two would
        // end on the main menu.
        EXPECT_TRUE(player.isOn<game::ShopScreen>());
    }
}

TEST(LeavingOnce, NothingOnTheGridCountsAfterATapOnAnOpenLevel) {
    Player player;
    player.goToLevelGrid();
    // Brings the grid past the two seconds the back key needs, so the key pressed below would
    // leave if the level had not been chosen first.
    player.wait(2);
    player.audio.played.clear();

    player.tap("LS_Level_1.png");
    // A press on the grid takes 12 ticks to lead away, so after three the grid is still there to
    // be tapped.
    player.tick(3);
    for (const char* button : {"LS_LockButton.png", "LS_Level_1.png", "LS_StoreByn.png", "SS_Back.png"}) {
        player.tap(button);
    }
    player.pressBackKey();

    player.waitUntilOn<game::LoadingScreen>();
    EXPECT_EQ(game::isSelectedLevel, 1);
    // One click in all: the later taps add neither another click nor the rattle of a locked level.
    EXPECT_THAT(player.audio.played, ElementsAre("tap button.mp3"));
}

TEST(LeavingOnce, TheTimerLeftOverFromTheSettingsDoesNotReopenALeavingMenu) {
    Player player;
    player.goToSettings();
    player.tap("SS_Back.png");
    player.waitUntilOn<game::MainScreen>();

    player.tap("MS_Play.png");
    player.tick(38);
    // At 38 of the 42 ticks that a press of Play takes, the menu is still there and the engine
    // accepts input again. The tap below must therefore be refused because the menu is leaving,
    // not because input is off.
    ASSERT_TRUE(engine::director().isInputEnabled());
    player.audio.played.clear();
    player.tap("MS_Setting.png");
    EXPECT_THAT(player.audio.played, IsEmpty());
}

TEST(LeavingOnce, AButtonThatIsStillBeingPressedCanLeave) {
    Player player(support::profileWith({{"SpinDate", 15}}));
    player.system.today = 15;
    player.goToLevelGrid();

    player.tap("LS_SpinBtn1.png");
    // No tick passes between the two taps, so the button is still in its first press when the day
    // changes. Refusing a button for being in motion would lose the tap that may open the wheel.
    player.system.today = 16;
    player.tap("LS_SpinBtn1.png");
    player.wait(1);
    EXPECT_TRUE(player.isOn<game::Spin_Screen>());
}

} // namespace

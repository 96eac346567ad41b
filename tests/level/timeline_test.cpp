// A level from its build to its win: input, the countdown, the music, the pause overlay and the back key.
#include "app/navigation.h"
#include "level/level_play.h"
#include "level_player.h"
#include "screens/level_screen.h"

namespace level_test {
namespace {

// These tests play single levels tick by tick and hold what is seen, heard and stored against
// fixed ticks. Input starts at tick 60, and the countdown and win are counted from the last
// launch, so most tests launch first and then run to a sum of those spans. A tap itself takes no
// tick, which lets a test probe the tick just before a change and the change itself.
TEST(Timeline, TheFirstCometIsPlacedAfterOneTickAndTapsCountAfterOneSecond) {
    LevelPlayer player(1);
    EXPECT_FALSE(player.sees(Comet));

    player.runTo(1);
    EXPECT_THAT(player.bodiesInSight(), ElementsAre(1));
    EXPECT_TRUE(player.seesOver(Comet, Glow));
    EXPECT_TRUE(player.sees("Level_1_LineShadow_1.png"));
    EXPECT_TRUE(player.sees("Level_1_Line_2.png"));

    player.launchAt(InputOn - 1);
    EXPECT_THAT(player.bodiesRunning(), IsEmpty());
    player.launchAt(InputOn);
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1));
}

// The chosen skin must also be unlocked in the profile; it then decides both the comet's picture
// and its trail.
TEST(Timeline, ALaunchSwapsTheGlowForATrailAndBringsOnTheNextComet) {
    LevelPlayer player(1, {{"SelectedBall", 4}, {"CommetUnLock4", 1}});
    player.launchAt(InputOn);
    EXPECT_TRUE(player.sees("Commet_4.png"));
    EXPECT_FALSE(player.sees(Glow));
    EXPECT_THAT(player.trailsOf(1), ElementsAre("particle_texture_4.plist"));
    EXPECT_THAT(player.audio.played, ElementsAre(LaunchSound));

    player.runFor(1);
    EXPECT_THAT(player.centreOf(2), IsAt(Vec2{551, 660}));
    EXPECT_TRUE(player.sees("Level_1_LineShadow_2.png"));

    // A leg takes 120 ticks and a lap 240. After 60 ticks the comet is midway between (218, 668)
    // and (551, 332), which is (384.5, 500); after ten whole laps it must be back without drift.
    player.runTo(InputOn + 60);
    EXPECT_THAT(player.centreOf(1), IsAt(Vec2{384.5, 500})) << "half way out";
    player.runTo(InputOn + 10 * 240);
    EXPECT_THAT(player.centreOf(1), IsAt(Vec2{218, 668})) << "back after ten laps";
}

TEST(Timeline, AnOrbitRunsClockwiseAroundItsLaunchPosition) {
    constexpr Vec2 Middle{385, 377};
    LevelPlayer player(2);
    const float radius = 1.6f * player.body(1).size.x;
    player.launchAt(InputOn);
    EXPECT_THAT(player.centreOf(1), IsAt(Middle - Vec2{radius, 0}));
    // From the left of the middle to above it in 45 ticks is a quarter turn clockwise, so a full
    // orbit takes 180.
    player.runFor(45);
    EXPECT_THAT(player.centreOf(1), IsAt(Middle + Vec2{0, radius}));
}

TEST(Timeline, ATapBetweenALaunchAndTheNextPlacementIsIgnored) {
    LevelPlayer player(1);
    // Both taps fall on one tick, and the next comet is placed a tick later, so the second tap
    // finds nothing to launch. The shield tap meets the same gap and must not be charged.
    player.launchAt({InputOn, InputOn});
    player.tap(Shield);
    player.runFor(5);
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1));
    EXPECT_EQ(player.stored("ShadowBallCNT"), 5);
}

TEST(Timeline, TheCountdownFollowsTheLastLaunchAndEndsInTheWin) {
    constexpr int LastLaunch = 85;
    LevelPlayer player(1);
    player.launchAt({64, LastLaunch});

    // The launch at 85 puts "03" at 206, "02" at 266, "01" at 326 and "00" at 386; the win follows
    // at 416.
    int step = LastLaunch + LaunchToCount;
    std::string before;
    for (const char* number : {"03", "02", "01", "00"}) {
        player.runTo(step - 1);
        // One tick early the old number must still stand, or nothing at all before "03", so a
        // change that comes too soon fails as well.
        EXPECT_EQ(player.countdown(), before);
        player.runTo(step);
        EXPECT_TRUE(player.sees(number)) << number;
        before = number;
        step += 60;
    }
    EXPECT_FALSE(engine::director().isInputEnabled());
    EXPECT_EQ(player.runToOutcome(), LastLaunch + LaunchToWin);
    EXPECT_TRUE(player.sees(WinOverlay));
}

TEST(Timeline, ANumberOfTheCountdownTurnsOnce) {
    LevelPlayer player(1);
    player.launchAt({64, 85});
    player.runTo(85 + LaunchToCount);
    const auto width = [&] { return player.placeOf("03").value_or(engine::Rect{}).size().x; };
    const float whole = width();
    player.runFor(3);
    // A number turned by 60 degrees looks half as wide, as cos 60 is 0.5. Three ticks for that
    // make 20 degrees a tick and 18 ticks a turn, so at 23 ticks a number that kept turning would
    // be at 100 degrees and far too narrow.
    EXPECT_NEAR(width(), whole / 2, 1) << "at 60 degrees";
    player.runFor(20);
    EXPECT_NEAR(width(), whole, 1);
}

TEST(Timeline, NoButtonActsAfterTheLastLaunch) {
    LevelPlayer player(1);
    player.launchAt({64, 85});
    // Past the one-tick gap that follows a launch, so that gap cannot be what makes the taps fail.
    player.runFor(1);
    const std::string profile = player.profileFile.text;
    for (const std::string_view button : {PauseButton, Shield, Ghost, CometSkip, LevelSkip}) {
        player.tap(button);
    }
    // Time for a pause overlay to come up, had the tap worked.
    player.runFor(60);
    EXPECT_FALSE(player.sees(PauseOverlay));
    EXPECT_EQ(player.profileFile.text, profile);
}

TEST(Timeline, TheLevelsMusicStandsInForTheMenusUntilTheEnd) {
    LevelPlayer player(1);
    EXPECT_THAT(player.audio.looping, ElementsAre("bgmusic.mp3"));
    EXPECT_LT(player.audio.musicVolume, 0.001f);

    // Launched one tick apart, these two comets blast, so the music is checked at an end other
    // than the countdown's.
    player.launchAt({60, 61});
    player.runToOutcome();
    EXPECT_THAT(player.audio.looping, IsEmpty());
    EXPECT_EQ(player.audio.musicVolume, 1);
}

TEST(Timeline, ThePauseOverlayStopsNothing) {
    LevelPlayer player(3);
    player.launchAt(InputOn);
    player.runFor(1);
    player.tap(PauseButton);
    player.runFor(90);
    ASSERT_TRUE(player.sees(PauseOverlay));

    const Vec2 before = player.centreOf(1);
    // A tap on the sky would launch the waiting comet 2 if the overlay let it through.
    player.tapAt({384, 800});
    player.runFor(10);
    EXPECT_NE(player.centreOf(1), before);
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1)) << "neither tap has launched";
}

TEST(Timeline, TheBackKeyLeavesForTheGridAfterTwoSecondsAndChangesNoSound) {
    LevelPlayer player(1);
    player.runTo(119);
    player.pressBackKey();
    player.runTo(120);
    // Sent at a tick when the back key already works, so only the key code can be why nothing
    // happens.
    engine::director().keyReleased(engine::BackKey + 1);
    ASSERT_TRUE(player.isOn<game::LevelPlay>());

    player.pressBackKey();
    EXPECT_TRUE(player.isOn<game::LevelScreen>());
    EXPECT_TRUE(player.sees("LS_BG.png")) << "without a fade";
    EXPECT_THAT(player.audio.looping, ElementsAre("bgmusic.mp3"));
}

TEST(Timeline, OpeningALevelBuildsItAfreshAndAnUnknownNumberOpensNothing) {
    LevelPlayer player(1);
    player.launchAt(InputOn);
    for (const int number : {-1, 0, 91}) {
        game::openLevel(number);
    }
    // Long enough for a wrongly opened level to show: its dots would read "*." again, not "x*".
    player.runFor(60);
    EXPECT_EQ(player.dots(), "x*");

    game::openLevel(1);
    player.runFor(60);
    EXPECT_EQ(player.dots(), "*.");
    EXPECT_THAT(player.audio.looping, ElementsAre("bgmusic.mp3")) << "once";
}

} // namespace
} // namespace level_test

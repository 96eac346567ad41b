// The ways in which single levels differ from the rest, each in one level that shows it.
#include "level_player.h"

namespace level_test {
namespace {

// Each test plays a level whose record departs from the usual rules and checks the effect on
// bodies, trails or drawing order. Launch ticks are picked so that the wanted contact happens, and
// expected bodies go by number, the balls after the comets. Where flying is not the point, the
// tests use comet skips to reach a later comet and a level skip to reach the overlay.
TEST(Variants, ATurningLineCarriesItsCometAndItsBody) {
    constexpr Vec2 Pivot{290, 373};
    LevelPlayer player(21);
    player.launchAt(InputOn);
    player.runFor(1);
    const Vec2 arm = player.centreOf(2) - Pivot;
    player.runFor(60);
    // Turning (x, y) clockwise by a quarter gives (y, -x): an arm of (0, 10), pointing up, becomes
    // (10, 0), pointing right.
    EXPECT_THAT(player.centreOf(2), IsAt(Pivot + Vec2{arm.y, -arm.x})) << "a quarter turn clockwise";

    player.launchAt(164);
    player.runToCrash();
    // The contact has to happen where the comets are drawn; a body left behind by the turning line
    // would meet the other one elsewhere.
    EXPECT_LT(length(player.centreOf(1) - player.centreOf(2)), 40);
}

TEST(Variants, ADelayedBallRestsAndThenRunsOneLegBehind) {
    constexpr int FirstBall = 4;
    constexpr int SecondBall = 5;
    LevelPlayer player(26);
    const Vec2 start = player.centreOf(SecondBall);
    player.runTo(39);
    EXPECT_EQ(player.centreOf(SecondBall), start);

    player.runTo(100);
    const Vec2 ahead = player.centreOf(FirstBall);
    player.runFor(40);
    // Where the first ball was at tick 100 the second is at 140, so it runs 40 ticks behind, the
    // same time it rested at the start.
    EXPECT_THAT(player.centreOf(SecondBall), IsAt(ahead));
}

/// The numbers of the comets, out of the first `count`, that leave a trail.
std::vector<int> trailing(const LevelPlayer& player, int count) {
    std::vector<int> numbers;
    for (int number = 1; number <= count; ++number) {
        if (!player.trailsOf(number).empty()) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

TEST(Variants, WhatABlastStops) {
    struct Case {
        int level;
        std::vector<int> launches;
        std::vector<int> inSightAtOnce;
        std::vector<int> inSight;
        std::vector<int> running;
        std::vector<int> trailing;
    };
    // In level 15 the blast removes comets 1 and 4 while 2 and 3 fly on, and all four keep their
    // trails. In level 5 only comet 2 stays in sight, yet all three motions run on. In level 18
    // both launched comets are gone at the tick of the contact itself.
    const std::vector<Case> cases{
        {1, {60, 61}, {1, 2}, {}, {}, {}},
        {15, {60, 61, 100, 101}, {1, 2, 3, 4}, {2, 3}, {2, 3}, {1, 2, 3, 4}},
        {5, {60, 90, 110}, {1, 2, 3}, {2}, {1, 2, 3}, {1, 2, 3}},
        {18, {60, 80}, {3}, {3}, {}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE("level " + std::to_string(each.level));
        LevelPlayer player(each.level);
        for (const int launch : each.launches) {
            player.launchAt(launch);
        }
        player.runToCrash();
        EXPECT_EQ(player.bodiesInSight(), each.inSightAtOnce);
        // In all cases but level 18 the blasted comets are still in sight at the contact and gone
        // one tick later, hence two looks.
        player.runFor(1);
        EXPECT_EQ(player.bodiesInSight(), each.inSight);
        EXPECT_EQ(player.bodiesRunning(), each.running);
        EXPECT_EQ(trailing(player, static_cast<int>(each.launches.size())), each.trailing);
    }
}

TEST(Variants, TheBallInABlastIsFrozenAndFlungWhileTheOthersRunOn) {
    // Bodies 4 to 7 are the balls, and the first comet meets the last of them.
    LevelPlayer player(82);
    player.launchAt(100);
    player.runToCrash();
    player.runFor(1);
    // Body 7, the ball that was hit, is missing from both lists: its motion has stopped and it has
    // already left the window. Body 2 is in sight as the next comet but does not run.
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(4, 5, 6));
    EXPECT_THAT(player.bodiesInSight(), ElementsAre(2, 4, 5, 6));
}

TEST(Variants, WithBodiesOffInTheCountdownEvenCometsLaunchedAgainCannotBlast) {
    // The last three comets share a track, and two shields put the last two back before "03".
    constexpr int LastLaunch = 151;
    LevelPlayer player(29);
    player.skipComets(2);
    // The skips used up comets 1 and 2, so comet 3 goes at 100, comet 4 at 150 and comet 5 at 151.
    // The first two fly shielded, the last one plain.
    player.launchAt(100, Shield);
    player.launchAt(LastLaunch - 1, Shield);
    player.launchAt(LastLaunch);
    player.runToCrash();
    player.runTo(LastLaunch + LaunchToCount);
    ASSERT_EQ(player.dots(), "xxx*.");

    // The countdown still goes by the launch at 151, so the win is due at 151 + 331 = 482; counted
    // anew from 336 it would come at 667.
    player.launchAt({335, 336});
    ASSERT_THAT(player.bodiesRunning(), ElementsAre(3, 4, 5));
    EXPECT_EQ(player.runToOutcome(), LastLaunch + LaunchToWin);
    EXPECT_EQ(player.outcome(), Outcome::Won);
}

TEST(Variants, AFingerDragsTheThirdCometWhichThenStartsFromThere) {
    constexpr Vec2 Drop{600, 200};
    LevelPlayer player(57);
    player.skipComets(2);
    const Vec2 ghostButton = player.placeOf(Ghost).value_or(engine::Rect{}).centre();
    // The drag starts on a button, away from the comet, and still moves it. The drop point is in
    // layer coordinates and has to be turned into window ones for the finger.
    player.drag(ghostButton, player.layer().toWindow()(Drop));
    EXPECT_THAT(player.centreOf(3), IsAt(Drop));

    player.tapSky();
    player.runFor(1);
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(3));
    EXPECT_LT(length(player.centreOf(3) - Drop), 20);

    // In flight it follows the finger too, and its motion goes on from wherever the finger leaves it.
    constexpr Vec2 SecondDrop{200, 700};
    player.runFor(30);
    const Vec2 shieldButton = player.placeOf(Shield).value_or(engine::Rect{}).centre();
    player.drag(shieldButton, player.layer().toWindow()(SecondDrop));
    EXPECT_LT(length(player.centreOf(3) - SecondDrop), 20);
    player.runFor(5);
    EXPECT_LT(length(player.centreOf(3) - SecondDrop), 60);
}

// Spends comet skips first, because no button acts after the level skip, and returns at the tick
// of the overlay. Even with a count of 0 the first call matters: it brings the player to the first
// tick with input.
void winBySkipping(LevelPlayer& player, int cometsFirst) {
    player.skipComets(cometsFirst);
    player.tap(LevelSkip);
    player.runToOutcome();
}

TEST(Variants, TheFigureFliesOnOverTheResultOverlay) {
    LevelPlayer player(19);
    player.launchAt(InputOn);
    player.runFor(1);
    player.tap(LevelSkip);
    player.runToOutcome();
    for (const std::string_view piece : {Comet, Glow, Ball, std::string_view("Level_19_LineShadow_1.png"),
                                         std::string_view("Level_19_Hardles_line.png")}) {
        EXPECT_TRUE(player.seesOver(piece, WinOverlay)) << piece;
    }
    EXPECT_FALSE(player.seesOver(PauseButton, WinOverlay));
    // Comet 2 is not among them: it still waits, which is why a glow can be looked for above.
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1, 3, 4));
}

TEST(Variants, HurdlesMayStayBelowTheResultOverlay) {
    LevelPlayer player(33);
    winBySkipping(player, 0);
    // Unlike in level 19, only the comet's line comes in front of the overlay here, while the ball
    // and its track stay behind it.
    EXPECT_TRUE(player.seesOver("Level_33_LineShadow_1.png", WinOverlay));
    EXPECT_FALSE(player.seesOver(Ball, WinOverlay));
    EXPECT_FALSE(player.seesOver("Level33_HardlesLine.png", WinOverlay));
}

TEST(Variants, TheEndZOrdersDecideWhetherAWaitingCometHidesItsGlow) {
    struct Case {
        int level;
        int cometsSkipped;
        bool glowIsOver;
    };
    // Level 72 appears twice because the order can differ between comets of one level: the third
    // hides its glow, the fourth does not.
    for (const Case& each : {Case{43, 0, false}, Case{44, 0, true}, Case{72, 2, false}, Case{72, 3, true}}) {
        SCOPED_TRACE("level " + std::to_string(each.level) + " after " + std::to_string(each.cometsSkipped));
        LevelPlayer player(each.level);
        winBySkipping(player, each.cometsSkipped);
        // Both forms need the two pictures to be drawn, so a missing glow fails either way.
        EXPECT_TRUE(each.glowIsOver ? player.seesOver(Glow, Comet) : player.seesOver(Comet, Glow));
    }
}

} // namespace
} // namespace level_test

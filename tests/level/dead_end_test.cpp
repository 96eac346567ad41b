// A shield reset never leaves a level that cannot be finished, not even after the last launch.
#include "level_player.h"

namespace level_test {
namespace {

/// Has the second and last comet of `slowCross` put back while the countdown shows "03".
void resetDuringTheCountdown(LevelPlayer& player) {
    // The shield is on the first comet, so the contact puts back the later launch, the second. A
    // failed ASSERT_EQ leaves this helper but not the test that called it, which goes on with its
    // own checks.
    player.launchAt(60, Shield);
    player.launchAt(61);
    player.runTo(61 + LaunchToCount);
    ASSERT_EQ(player.countdown(), "03");
    player.runToCrash();
}

TEST(DeadEnd, BelowTheThresholdTheCountdownIsCancelledAndStartsAfresh) {
    const game::LevelLayout layout = slowCross();
    LevelPlayer player(layout);
    resetDuringTheCountdown(player);
    EXPECT_EQ(player.countdown(), "");

    player.runFor(LongerThanAnyEnd);
    EXPECT_EQ(player.countdown(), "");
    ASSERT_EQ(player.outcome(), Outcome::Open);

    const int launch = player.now();
    // The launch starts the count from its own tick and owes nothing to the cancelled one. The
    // ghost lets the comet pass the first one, which would otherwise meet it again.
    player.launchAt(launch, Ghost);
    player.runTo(launch + LaunchToCount);
    EXPECT_EQ(player.countdown(), "03");
    EXPECT_EQ(player.runToOutcome(), launch + LaunchToWin);
    EXPECT_EQ(player.outcome(), Outcome::Won);
}

TEST(DeadEnd, AtTheThresholdTheCountdownRunsOnWithOrWithoutANewLaunch) {
    game::LevelLayout layout = slowCross();
    layout.CountdownThreshold = 1;
    for (const bool launchesAgain : {false, true}) {
        SCOPED_TRACE(launchesAgain);
        LevelPlayer player(layout);
        resetDuringTheCountdown(player);
        EXPECT_EQ(player.countdown(), "03");

        if (launchesAgain) {
            player.launchAt(player.now() + CrashPause);
            EXPECT_THAT(player.bodiesRunning(), ElementsAre(1, 2));
        }
        // With a threshold of 1 the one comet still launched is enough to keep the countdown
        // going, so the win keeps the time set by the launch at 61. A further launch neither
        // delays it nor adds a second result.
        EXPECT_EQ(player.runToOutcome(), 61 + LaunchToWin);
        EXPECT_EQ(player.outcome(), Outcome::Won);
        player.runFor(LongerThanAnyEnd);
        EXPECT_EQ(player.resultCount(), 1);
    }
}

TEST(DeadEnd, TheCometPutBackCanBeLaunchedAsSoonAsInputIsBack) {
    LevelPlayer player(1);
    player.launchAt(60, Shield);
    player.launchAt(61);
    const int inputBack = player.runToCrash() + CrashPause;
    // A tap one tick too early is dropped and not kept for later: the second body stands still
    // until the tap at inputBack.
    player.launchAt(inputBack - 1);
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1));
    player.launchAt(inputBack);
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1, 2));
}

TEST(DeadEnd, AResetWithNothingInFlightLeavesTheFirstCometWaiting) {
    game::LevelLayout layout = *game::findLevel(1);
    layout.DragCommet = 2;
    LevelPlayer player(layout);
    player.launchAt(InputOn);
    player.runFor(30);

    // One touch shields the second comet and then drags it into the first, twice.
    engine::director().touchBegan(player.placeOf(Shield).value_or(engine::Rect{}).centre(),
                                  player.hostTime());
    for (int reset = 0; reset < 2; ++reset) {
        // In the first round the first comet is in flight and is put back. In the second it
        // already waits, so there is no departure left to undo and the row stays at "*.". The
        // touch is not lifted in between, so the same drag goes on.
        engine::director().touchMoved(player.layer().toWindow()(player.centreOf(1)));
        player.runFor(1);
        ASSERT_FALSE(engine::director().isInputEnabled());
        player.runFor(CrashPause);
        EXPECT_EQ(player.dots(), "*.");
    }
    player.tapSky();
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1));
}

} // namespace
} // namespace level_test

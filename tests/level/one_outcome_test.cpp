// A level skip settles the win at the tap; nothing that follows can add to it or undo it.
#include "level/level_play.h"
#include "level_player.h"

namespace level_test {
namespace {

// Each test taps the level skip in a different state of a level and then holds that exactly one
// win comes of it. The shared check needs the tick of that tap and has to run before the overlay
// is due: it measures the 30 ticks to the win, then plays 600 more so that a late loss or second
// overlay would show up. Its crash count covers the whole level, so a shielded contact before the
// skip must have been silent too.
void expectOneWinAfterTheSkip(LevelPlayer& player, int skipTick) {
    EXPECT_EQ(player.runToOutcome(), skipTick + LevelSkipToWin);
    player.runFor(LongerThanAnyEnd);
    EXPECT_EQ(player.outcome(), Outcome::Won);
    EXPECT_EQ(player.resultCount(), 1);
    EXPECT_EQ(player.timesHeard(CrashSound), 0);
}

TEST(OneOutcome, NoTapOrKeyActsAfterALevelSkip) {
    LevelPlayer player(1);
    // From tick 120 on the back key leaves a level, so pressing it below would count if the skip
    // did not block it.
    player.runTo(120);
    player.tap(LevelSkip);
    // Taken after the tap, so it already holds the spent skip; any later spending would change the
    // text.
    const std::string profile = player.profileFile.text;

    player.runFor(5);
    for (const std::string_view button : {LevelSkip, PauseButton, CometSkip, Shield, Ghost}) {
        player.tap(button);
    }
    player.tapSky();
    player.pressBackKey();
    ASSERT_TRUE(player.isOn<game::LevelPlay>());
    EXPECT_EQ(player.profileFile.text, profile);
    EXPECT_THAT(player.bodiesRunning(), IsEmpty());
    expectOneWinAfterTheSkip(player, 120);
    EXPECT_FALSE(player.sees(PauseOverlay));
}

TEST(OneOutcome, AQuitAtAnyTickAfterALevelSkipFindsTheItemSpentAndTheNextLevelOpen) {
    for (const int open : {1, 5}) {
        SCOPED_TRACE(testing::Message() << "levels open: " << open);
        // With only level 1 open the win opens level 2; with five open it is a replay and opens
        // nothing.
        const bool isFirstWin = open == 1;
        LevelPlayer player(1, {{"LevelOpen", open}});
        player.runTo(InputOn);
        const int savesBefore = player.profileFile.saveCount;
        player.tap(LevelSkip);
        EXPECT_EQ(player.profileFile.saveCount, savesBefore + 1);

        // What a new start would find, had the game ended after any tick.
        for (int tick = 1; tick < LevelSkipToWin; ++tick) {
            // The first pass looks at the very tick of the tap, the last one 28 ticks later.
            ASSERT_FALSE(player.sees(WinOverlay)) << tick;
            EXPECT_EQ(player.stored("SkipLevelCNT"), 4) << tick;
            EXPECT_EQ(player.stored("LevelOpen"), isFirstWin ? 2 : open) << tick;
            player.runFor(1);
        }
        // The coins are still the overlay's to offer.
        player.wait(2);
        EXPECT_EQ(player.sees("LCS_Coin.png"), isFirstWin);
        EXPECT_EQ(player.sees("LCS_Next.png"), !isFirstWin);
        EXPECT_EQ(player.stored("TotalCoin"), 200);
        EXPECT_EQ(player.profileFile.saveCount, savesBefore + 1);
    }
}

TEST(OneOutcome, TheCometThatASkipLaunchesCannotBlast) {
    // The second comet starts on the track of the first, which is passing at that moment.
    LevelPlayer player(33);
    player.launchAt(InputOn);
    player.runFor(1);
    player.tap(LevelSkip);
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1, 2, 6));
    // Unless the two really overlap here, the missing crash would prove nothing.
    ASSERT_LT(length(player.centreOf(1) - player.centreOf(2)), 20);
    expectOneWinAfterTheSkip(player, InputOn + 1);
}

TEST(OneOutcome, ASkipThatLaunchesTheLastCometStartsNoCountdown) {
    LevelPlayer player(47);
    player.runTo(InputOn);
    player.tap(LevelSkip);
    EXPECT_EQ(player.timesHeard(LaunchSound), 1);
    expectOneWinAfterTheSkip(player, InputOn);
    EXPECT_EQ(player.countdown(), "");
}

TEST(OneOutcome, ASkipCancelsACountdownThatHasRunOnThroughAReset) {
    // A copy, since the threshold changes; it is declared before the player because it has to
    // outlive it.
    game::LevelLayout layout = *game::findLevel(1);
    layout.CountdownThreshold = 1;
    LevelPlayer player(layout);
    player.launchAt(60, Shield);
    player.launchAt(61);
    // Input is back by now, and the "03" due at 61 + 121 = 182 is still up.
    player.runTo(player.runToCrash() + CrashPause);
    ASSERT_EQ(player.countdown(), "03");
    player.tap(LevelSkip);
    expectOneWinAfterTheSkip(player, player.now());
}

} // namespace
} // namespace level_test

// What comes of two bodies touching: a blast, a shield reset, or nothing.
#include "level_player.h"

namespace level_test {
namespace {

// With no item named, launchAt taps the sky without tapping a button first, so the comet goes out
// bare.
constexpr std::string_view Plain;
/// When level 1's comets touch if they are launched at ticks 60 and 61.
constexpr int Meeting = 114;

/// Level 1 with its second comet waiting at the far end of the first one's line.
game::LevelLayout withSecondCometInTheWay() {
    // This is a copy, so other tests still get level 1 unchanged. The array counts from 0 while
    // LevelPlayer counts comets from 1: Commets[1] is the comet that centreOf(2) finds.
    game::LevelLayout layout = *game::findLevel(1);
    layout.Commets[1].Start = {551, 332};
    return layout;
}
constexpr int FirstCometArrives = InputOn + 120;

enum class Result { Nothing, Blast, Reset };

/// What has come of a contact that is at most a few ticks old.
Result resultOf(const LevelPlayer& player) {
    // A reset sets off an explosion too, so only its absence means that nothing came of the
    // contact. A blast then differs from a reset in that it flings comets out of the window. The
    // answer holds until the explosion is removed.
    if (player.explosions().empty()) {
        return Result::Nothing;
    }
    return player.bodiesInSight().size() == player.bodies().size() ? Result::Reset : Result::Blast;
}

TEST(Contacts, BetweenTwoComets) {
    struct Case {
        std::string_view first;
        std::string_view second;
        Result result;
    };
    for (const Case& each : {
             Case{Plain, Plain, Result::Blast},
             Case{Plain, Shield, Result::Reset},
             Case{Shield, Plain, Result::Reset},
             Case{Shield, Shield, Result::Nothing},
             Case{Ghost, Plain, Result::Nothing},
             Case{Plain, Ghost, Result::Nothing},
             Case{Shield, Ghost, Result::Nothing},
         }) {
        LevelPlayer player(1);
        player.launchAt(60, each.first);
        player.launchAt(61, each.second);
        // Five ticks are enough for a blast to clear the window, and too few for the explosion to
        // be gone, which resultOf would take for Nothing.
        player.runTo(Meeting + 5);
        EXPECT_EQ(resultOf(player), each.result) << "[" << each.first << "] with [" << each.second << "]";
    }
}

TEST(Contacts, OnlyAPlainCometIsBlastedByABall) {
    for (const auto& [item, outcome] :
         {std::pair{Plain, Outcome::Lost}, {Shield, Outcome::Won}, {Ghost, Outcome::Won}}) {
        LevelPlayer player(47);
        player.launchAt(110, item);
        player.runToOutcome();
        EXPECT_EQ(player.outcome(), outcome) << item;
        EXPECT_EQ(player.timesHeard(CrashSound), outcome == Outcome::Lost ? 1 : 0) << item;
    }
}

TEST(Contacts, AWaitingCometIsHitUnlessItsBodyWaitsForTheLaunch) {
    for (const bool isDisabled : {false, true}) {
        game::LevelLayout layout = withSecondCometInTheWay();
        layout.BodiesDisabledUntilLaunch = isDisabled;
        LevelPlayer player(layout);
        player.launchAt(InputOn);
        // A fixed long run serves both cases. runToOutcome would throw in the disabled one, where
        // the second comet is never launched and the level stays open.
        player.runFor(LongerThanAnyEnd);
        EXPECT_EQ(player.outcome(), isDisabled ? Outcome::Open : Outcome::Lost);
    }
}

TEST(Contacts, OneThatBeginsWhileInputIsOffIsNeverReported) {
    // The pause overlay comes 0.2 s after its button and holds input off for a second.
    constexpr int TapToInput = 72;
    const game::LevelLayout layout = withSecondCometInTheWay();
    LevelPlayer player(layout);
    player.launchAt(InputOn);
    // The delays make 12 + 60 = 72 ticks, so a tap at InputOn + 120 - 72 = InputOn + 48 brings
    // input back in the very tick in which the two centres coincide. The contact itself has begun
    // shortly before, while input was still off.
    player.runTo(FirstCometArrives - TapToInput);
    player.tap(PauseButton);

    player.runTo(FirstCometArrives);
    ASSERT_TRUE(engine::director().isInputEnabled());
    ASSERT_THAT(player.centreOf(1), IsAt(player.centreOf(2)));
    player.runFor(60);
    EXPECT_EQ(player.timesHeard(CrashSound), 0);

    // The next lap's contact counts, beneath the pause overlay too.
    player.runToOutcome();
    EXPECT_EQ(player.outcome(), Outcome::Lost);
}

TEST(Blast, FlingsBothCometsAndLosesTheLevel) {
    LevelPlayer player(1);
    player.launchAt({60, 61});
    EXPECT_EQ(player.runToCrash(), Meeting);
    EXPECT_EQ(player.timesHeard(CrashSound), 1);
    EXPECT_FALSE(engine::director().isInputEnabled());

    player.runFor(1);
    EXPECT_FALSE(player.sees(Comet));
    EXPECT_EQ(player.runToOutcome(), Meeting + CrashPause);
    EXPECT_TRUE(player.sees(FailOverlay));
}

TEST(Blast, StopsTheCountdownWhereItIs) {
    const game::LevelLayout layout = slowCross();
    LevelPlayer player(layout);
    player.launchAt({60, 61});
    player.runToCrash();
    player.runFor(LongerThanAnyEnd);
    EXPECT_EQ(player.countdown(), "03");
    EXPECT_EQ(player.outcome(), Outcome::Lost);
    EXPECT_EQ(player.resultCount(), 1);
}

TEST(Blast, TheExplosionShowsWhereTheBodyIsSeenAndIsRemovedWhenOver) {
    // On an orbit, so that a comet's position is not where it is seen; and far from the height at which
    // the window's and the layer's coordinates agree.
    game::LevelLayout layout = *game::findLevel(2);
    layout.Commets[0].Start = {385, 700};
    LevelPlayer player(layout);
    player.launchAt(InputOn);
    player.runToCrash();

    const auto inWindow = [](const engine::Node& node) { return node.toWindow()(node.size / 2); };
    // This has to follow runToCrash at once, as one tick later a blast has thrown its comets away.
    // Each centre goes through its own node's transform, which brings both into window
    // coordinates.
    EXPECT_THAT(inWindow(*player.explosions().at(0)), IsAt(inWindow(player.body(1))));
    player.runFor(LongerThanAnyEnd);
    EXPECT_THAT(player.explosions(), IsEmpty());
}

TEST(ShieldReset, PutsTheShieldedCometBackAsAPlainOne) {
    LevelPlayer player(1);
    player.launchAt(60);
    player.launchAt(61, Shield);
    player.runToCrash();
    EXPECT_THAT(player.centreOf(2), IsAt(Vec2{551, 660}));
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1));
    EXPECT_THAT(player.trailsOf(2), IsEmpty()) << "the spent shield's trail goes";
    EXPECT_EQ(player.dots(), "x*");
    EXPECT_EQ(player.arrow(), 2);

    // One lap of the first comet later, the two meet as before.
    player.launchAt(61 + 240);
    EXPECT_THAT(player.trailsOf(2), ElementsAre("particle_texture_1.plist"));
    // At tick 301 the first comet is where it was at tick 61, so the contact repeats at 114 + 240
    // = 354. The shield was spent on the first contact, so this one ends the level.
    EXPECT_EQ(player.runToCrash(), Meeting + 240);
    EXPECT_THAT(player.trailsOf(2), IsEmpty());
    EXPECT_EQ(player.runToOutcome(), Meeting + 240 + CrashPause);
    EXPECT_EQ(player.outcome(), Outcome::Lost);
}

TEST(ShieldReset, TheCometLaunchedAgainTakesOnlyItsNewTrailOverTheWinOverlay) {
    LevelPlayer player(1);
    player.launchAt(64);
    player.launchAt(65, Shield);
    player.runToCrash();
    // Tick 325 is tick 85 of the first comet's lap, 20 later than the first try at 65. That is
    // late enough for the two to miss each other and for the level to be won.
    player.launchAt(85 + 240);
    player.runToOutcome();
    ASSERT_EQ(player.outcome(), Outcome::Won);
    EXPECT_THAT(player.trailsOf(2), ElementsAre("particle_texture_1.plist"));
    EXPECT_TRUE(player.seesOver("Particle_Mist.png", WinOverlay));
}

TEST(ShieldReset, AnEarlierCometKeepsItsShieldAndFliesOn) {
    LevelPlayer player(1);
    player.launchAt(60, Shield);
    // The second round shows that the first contact did not use up the shield of the comet in
    // flight: without it the two would be blasted.
    for (const int launch : {61, 61 + 240}) {
        player.launchAt(launch);
        player.runToCrash();
        EXPECT_THAT(player.centreOf(2), IsAt(Vec2{551, 660}));
        EXPECT_THAT(player.bodiesRunning(), ElementsAre(1));
    }
}

TEST(ShieldReset, UndoesACometSkip) {
    game::LevelLayout layout = *game::findLevel(3);
    layout.Commets[2].Start = {586, 660}; // On the first comet's track.
    LevelPlayer player(layout);
    player.launchAt(InputOn, Shield);
    player.runFor(1);
    // The row now stands at "xx*". The reset takes back the latest departure, which is this skip,
    // so the second comet waits again although it was the third that was touched.
    player.tap(CometSkip);
    player.runToCrash();
    EXPECT_THAT(player.bodiesInSight(), ElementsAre(1, 2, 3));
    EXPECT_EQ(player.dots(), "x*.");
}

TEST(ShieldReset, IsHeardUnlessTheLevelSilencesIt) {
    for (const bool hasSound : {false, true}) {
        game::LevelLayout layout = *game::findLevel(1);
        layout.ShieldContactSound = hasSound;
        LevelPlayer player(layout);
        player.launchAt(60, Shield);
        player.launchAt(61);
        player.runToCrash();
        // The explosion appears with or without the sound, so runToCrash ends in both rounds.
        EXPECT_EQ(player.timesHeard(CrashSound), hasSound ? 1 : 0);
    }
}

} // namespace
} // namespace level_test

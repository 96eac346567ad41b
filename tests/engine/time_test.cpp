// Ticks, actions and timers.
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Timing = Stage;

TEST_F(Timing, DelaysAndTimersLastAWholeNumberOfTicks) {
    // At 60 ticks a second, 0.6666 s is 39.996 ticks and has to last 40, and no time at all still
    // takes one. 0.1f lies a trace above a tenth, so plain rounding up in double precision would
    // give 7 instead of 6.
    for (const auto& [seconds, ticks] :
         {std::pair{0.f, 1}, {0.1f, 6}, {0.6666f, 40}, {1.3f, 78}, {10.f, 600}}) {
        SCOPED_TRACE(seconds);
        Witness& node = runWitness("node");
        node.scheduleOnce(&Witness::second, seconds);
        node.run(sequence(delay(seconds), call([&] { node.first(); })));
        tick(ticks - 1);
        EXPECT_THAT(news(), IsEmpty());
        tick();
        // Actions run before timers within a tick, although the timer was set first.
        EXPECT_THAT(news(), ElementsAre("node first", "node second"));
    }
}

TEST_F(Timing, ALapAndAnOrbitHaveNotDriftedAfterAnHour) {
    auto& runner = layer().add<Node>();
    auto& turner = layer().add<Node>();
    // Each way covers 499.8 in 0.4998 s, which is 1000 a second, so the 0.4404 s left over stand
    // for x 440.4.
    runner.run(repeatForever(sequence(moveTo(0.4998f, {499.8f, 0}), moveTo(0.4998f, {0, 0}))));
    turner.run(repeat(rotateBy(7, -720), 4294967295));
    wait(3600);
    // 3601 laps of 0.9996 s leave 0.4404 s, and 514 double turns of 7 s leave 2 s.
    EXPECT_NEAR(runner.position.x, 440.4, 0.01);
    EXPECT_NEAR(turner.rotation, -720.0 * 2 / 7, 0.01);
}

TEST_F(Timing, ARepeatEndsAfterItsCountAndPassesOnWhatIsLeft) {
    auto& node = layer().add<Node>();
    node.run(sequence(repeat(rotateBy(0.01f, 10), 3), moveTo(1, {1000, 0})));
    tick(6);
    EXPECT_NEAR(node.rotation, 30, 1e-3);
    // Three turns of 0.01 s use 0.03 of the 0.1 s in 6 ticks. The other 0.07 s go to the move, at
    // 1000 a second.
    EXPECT_NEAR(node.position.x, 70, 1e-2);
    EXPECT_EQ(node.runningActionCount(), 1);
    wait(1);
    EXPECT_EQ(node.runningActionCount(), 0);
}

TEST_F(Timing, AnEndlessRepeatOfNoLengthRunsOnceATick) {
    int calls = 0;
    // Its rounds use up no time, so the repeat has to stop by itself after one round, or the first
    // tick would never end.
    layer().run(repeatForever(call([&] { ++calls; })));
    tick(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Timing, BackEasesOvershootOnTheirOwnSideAndEndExactly) {
    auto& in = layer().add<Node>();
    auto& out = layer().add<Node>();
    in.run(moveTo(1, {100, 0}, Ease::BackIn));
    out.run(moveTo(1, {100, 0}, Ease::BackOut));
    wait(0.5f);
    // The one ease first backs away below 0, and the other runs past 100 before it settles.
    EXPECT_LT(in.position.x, -5);
    EXPECT_GT(out.position.x, 105);
    wait(0.5f);
    EXPECT_EQ(in.position.x, 100);
    EXPECT_EQ(out.position.x, 100);
}

TEST_F(Timing, TimersDueTogetherRunInTheOrderScheduledWhateverTheTree) {
    auto& a = layer().add<Witness>(diary, "a");
    auto& b = layer().add<Witness>(diary, "b");
    b.scheduleOnce(&Witness::second, 1);
    wait(0.5f);
    a.scheduleOnce(&Witness::first, 0.5f);
    b.scheduleOnce(&Witness::first, 0.5f);
    wait(0.5f);
    // All three are due at the end of the first second. "b second" was scheduled first and so
    // leads, although "a" comes before "b" in the tree.
    EXPECT_THAT(news(), ElementsAre("b second", "a first", "b first"));
}

TEST_F(Timing, AOneShotReplacesItsPendingTwinButNotTheRepeat) {
    Witness& node = runWitness("node");
    node.scheduleEvery(&Witness::first, 1);
    node.scheduleOnce(&Witness::first, 0.2f);
    // Replaces the one-shot of 0.2 s, which is why nothing has come after 0.4 s. By 3 s the repeat
    // has run three times and the one-shot once.
    node.scheduleOnce(&Witness::first, 0.5f);
    wait(0.4f);
    EXPECT_THAT(news(), IsEmpty());
    wait(2.6f);
    EXPECT_EQ(news().size(), 1 + 3);
    node.unschedule(&Witness::first);
    wait(2);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Timing, ACallbackMayRemoveItsOwnNodeOrRestartItsActions) {
    auto& doomed = layer().add<Node>();
    auto& child = doomed.add<Witness>(diary, "child");
    child.scheduleOnce(&Witness::first, 0);
    // The removal is an action and comes before the timers, so the child's timer, due in the same
    // tick, must not run any more.
    doomed.run(call([&] { doomed.removeFromParent(); }));

    auto& restarted = layer().add<Node>();
    restarted.run(call([&] {
        // Stops the turn below before its first step, as well as the action that is making this
        // call.
        restarted.stopAllActions();
        restarted.run(moveTo(1, {60, 0}));
    }));
    restarted.run(rotateBy(1, 90));

    tick(2);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_EQ(layer().children().size(), 1);
    EXPECT_EQ(restarted.rotation, 0);
    // The move covers 1 a tick, so 1 after two ticks means that it began to advance in the tick
    // after the one that started it.
    EXPECT_NEAR(restarted.position.x, 1, 1e-4);
}

TEST(TickClock, GivesSixtyTicksASecondAtAnyFrameRateAndFewAfterAStall) {
    using namespace std::chrono_literals;
    for (const int framesPerSecond : {30, 60, 75, 144}) {
        TickClock clock;
        int ticks = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
            // The division drops fractions: at 75 frames a second a step is 13333333 ns, and 750
            // of them fall 250 ns short of 10 s. The clock must give all 600 ticks nevertheless.
            ticks += clock.advance(1'000'000'000ns / framesPerSecond);
        }
        EXPECT_EQ(ticks, 600) << framesPerSecond;
        EXPECT_EQ(clock.advance(5s), TickClock::MostTicksAtOnce);
        // The 300 ticks of a five-second stall are cut to the limit, and the rest is forgotten
        // instead of being made up later.
        EXPECT_EQ(clock.advance(0s), 0);
    }
}

} // namespace
} // namespace engine

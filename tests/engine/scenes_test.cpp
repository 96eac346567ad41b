// The scene stack, fades and dialogs.
#include "engine/label.h"
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenes : public Stage {
protected:
    /// Shows its name, and calls `Witness::first` after `seconds`.
    ScenePtr sceneNamed(const std::string& name, float seconds) {
        auto witness = std::make_unique<Witness>(diary, name);
        // The label puts the scene's name into the draw list, where `shown` can read it.
        witness->add<Label>(name, TextStyle{.font = "arial.ttf", .size = 10}, Vec2{100, 100});
        witness->scheduleOnce(&Witness::first, seconds);
        return std::make_unique<Scene>(std::move(witness));
    }
    /// Asks for a change from within a tick, as the game does.
    void during(std::function<void()> change) {
        // The change is asked for by an action of the layer then in front, so the director
        // receives it in the middle of a tick and not between two.
        layer().run(call(std::move(change)));
        tick();
    }
    static std::string shown() {
        // Looks at the backmost quad, because a fade's cover is drawn on top of the scene and
        // would hide the name at the other end of the list.
        return static_cast<const headless::NamedImage*>(director().draw().quads().front().image)->name;
    }
};

TEST_F(Scenes, AFadeShowsTheOldThenTheNewWhileOnlyTheNewRuns) {
    director().runScene(sceneNamed("old", 0.1f));
    during([&] { director().replaceScene(sceneNamed("new", 0.1f), 0.5f); });
    wait(0.1f);
    // Both scenes have a timer of 0.1 s. Only the new one's has run, although the old scene is
    // still the one to be seen.
    EXPECT_THAT(news(), ElementsAre("new first"));
    EXPECT_EQ(shown(), "old");
    wait(0.15f);
    // Now 0.1 + 0.15 = 0.25 s have passed, half of the fade, when the cover is fully black and the
    // scenes change places.
    EXPECT_EQ(director().draw().quads().back().tint, (Color{0, 0, 0, 255}));
    wait(0.25f);
    EXPECT_EQ(shown(), "new");
    // A single quad means that the cover is gone as well as the old scene.
    EXPECT_EQ(director().draw().quads().size(), 1);
}

TEST_F(Scenes, ASceneBeneathAnotherIsHaltedAndGoesOnWhereItWas) {
    director().runScene(sceneNamed("under", 1));
    during([&] { director().pushScene(sceneNamed("over", 2), 0.5f); });
    wait(5);
    EXPECT_THAT(news(), ElementsAre("over first"));
    during([] {
        director().popScene();
        // A second pop in the same tick must not take away "under", the last scene left.
        director().popScene();
    });
    EXPECT_EQ(shown(), "under");
    // The timer of 1 s needs 60 ticks. One passed in the tick that asked for the push, so 58 more
    // are not enough and the next one is. Neither the five seconds beneath "over" nor the tick of
    // the pops may count.
    tick(58);
    EXPECT_THAT(news(), IsEmpty());
    tick();
    EXPECT_THAT(news(), ElementsAre("under first"));
}

TEST_F(Scenes, ADialogHaltsTheGameAndAnswersWhileInputIsOff) {
    director().runScene(sceneNamed("game", 0.5f));
    director().setInputEnabled(false);
    during([&] { director().showDialog(sceneNamed("dialog", 1)); });
    wait(2);
    // Input is still off here, and yet the dialog's layer hears the whole tap.
    tapAt({1, 1});
    EXPECT_THAT(news(), ElementsAre("dialog first", "dialog began", "dialog ended"));
    director().closeDialog();
    wait(0.5f);
    // The game's timer of 0.5 s did not run out during the 2 s of the dialog. It goes on from
    // where it was halted.
    EXPECT_THAT(news(), ElementsAre("game first"));
}

TEST_F(Scenes, ATouchDoesNotCarryOverToAnotherSceneAndALockEndsWithItsScene) {
    runWitness("old");
    director().touchBegan({1, 1}, hostTime());
    director().lockUntilSceneChanges();
    director().keyReleased(BackKey);
    // Nine seconds keep the new scene's own timer out of the diary for the whole test.
    during([&] { director().pushScene(sceneNamed("new", 9)); });
    director().touchEnded({1, 1});
    director().keyReleased(BackKey);
    // The old scene hears neither the key, because of the lock, nor the end of its touch, and the
    // new scene does not get that end either. The second key arrives because the lock went with
    // the old scene.
    EXPECT_THAT(news(), ElementsAre("old began", "new key"));
}

/// A witness that does as it is told when a touch on it ends, when a key is released and when `later` runs.
class Pad : public Witness {
public:
    using Witness::Witness;

    void touchEnded(Vec2 point) override {
        // The note is made before the task runs, so the diary has it even if the task changes the
        // scene.
        Witness::touchEnded(point);
        perform(onTap);
    }
    void keyReleased(int keyCode) override {
        Witness::keyReleased(keyCode);
        perform(onKey);
    }
    void later() { perform(onLater); }

    std::function<void()> onTap;
    std::function<void()> onKey;
    std::function<void()> onLater;

private:
    static void perform(const std::function<void()>& task) {
        // Tasks that a test leaves unset are skipped, since calling an empty `std::function`
        // throws.
        if (task) {
            task();
        }
    }
};

/// Each kind of change shows the pad "a" in front, and brings the witness "b" there.
class DoubleClick : public Scenes {
protected:
    static constexpr Vec2 First{100, 100};
    /// Within reach of the first.
    static constexpr Vec2 Near{105, 95};
    // Shorter than the 0.3 s between the two taps, so a delayed change has already happened when
    // the second tap comes.
    static constexpr float Later = 0.1f;

    // A test calls `showA` first and `bringB` later. For "pop" and "dialog closed", `showA` puts
    // "b" underneath beforehand, so that taking "a" away uncovers it.
    struct Kind {
        std::string_view name;
        std::function<void()> showA;
        std::function<void()> bringB;
    };

    std::vector<Kind> kinds() {
        return {
            {"replace", [this] { director().runScene(pad()); },
             [this] { director().replaceScene(witness("b"), 0.5f); }},
            {"push", [this] { director().runScene(pad()); }, [this] { director().pushScene(witness("b")); }},
            {"pop",
             [this] {
                 director().runScene(witness("b"));
                 during([this] { director().pushScene(pad()); });
             },
             [] { director().popScene(); }},
            {"dialog shown", [this] { director().runScene(pad()); },
             [this] { director().showDialog(witness("b")); }},
            {"dialog closed",
             [this] {
                 director().runScene(witness("b"));
                 during([this] { director().showDialog(pad()); });
             },
             [] { director().closeDialog(); }},
        };
    }

    ScenePtr witness(const std::string& name) {
        return std::make_unique<Scene>(std::make_unique<Witness>(diary, name));
    }
    ScenePtr pad() {
        auto layer = std::make_unique<Pad>(diary, "a");
        // The director takes over the scene, and this pointer only looks into it. It is good only
        // while that scene lives, so `a()` belongs after `showA` and before the pad's scene is
        // gone.
        pad_ = layer.get();
        return std::make_unique<Scene>(std::move(layer));
    }
    Pad& a() const { return *pad_; }

    /// Presses and lets go at `at` on the host's clock.
    static void tapAt(Vec2 point, Time at) {
        // The time is given by the caller, so it can run apart from the ticks.
        director().touchBegan(point, at);
        director().touchEnded(point);
    }
    using Scenes::tapAt;

private:
    Pad* pad_ = nullptr;
};

TEST_F(DoubleClick, OnlyAChangeOfSceneThatTheFirstPressMadeDropsTheSecond) {
    // Each origin is set up before the first tap, and brings "b" to the front by a kind of change.
    struct Origin {
        std::string_view name;
        bool dropsTheSecond;
        std::function<void(Pad& a, const std::function<void()>& bringB)> arm;
    };
    const std::vector<Origin> origins{
        {"the press", true, [](Pad& a, const auto& bringB) { a.onTap = bringB; }},
        {"an action that the press started", true,
         [](Pad& a, const auto& bringB) {
             // `bringB` is held by copy because it runs ticks after `arm` has returned.
             a.onTap = [&a, bringB] { a.run(sequence(delay(Later), call(bringB))); };
         }},
        {"a timer that the press started", true,
         [](Pad& a, const auto& bringB) {
             a.onLater = bringB;
             a.onTap = [&a] { a.scheduleOnce(&Pad::later, Later); };
         }},
        {"a timer of the scene's own, like a video that ends", false,
         [](Pad& a, const auto& bringB) {
             a.onLater = bringB;
             a.scheduleOnce(&Pad::later, Later);
         }},
        {"a plug-in's report that the press asked for", false,
         [](Pad& a, const auto& bringB) { a.onTap = [bringB] { director().post(bringB); }; }},
        {"the back key", false, [](Pad& a, const auto& bringB) { a.onKey = bringB; }},
    };
    for (const Kind& kind : kinds()) {
        for (const Origin& origin : origins) {
            SCOPED_TRACE(testing::Message() << kind.name << " by " << origin.name);
            kind.showA();
            // Puts more than half a second between this round's first tap and the last tap of the
            // round before, so that the two are not taken for a double click.
            wait(1);
            origin.arm(a(), kind.bringB);
            tapAt(First);
            // Tap and key are both sent in every round, so each origin gets its trigger. Those
            // that are not armed do nothing.
            director().keyReleased(BackKey);
            // Throws away what the first tap and the key noted, so that the next look shows the
            // second tap alone.
            news();

            // With 0.3 s the second tap is within half a second of the first and would be dropped
            // if the first press caused the change.
            wait(0.3f);
            tapAt(Near);
            if (origin.dropsTheSecond) {
                EXPECT_THAT(news(), IsEmpty());
            } else {
                EXPECT_THAT(news(), ElementsAre("b began", "b ended"));
            }
            // By now 0.6 s have passed since the first press but only 0.3 s since the second. A
            // dropped press must therefore not start the time anew.
            wait(0.3f);
            tapAt(First);
            EXPECT_THAT(news(), ElementsAre("b began", "b ended")) << "a press after the double click";
            // After "dialog shown" the dialog is still up and would stand in front of the next
            // round's scene.
            director().closeDialog();
            tick();
        }
    }
}

TEST_F(DoubleClick, QuickTapsThatChangeNothingAllCount) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        kind.showA();
        wait(1);
        tapAt(First);
        tick();
        tapAt(Near);
        tapAt(First);
        // All three taps fall well within half a second and close together, but without a change
        // of scene none may be lost.
        EXPECT_THAT(news(), ElementsAre("a began", "a ended", "a began", "a ended", "a began", "a ended"));
        director().closeDialog();
        tick();
    }
}

TEST_F(DoubleClick, IsTimedByTheHostsClockWhateverTheTicks) {
    struct Case {
        std::string_view name;
        int ticks;
        float seconds;
        bool dropped;
    };
    for (const auto& [name, ticks, seconds, dropped] : {
             // 40 ticks are two thirds of a second, but the clock says 0.49 s, and the clock
             // decides. The next case shows that exactly 0.5 s is already too late to be dropped,
             // and the last that a second press timed before the first counts as a new one.
             Case{"ticks ahead of the clock", 40, 0.49f, true},
             Case{"half a second on the clock", 2, 0.5f, false},
             Case{"the window hidden for ten minutes, with no ticks", 2, 600, false},
             Case{"the clock wrapped round", 2, -50, false},
         }) {
        SCOPED_TRACE(name);
        director().runScene(pad());
        a().onTap = [this] { director().pushScene(witness("b")); };
        const Time first = hostTime();
        tapAt(First, first);
        // The ticks only let the push take place, since both taps carry their own times.
        tick(ticks);
        news();
        tapAt(Near, first + fromSeconds(seconds));
        if (dropped) {
            EXPECT_THAT(news(), IsEmpty());
        } else {
            EXPECT_THAT(news(), ElementsAre("b began", "b ended"));
        }
    }
}

} // namespace
} // namespace engine

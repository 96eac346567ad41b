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
        witness->add<Label>(name, TextStyle{.font = "arial.ttf", .size = 10}, Vec2{100, 100});
        witness->scheduleOnce(&Witness::first, seconds);
        return std::make_unique<Scene>(std::move(witness));
    }
    /// Asks for a change from within a tick, as the game does.
    void during(std::function<void()> change) {
        layer().run(call(std::move(change)));
        tick();
    }
    static std::string shown() {
        return static_cast<const headless::NamedImage*>(director().draw().quads().front().image)->name;
    }
};

TEST_F(Scenes, AFadeShowsTheOldThenTheNewWhileOnlyTheNewRuns) {
    director().runScene(sceneNamed("old", 0.1f));
    during([&] { director().replaceScene(sceneNamed("new", 0.1f), 0.5f); });
    wait(0.1f);
    EXPECT_THAT(news(), ElementsAre("new first"));
    EXPECT_EQ(shown(), "old");
    wait(0.15f);
    EXPECT_EQ(director().draw().quads().back().tint, (Color{0, 0, 0, 255}));
    wait(0.25f);
    EXPECT_EQ(shown(), "new");
    EXPECT_EQ(director().draw().quads().size(), 1);
}

TEST_F(Scenes, ASceneBeneathAnotherIsHaltedAndGoesOnWhereItWas) {
    director().runScene(sceneNamed("under", 1));
    during([&] { director().pushScene(sceneNamed("over", 2), 0.5f); });
    wait(5);
    EXPECT_THAT(news(), ElementsAre("over first"));
    during([] {
        director().popScene();
        director().popScene();
    });
    EXPECT_EQ(shown(), "under");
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
    tapAt({1, 1});
    EXPECT_THAT(news(), ElementsAre("dialog first", "dialog began", "dialog ended"));
    director().closeDialog();
    wait(0.5f);
    EXPECT_THAT(news(), ElementsAre("game first"));
}

TEST_F(Scenes, ATouchDoesNotCarryOverToAnotherSceneAndALockEndsWithItsScene) {
    runWitness("old");
    director().touchBegan({1, 1});
    director().lockUntilSceneChanges();
    director().keyReleased(BackKey);
    during([&] { director().pushScene(sceneNamed("new", 9)); });
    director().touchEnded({1, 1});
    director().keyReleased(BackKey);
    EXPECT_THAT(news(), ElementsAre("old began", "new key"));
}

TEST_F(Scenes, TheSecondClickOfADoubleClickThatChangedTheSceneReachesNoScene) {
    const auto witness = [this](const std::string& name) {
        return std::make_unique<Scene>(std::make_unique<Witness>(diary, name));
    };
    // Each case shows "a", then brings "b" to the front.
    struct Case {
        std::string_view name;
        std::function<void()> setUp;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"replace", [&] { director().runScene(witness("a")); },
         [&] { director().replaceScene(witness("b"), 0.5f); }},
        {"push", [&] { director().runScene(witness("a")); }, [&] { director().pushScene(witness("b")); }},
        {"pop",
         [&] {
             director().runScene(witness("b"));
             during([&] { director().pushScene(witness("a")); });
         },
         [] { director().popScene(); }},
        {"dialog", [&] { director().runScene(witness("a")); }, [&] { director().showDialog(witness("b")); }},
        {"dialog closed",
         [&] {
             director().runScene(witness("b"));
             during([&] { director().showDialog(witness("a")); });
         },
         [] { director().closeDialog(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.setUp();
        wait(1);
        tapAt({100, 100});
        tick();
        tapAt({100, 100});
        EXPECT_THAT(news(), ElementsAre("a began", "a ended", "a began", "a ended"))
            << "quick taps on one scene";

        each.change();
        wait(0.4f);
        tapAt({105, 95});
        EXPECT_THAT(news(), IsEmpty());
        wait(0.2f);
        tapAt({100, 100});
        EXPECT_THAT(news(), ElementsAre("b began", "b ended")) << "a click after the first has gone";
        director().closeDialog();
        tick();
    }
}

} // namespace
} // namespace engine

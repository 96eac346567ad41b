// Who gets a touch, and how buttons and scroll views answer it.
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public Stage {
protected:
    /// 160 x 200.
    Button& addButton(Node& parent, Vec2 at) {
        // Clicks go into the same diary as the witnesses' notes, so a test can check the order
        // between them.
        auto& button = parent.add<Button>("LS_LockButton.png", at, [this] { diary.emplace_back("click"); });
        // The second picture is the one shown while the button is held down, which lets a test see
        // a press that has not clicked yet.
        button.setPictures("LS_LockButton.png", "LS_Level_1.png");
        return button;
    }
};

TEST_F(Input, GoesFromTheTopDownUntilAVisibleButtonSwallowsIt) {
    runWitness("layer");
    layer().add<Witness>(diary, "raised").globalZ = 1;
    layer().adopt(std::make_unique<Witness>(diary, "early"), 5);
    auto& menu = layer().add<Menu>();
    addButton(menu, {300, 300});

    tapAt({300, 300});
    // Global z comes first, then the order 5, then the menu. The button swallows the touch, so the
    // layer's own witness hears nothing, and the click follows the other listeners' endings.
    EXPECT_THAT(news(), ElementsAre("raised began", "early began", "raised ended", "early ended", "click"));
    menu.visible = false;
    director().touchBegan({300, 300}, hostTime());
    EXPECT_THAT(news(), ElementsAre("raised began", "early began", "layer began"));
}

TEST_F(Input, ATremblingClickIsATapAndALongerWayIsAMove) {
    runWitness("layer");
    // A way of 9 still counts as trembling, and one of 11 does not. Once the limit is passed every
    // later move is passed on, even the one back to 1 from the start, which makes 2.
    for (const auto& [travel, moves] : {std::pair{9.f, 0}, {11.f, 2}}) {
        director().touchBegan({100, 100}, hostTime());
        director().touchMoved({100 + travel, 100});
        director().touchMoved({101, 100});
        director().touchEnded({101, 100});
        EXPECT_EQ(std::ranges::count(news(), "layer moved"), moves) << travel;
    }
}

TEST_F(Input, WhatArrivesWhileInputIsOffIsDroppedAndLeavesNoButtonDown) {
    const Button& button = addButton(layer(), {300, 300});
    director().touchBegan({300, 300}, hostTime());
    EXPECT_EQ(button.picture(), "LS_Level_1.png");
    // Switching input off has to release the held button at once, because the end of the touch
    // will be dropped and could no longer do it.
    director().setInputEnabled(false);
    director().touchEnded({300, 300});
    EXPECT_EQ(button.picture(), "LS_LockButton.png");

    // This touch begins while input is off, so its end must not click even though input is back by
    // then.
    director().touchBegan({300, 300}, hostTime());
    director().setInputEnabled(true);
    director().touchEnded({300, 300});
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Input, AButtonDoesNotActIfLeftOrRemovedBeforeTheRelease) {
    Button& button = addButton(layer(), {300, 300});
    director().touchBegan({300, 300}, hostTime());
    // The button is 160 wide around x 300 and so ends at 380, which leaves this release outside
    // it.
    director().touchEnded({500, 300});

    director().touchBegan({300, 300}, hostTime());
    button.removeFromParent();
    tick();
    director().touchEnded({300, 300});
    EXPECT_THAT(news(), IsEmpty());
}

/// The view shows y 200 to 700 of the window. The button stands at y 250 and so reaches out of it.
class Scrolling : public Input {
protected:
    Scrolling() {
        view.setContentSize({400, 3000});
        // Content 3000 high in a view of 500 leaves 2500 to scroll, and it starts at its top, with
        // the content at y -2500. The button is therefore seen at y 200 + 2550 - 2500 = 250.
        addButton(view.content(), {200, 2550});
    }
    float scrolled() const { return view.content().position.y + 2500; }
    // Drags in five steps with a tick after each, and leaves the finger down, so the caller
    // decides where and whether the touch ends.
    void pull(float from, float to) {
        director().touchBegan({300, from}, hostTime());
        for (int step = 1; step <= 5; ++step) {
            director().touchMoved({300, mix(from, to, static_cast<float>(step) / 5)});
            tick();
        }
    }

    ScrollView& view = layer().add<ScrollView>(Vec2{100, 200}, Vec2{400, 500});
};

TEST_F(Scrolling, OnlyATapOnTheVisiblePartOfAButtonActs) {
    EXPECT_EQ(director().draw().quads().back().clip, (Rect{{100, 200}, {500, 700}}));
    // The button spans y 150 to 350, so 180 is on it but below the view's edge at 200.
    tapAt({300, 180});
    EXPECT_THAT(news(), IsEmpty());
    tapAt({300, 250});
    EXPECT_THAT(news(), ElementsAre("click"));
    pull(250, 320);
    // The button has moved up with the finger and is still under it, yet a touch that has scrolled
    // must not click.
    director().touchEnded({300, 320});
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Scrolling, FollowsTheFingerGlidesOnAndIsStoppedByATouch) {
    pull(250, 350);
    EXPECT_NEAR(scrolled(), 100, 0.01);
    director().touchEnded({300, 350});
    tick(5);
    const float glided = scrolled();
    EXPECT_GT(glided, 150);
    // Aims at the button where the glide has carried it: the touch must stop the glide and must
    // not count as a click as well.
    tapAt({300, 250 + glided});
    wait(1);
    EXPECT_EQ(scrolled(), glided);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Scrolling, ResistsPastItsEndAndBouncesBack) {
    pull(650, 450);
    // A pull of 200 past the end moves the content by less than 150, since it gives way only in
    // part.
    EXPECT_LT(scrolled(), -20);
    EXPECT_GT(scrolled(), -150);
    director().touchEnded({300, 450});
    wait(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(Scrolling, TheWheelScrollsToTheEndButNotThroughACover) {
    Button& cover = addButton(layer(), {300, 500});
    director().wheelTurned({300, 500}, -1);
    wait(1);
    EXPECT_EQ(scrolled(), 0);
    cover.visible = false;
    // The turn is far larger than the content needs, so this also checks that the wheel stops at
    // 2500.
    director().wheelTurned({300, 500}, -100);
    wait(1);
    EXPECT_NEAR(scrolled(), 2500, 0.01);
}

} // namespace
} // namespace engine

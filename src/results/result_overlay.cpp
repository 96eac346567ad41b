/*
 * Counts each win or loss as the overlay is built, and on the turns that are due has a full-screen
 * ad follow half a second later. The ways out either reopen the level in isSelectedLevel, step to
 * the next one or go to the grid.
 */
#include "results/result_overlay.h"

#include "app/navigation.h"
#include "app/obj_class.h"
#include "app/profile.h"
#include "app/run_state.h"

namespace game {

void openNextLevel() {
    // The step comes before the test: from 89 of 90 levels it opens level 90, while from 90 it
    // reaches 91 and opens the grid.
    if (++isSelectedLevel > LevelCount) {
        openLevelGrid(Transition::Fade);
    } else {
        openLevel(isSelectedLevel);
    }
}

ResultOverlay::ResultOverlay(std::string_view background) {
    addBackground(*this, background);
    ++AdsCNT;
    if (isInterstitialTurn()) {
        scheduleOnce(&ResultOverlay::ShowFullAds, 0.5f);
    }
}

bool ResultOverlay::isInterstitialTurn() {
    constexpr int OutcomesPerInterstitial = 4;
    // Counts of 4, 8 and 12 are due. The constructor adds the present outcome first, so it is part
    // of the count.
    return AdsCNT % OutcomesPerInterstitial == 0;
}

Sprite& ResultOverlay::addInFront(std::string_view picture, Vec2 at) {
    auto& sprite = add<Sprite>(picture, at);
    sprite.globalZ = FrontZ;
    return sprite;
}

void ResultOverlay::slideIn(Node& node, float seconds, float y) {
    node.run(slideTo(SlideWait, seconds, {node.position.x, y}));
}

void ResultOverlay::ReplaceScreen() {
    openLevel(isSelectedLevel);
}

void ResultOverlay::Home_Screen() {
    openLevelGrid(Transition::Fade);
}

void ResultOverlay::ShowFullAds() {
    ObjClass::ShowFullScreenAd();
}

void ResultOverlay::onBackKey() {
    // The level beneath would answer the same key.
    director().lockUntilSceneChanges();
    openLevelGrid(Transition::Cut);
}

} // namespace game

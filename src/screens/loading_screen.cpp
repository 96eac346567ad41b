/*
 * Passes two seconds with moving pictures, asks for a full-screen ad halfway, then opens the level
 * in isSelectedLevel, which must be set beforehand. Both steps are timed from the constructor; a
 * drag only moves the small animation.
 */
#include "screens/loading_screen.h"

#include "app/navigation.h"
#include "app/obj_class.h"
#include "app/run_state.h"
#include "app/skin.h"

namespace game {

LoadingScreen::LoadingScreen() {
    // Turning about an anchor outside its picture takes the comet round the ring.
    auto& CommetSpr = add<Sprite>(skinPicture(), LoadingRound.position);
    CommetSpr.anchor = {0.5, 1.7f};
    CommetSpr.globalZ = 1;
    // 190 degrees a second, so the comet gets a little over once round in the two seconds.
    CommetSpr.run(repeatForever(rotateBy(4, 760)));
    addTrail(CommetSpr, skinTrail());

    LoadingAnim.animate({"Loading_1.png", "Loading_2.png", "Loading_3.png"}, 0.3f);
    applyTallLayout(*this);
    scheduleOnce(&LoadingScreen::ShowFullAds, 1);
    scheduleOnce(&LoadingScreen::ReplaceScreen, 2);
}

void LoadingScreen::onTouchMoved() {
    LoadingAnim.position = TouchPos;
}

void LoadingScreen::ShowFullAds() {
    ObjClass::ShowFullScreenAd();
}

void LoadingScreen::ReplaceScreen() {
    openLevel(isSelectedLevel);
}

} // namespace game

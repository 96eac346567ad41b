// The one file that knows every scene.
#include "app/navigation.h"

#include "level/layouts/level_table.h"
#include "level/level_play.h"
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "screens/rateus_popup.h"
#include "screens/setting_screen.h"
#include "screens/splace_screen.h"
#include "shop/shop_screen.h"
#include "shop/spin_screen.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.5f;

// A cut takes the same way as a fade, with a length of 0 seconds.
void replaceWith(ScenePtr scene, Transition transition = Transition::Fade) {
    director().replaceScene(std::move(scene), transition == Transition::Fade ? FadeSeconds : 0);
}

} // namespace

void runSplash() {
    director().runScene(SplaceScreen::createScene());
}

void openMainMenu(Transition transition) {
    replaceWith(MainScreen::createScene(), transition);
}

void openLevelGrid(Transition transition) {
    replaceWith(LevelScreen::createScene(), transition);
}

void openLoadingScreen() {
    replaceWith(LoadingScreen::createScene());
}

// A number that findLevel does not know leaves the current scene in place.
void openLevel(int number) {
    if (const LevelLayout* layout = findLevel(number)) {
        replaceWith(LevelPlay::createScene(*layout));
    }
}

void openShop(Transition transition) {
    replaceWith(ShopScreen::createScene(), transition);
}

void openPrizeWheel() {
    replaceWith(Spin_Screen::createScene());
}

void pushSettings() {
    director().pushScene(SettingScreen::createScene(), FadeSeconds);
}

// The shop is pushed here and replaced in by openShop. Pushed from a level, it leaves that level
// on the stack, so goBack returns to the same play with its state kept.
void pushShop() {
    director().pushScene(ShopScreen::createScene(), FadeSeconds);
}

void pushRatingPopup() {
    director().pushScene(Rateus_Popup::createScene());
}

// Undoes one push. A scene that replaceWith has put aside is not on the stack, so this cannot
// bring it back.
void goBack() {
    director().popScene();
}

} // namespace game

/*
 * Animates the menu and sends taps on to the level grid, the settings or the purchase that removes
 * the ads. The play button is made of two nodes, the picture and its fire, which slide in, pulse
 * and slide out together.
 */
#include "screens/main_screen.h"

#include "app/navigation.h"
#include "app/obj_class.h"

namespace game {
namespace {

/// Play and remove-ads linger a moment after their press.
ActionPtr lingeringPress() {
    return sequence(pulse(), delay(0.5f));
}

} // namespace

MainScreen::MainScreen() {
    RemoveAdsBtn.run(wobble());
    SettingBtn.run(nowAndThen(3, 5, rotateBy(0.5f, 350)));
    TitleSpr.animate({"MS_Title_1.png", "MS_Title_2.png", "MS_Title_3.png"}, 0.2f);
    buildPlayButton();
    ObjClass::ShowBannerAds();
    applyTallLayout(*this);
}

void MainScreen::buildPlayButton() {
    PlayFire.opacity = 180;
    // Drawn once for both parts, so that they pulse in step; a draw for each could let the fire
    // drift from the button.
    const auto rest = static_cast<float>(engine::system().randomInt(3, 5));
    for (Node* part : std::initializer_list<Node*>{&PlayBtn, &PlayFire}) {
        part->run(slideTo(0, 1, {379, 280}));
        // The slide takes one second, so after two the parts are at rest in their place before
        // they start to pulse.
        part->run(sequence(delay(2), withRests(pulse(SlowPressStep), rest)));
    }
}

void MainScreen::onTouchEnded() {
    if (isHit(SettingBtn)) {
        tapToLeave(SettingBtn, [this] { Open_Settings(); });
        // This screen returns when the settings close, so the input given up on leaving is
        // restored.
        scheduleOnce(&MainScreen::Touch_Enable, 0.8f);
    } else if (isHit(PlayBtn)) {
        play();
    } else if (isHit(RemoveAdsBtn)) {
        Tap_Sound();
        press(
            RemoveAdsBtn, [this] { Open_Shop_Popup(); }, lingeringPress());
    }
}

void MainScreen::play() {
    for (Node* part : std::initializer_list<Node*>{&PlayBtn, &PlayFire}) {
        part->run(slideTo(0.2f, 1, {900, 280}));
    }
    tapToLeave(
        PlayBtn, [this] { Home_Screen(); }, lingeringPress());
}

void MainScreen::Open_Settings() {
    pushSettings();
}

void MainScreen::Home_Screen() {
    openLevelGrid(Transition::Fade);
}

void MainScreen::Open_Shop_Popup() {
    // The menu stays on screen during a purchase, so its touches are enabled before the request
    // goes out.
    Touch_Enable();
    ObjClass::purchases().purchase(RemoveAdsProduct);
}

} // namespace game

/*
 * Flips the two audio toggles and starts the purchase, restore and link actions. The toggles live
 * in isMusic, which governs the effects, and isVocal, which governs the music, with 0 as off.
 * showToggles derives both pictures from them, so it has to follow each change.
 */
#include "screens/setting_screen.h"

#include "app/navigation.h"
#include "app/obj_class.h"
#include "app/run_state.h"
#include "app/store_links.h"

namespace game {
namespace {

constexpr float EffectsOffVolume = 2e-7f;
constexpr float MusicOnVolume = 0.15f;

/// This layer is not squeezed, so each of its pictures is.
Vec2 squeezed() {
    return {1, Scale_XY};
}

// The buttons rest at the squeezed scale and not at full height, so the pulse is told which scale
// to work from.
ActionPtr slowPress() {
    return pulse(SlowPressStep, squeezed());
}

} // namespace

SettingScreen::SettingScreen() {
    // The members start with the "on" pictures, which are wrong if a toggle was switched off
    // earlier in the run.
    showToggles();
}

Sprite& SettingScreen::addSqueezed(std::string_view picture, Vec2 at) {
    auto& sprite = add<Sprite>(picture, at);
    sprite.scale = squeezed();
    return sprite;
}

void SettingScreen::showToggles() {
    MusicBtn.setPicture(isMusic == 0 ? "SS_MusicOff.png" : "SS_MusicOn.png");
    SoundBtn.setPicture(isVocal == 0 ? "SS_SoundOff.png" : "SS_SoundOn.png");
}

void SettingScreen::onTouchEnded() {
    if (isHit(BackBtn)) {
        Tap_Sound();
        pressToLeave(
            BackBtn, [this] { Close_Settings(); }, pulse(PressStep, squeezed()));
    } else if (isHit(MusicBtn)) {
        toggleEffects();
    } else if (isHit(SoundBtn)) {
        toggleMusic();
    } else if (isHit(RestoreBtn)) {
        tap(RestoreBtn, &SettingScreen::Restore_Request);
    } else if (isHit(RemoveAdsBtn)) {
        tap(RemoveAdsBtn, &SettingScreen::Open_Shop_Popup);
    } else if (isHit(MoreGameBtn)) {
        tap(MoreGameBtn, &SettingScreen::OpeneMoreGame);
    }
}

// Three buttons share this press and differ only in the method that follows. `action` is captured
// by value, as the parameter is gone by the time the press ends.
void SettingScreen::tap(Node& button, void (SettingScreen::*action)()) {
    Tap_Sound();
    press(
        button, [this, action] { (this->*action)(); }, slowPress());
}

void SettingScreen::toggleEffects() {
    // Starts before the volume changes, and so at the old setting.
    Tap_Sound();
    MusicBtn.run(slowPress());
    isMusic = isMusic == 0 ? 1 : 0;
    audio().setEffectsVolume(isMusic == 0 ? EffectsOffVolume : 1);
    showToggles();
}

void SettingScreen::toggleMusic() {
    SoundBtn.run(slowPress());
    isVocal = isVocal == 0 ? 1 : 0;
    // Music that is on plays at 0.15, well below the effects, which go to 1.
    audio().setMusicVolume(isVocal == 0 ? 0 : MusicOnVolume);
    showToggles();
    Tap_Sound();
}

void SettingScreen::Close_Settings() {
    goBack();
}

void SettingScreen::Restore_Request() {
    ObjClass::purchases().restore();
}

void SettingScreen::Open_Shop_Popup() {
    Touch_Enable();
    ObjClass::purchases().purchase(RemoveAdsProduct);
}

void SettingScreen::OpeneMoreGame() {
    ObjClass::MoreGameLink(DeveloperPage);
}

} // namespace game

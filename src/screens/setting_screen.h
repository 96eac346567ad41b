// The settings: two audio toggles for this run, removing the ads, restoring purchases and a store link.
#pragma once

#include "app/screen.h"

namespace game {

class SettingScreen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<SettingScreen>()); }
    SettingScreen();

private:
    Sprite& addSqueezed(std::string_view picture, Vec2 at);
    void showToggles();

    void onTouchEnded() override;
    void tap(Node& button, void (SettingScreen::*action)());
    void toggleEffects();
    void toggleMusic();

    void Close_Settings();
    void Restore_Request();
    void Open_Shop_Popup();
    void OpeneMoreGame();

    Sprite& Bg = add<Sprite>("SS_BG.png", WindowCentre);
    Sprite& PopupBg = addSqueezed("SS_Popup.png", {385, 682});
    Sprite& BackBtn = addSqueezed("SS_Back.png", {60, 968});
    // The toggles are wired crosswise; their pictures show what they really switch.
    Sprite& SoundBtn = addSqueezed("SS_SoundOn.png", {280, 645});
    Sprite& MusicBtn = addSqueezed("SS_MusicOn.png", {507, 645});
    Sprite& RemoveAdsBtn = addSqueezed("SS_removeAds.png", {395, 515});
    Sprite& RestoreBtn = addSqueezed("SS_Restore.png", {395, 410});
    Sprite& MoreGameBtn = addSqueezed("SS_MoreGame.png", {395, 305});
};

} // namespace game

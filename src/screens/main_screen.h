// The main menu: the title, the play button, and the ways to the settings and to removing the ads.
#pragma once

#include "app/screen.h"

namespace game {

class MainScreen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<MainScreen>()); }
    MainScreen();

private:
    void buildPlayButton();
    void onTouchEnded() override;
    void play();

    void Open_Settings();
    void Home_Screen();
    void Open_Shop_Popup();

    Sprite& Bg = addBackground(*this, "MS_BG.png");
    Sprite& SettingBtn = add<Sprite>("MS_Setting.png", Vec2{56, 1110});
    Sprite& RemoveAdsBtn = add<Sprite>("MS_RemoveAds.png", Vec2{716, 1110});
    Sprite& TitleSpr = add<Sprite>("MS_Title_1.png", Vec2{380, 750});
    ParticleEmitter& PlayFire = add<ParticleEmitter>("FirePartcle2.plist", Vec2{-50, 280});
    Sprite& PlayBtn = add<Sprite>("MS_Play.png", PlayFire.position);
};

} // namespace game

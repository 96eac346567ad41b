// The two seconds between the level grid and a level, with the equipped comet circling and an ad.
#pragma once

#include "app/screen.h"

namespace game {

class LoadingScreen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<LoadingScreen>()); }
    LoadingScreen();

private:
    void onTouchMoved() override;
    void ShowFullAds();
    void ReplaceScreen();

    Sprite& Bg = addBackground(*this, "Shop_BG.png");
    Sprite& LoadingRound = add<Sprite>("LoadingRound.png", Vec2{390, 504});
    Sprite& LoadingAnim = add<Sprite>("Loading_1.png", Vec2{404, 358});
};

} // namespace game

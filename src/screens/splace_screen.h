// The splash scene: one picture for two seconds, deaf to touches and keys.
#pragma once

#include "app/layout.h"

namespace game {

class SplaceScreen : public Node {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<SplaceScreen>()); }
    SplaceScreen();

private:
    static constexpr std::string_view Picture = "android_splace_screen.png";

    void newGame();

    // The stretched copy fills the window above and below the true one.
    Sprite& SplashBack = addBackground(*this, Picture);
    Sprite& SplashFront = add<Sprite>(Picture, WindowCentre);
};

} // namespace game

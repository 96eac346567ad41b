// The splash scene: one picture for two seconds, deaf to touches and keys.
#pragma once

#include "app/layout.h"

namespace game {

class SplaceScreen : public Node {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<SplaceScreen>()); }
    SplaceScreen();

private:
    void newGame();
};

} // namespace game

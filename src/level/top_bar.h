// A level's pause button and its four item buttons, each with the count that the player owns.
#pragma once

#include "app/toolkit.h"

namespace game {

class TopBar : public Node {
public:
    TopBar();

    /// Shows the stored counts. It also runs ten times a second, for what is bought in the shop.
    void InitHint();

    Sprite& PauseBtn = add<Sprite>("PauseBtn.png", Vec2{722, 1117});
    Sprite& GhostBtn = add<Sprite>("Commet_Hint.png", Vec2{430, 1100});
    Sprite& SkipCommetBtn = add<Sprite>("Commet_Skip.png", Vec2{338, 1103});
    Sprite& SkipLevelBtn = add<Sprite>("Level_Skip.png", Vec2{522, 1100});
    Sprite& ShadowBtn = add<Sprite>("CommetShadow.png", Vec2{235, 1099});

private:
    Label& GhostCommetLbl;
    Label& SkipCommetLbl;
    Label& SkipLevelLbl;
    Label& ShadowBallLbl;
};

} // namespace game

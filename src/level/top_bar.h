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
    // Each count stands on a tag below its disc's right side, and the dot row's arrow passes beneath them.
    // Added first, the tags lie under the discs.
    Sprite& GhostTag = add<Sprite>("Count_Tag_Gold.png", Vec2{446, 1065});
    Sprite& SkipCommetTag = add<Sprite>("Count_Tag_Mint.png", Vec2{354, 1065});
    Sprite& SkipLevelTag = add<Sprite>("Count_Tag_Mint.png", Vec2{539, 1065});
    Sprite& ShadowTag = add<Sprite>("Count_Tag_Gold.png", Vec2{261, 1065});
    // Placed by their discs' centres, which their boxes share.
    Sprite& GhostBtn = add<Sprite>("Commet_Hint.png", Vec2{430, 1101});
    Sprite& SkipCommetBtn = add<Sprite>("Commet_Skip.png", Vec2{338, 1101});
    Sprite& SkipLevelBtn = add<Sprite>("Level_Skip.png", Vec2{522, 1101});
    Sprite& ShadowBtn = add<Sprite>("CommetShadow.png", Vec2{246, 1101});

private:
    Label& GhostCommetLbl;
    Label& SkipCommetLbl;
    Label& SkipLevelLbl;
    Label& ShadowBallLbl;
};

} // namespace game

// The popup that unfolds over the stopped wheel to show its prize. The wheel's screen tests its buttons.
#pragma once

#include "app/layout.h"
#include "shop/prize.h"

namespace game {

class SpinPopup : public Node {
public:
    explicit SpinPopup(const Prize& won);

    bool offersVideo() const { return VideoBtn.visible; }
    void withdrawVideo() { DoubleBtn.visible = VideoBtn.visible = false; }

    const Prize prize;
    Sprite& PrizeDim = add<Sprite>("Black_BG.png", WindowCentre);
    Sprite& PrizePopup = add<Sprite>("Spin_Popup.png", WindowCentre);
    Sprite& PrizePic = add<Sprite>(prize.picture(), Vec2{382, 534});
    Label& PrizeAmountLbl =
        add<Label>(std::to_string(prize.PrizeCoins), fiery(regular(PlainFont, 50)), Vec2{377, 434});
    Sprite& DoubleBtn = add<Sprite>(prize.doublePicture(), Vec2{337, 370});
    Sprite& VideoBtn = add<Sprite>("Spin_VideoBtn.png", Vec2{384, 330});
    Sprite& CloseBtn = add<Sprite>("SpinClose.png", Vec2{648, 751});
};

} // namespace game

// The popup that unfolds over the stopped wheel to show its prize. The wheel's screen tests its buttons.
#pragma once

#include "app/layout.h"
#include "shop/prize.h"

namespace game {

class SpinPopup : public Node {
public:
    explicit SpinPopup(const Prize& won);

    bool offersVideo() const { return VideoBtn.visible; }
    /// Takes the video's offer away and shows what the spin now gives in all.
    void showVideoBonus();

    const Prize prize;
    Sprite& PrizeDim = add<Sprite>("Black_BG.png", WindowCentre);
    Sprite& PrizePopup = add<Sprite>("Spin_Popup.png", WindowCentre);
    Sprite& PrizePic = add<Sprite>(prize.picture(), Vec2{382, 534});
    /// Under the picture: the coins, or the number of items and their name.
    Label& PrizeAmountLbl = add<Label>(prize.wording(false), wordingStyle(prize), wordingPlace(prize));
    Sprite& DoubleBtn = add<Sprite>(prize.doublePicture(), Vec2{337, 370});
    Sprite& VideoBtn = add<Sprite>("Spin_VideoBtn.png", Vec2{384, 330});
    Sprite& CloseBtn = add<Sprite>("SpinClose.png", Vec2{648, 751});

private:
    static TextStyle wordingStyle(const Prize& prize);
    static Vec2 wordingPlace(const Prize& prize);
};

} // namespace game

/*
 * Unfolds the prize over the wheel and, after a video, swaps the offer for the new total. The
 * header's member initialisers have already added the parts when the constructor's body runs, so
 * its loop over the children reaches them.
 */
#include "shop/spin_popup.h"

#include "app/animations.h"

namespace game {

SpinPopup::SpinPopup(const Prize& won) : prize(won) {
    DoubleBtn.run(badgeWobble());
    for (const auto& part : children()) {
        const bool isBackdrop = part.get() == &PrizeDim || part.get() == &PrizePopup;
        part->scale = {0, 0};
        part->run(unfold(isBackdrop ? 0.2f : 0.5f, 0.3f, 0.2f));
    }
}

void SpinPopup::showVideoBonus() {
    // offersVideo reads VideoBtn.visible, so hiding the button also ends the offer for the wheel's
    // screen.
    DoubleBtn.visible = VideoBtn.visible = false;
    // For a prize of 150 coins the label changes from "150" to "450".
    PrizeAmountLbl.setText(prize.wording(true));
}

TextStyle SpinPopup::wordingStyle(const Prize& prize) {
    constexpr int CoinsSize = 50;
    constexpr int ItemsSize = 38;
    return prize.PrizeType == Prize::CoinPrize ? fiery(regular(PlainFont, CoinsSize))
                                               : bold(PlainFont, ItemsSize);
}

/// Coins stand under their pile; an item's words lie at the foot of its picture.
Vec2 SpinPopup::wordingPlace(const Prize& prize) {
    return prize.PrizeType == Prize::CoinPrize ? Vec2{377, 434} : Vec2{384, 440};
}

} // namespace game

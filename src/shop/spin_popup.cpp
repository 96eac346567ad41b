#include "shop/spin_popup.h"

#include "app/animations.h"

namespace game {

SpinPopup::SpinPopup(const Prize& won) : prize(won) {
    PrizeAmountLbl.visible = prize.PrizeType == Prize::CoinPrize;
    DoubleBtn.run(badgeWobble());
    for (const auto& part : children()) {
        const bool isBackdrop = part.get() == &PrizeDim || part.get() == &PrizePopup;
        part->scale = {0, 0};
        part->run(unfold(isBackdrop ? 0.2f : 0.5f, 0.3f, 0.2f));
    }
}

} // namespace game

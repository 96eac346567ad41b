#include "results/claim_popup.h"

#include "app/profile.h"
#include "results/result_overlay.h"

namespace game {

Claim_Popup::Claim_Popup() {
    constexpr float OverTheWinOverlay = 100;
    raiseAll(*this, OverTheWinOverlay);
}

void Claim_Popup::ReplaceClick() {
    constexpr float RoomOnThePanel = 260;
    Touch_Disable();
    ProfileChange().add(Coins, reward_).save();
    RewardLbl.setText(std::to_string(TotalCoin));
    RewardLbl.shrinkToFit(RoomOnThePanel);
    ClaimBtnPic.run(pulse());
    pressToLeave(ClaimItem, [this] { ReplaceLevel(); });
}

void Claim_Popup::ReplaceLevel() {
    openNextLevel();
}

} // namespace game

/*
 * Pays the doubled coins when claimed and then leads to the next level, drawn above the win
 * overlay that opened it.
 */
#include "results/claim_popup.h"

#include "app/profile.h"
#include "results/result_overlay.h"

namespace game {

Claim_Popup::Claim_Popup() {
    constexpr float OverTheWinOverlay = 100;
    constexpr float OverThePanel = 101;
    raiseAll(*this, OverTheWinOverlay);
    // Has to follow the raising of the whole popup, which would otherwise set the buttons back to
    // 100.
    raiseAll(ButtonMenu, OverThePanel);
    ClaimBtnPic.globalZ = OverThePanel;
}

void Claim_Popup::ReplaceClick() {
    constexpr float RoomOnThePanel = 260;
    Touch_Disable();
    ProfileChange().add(Coins, reward_).save();
    // The label changes from the reward to the player's total, which may need more room.
    RewardLbl.setText(std::to_string(TotalCoin));
    RewardLbl.shrinkToFit(RoomOnThePanel);
    ClaimBtnPic.run(pulse());
    pressToLeave(ClaimItem, [this] { ReplaceLevel(); });
}

void Claim_Popup::ReplaceLevel() {
    openNextLevel();
}

} // namespace game

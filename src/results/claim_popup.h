// The popup after a watched video: it pays twice the win's coins and goes on to the next level.
#pragma once

#include "app/run_state.h"
#include "app/screen.h"
#include "app/sliding_popup.h"

namespace game {

class Claim_Popup : public Screen {
public:
    static std::unique_ptr<Claim_Popup> create() { return std::make_unique<Claim_Popup>(); }
    Claim_Popup();

private:
    void ReplaceClick();
    void ReplaceLevel();

    const int reward_ = 2 * GeneratedCoin;
    Menu& DimMenu = addDim(*this, "Black_BG.png", DimOpacity);
    SlidingPopup& PopupLayer = SlidingPopup::addTo(*this, Scale_XY);
    Sprite& PopupBg = PopupLayer.add<Sprite>("Claim_Popup.png", Vec2{390, 512});
    Sprite& ClaimBtnPic = PopupLayer.add<Sprite>("Claim_Button.png", Vec2{395, 383});
    Label& RewardLbl = PopupLayer.add<Label>(std::to_string(reward_), bold(CounterFont, 100), Vec2{485, 545});
    Menu& ButtonMenu = PopupLayer.add<Menu>();
    Button& ClaimItem =
        ButtonMenu.addItem("Claim_Button.png", ClaimBtnPic.position, [this] { ReplaceClick(); });
};

} // namespace game

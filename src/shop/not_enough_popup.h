// The popup over a shop tab when the coins do not cover a price: get coins, or cancel.
#pragma once

#include "app/screen.h"

namespace game {

class NotEnough_Popup : public Screen {
public:
    /// Does nothing if `tab` already has one, or if the shop is being left.
    static void openOver(Node& tab);
    NotEnough_Popup();

private:
    void OKAction();
    void CancelAction();
    void foldAway(Button& pressed, std::function<void()> then);
    void CoinShop_Screen();
    void Remove_Self();

    Menu& DimMenu = addDim(*this, "Black_BG.png", 255);
    Sprite& PopupBg = add<Sprite>("NI_Popup.png", Vec2{387, 512});
    Menu& ButtonMenu = add<Menu>();
    Button& BuyCoinItem = ButtonMenu.addItem("NI_BuyCoinBtn.png", {270, 340}, [this] { OKAction(); });
    Button& CancelItem = ButtonMenu.addItem("NI_Cancel.png", {505, 340}, [this] { CancelAction(); });
};

} // namespace game

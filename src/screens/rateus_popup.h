// The scene that asks for a rating in the store. It remembers nothing, and so asks again on its next turn.
#pragma once

#include "app/run_state.h"
#include "app/screen.h"
#include "app/sliding_popup.h"

namespace game {

class Rateus_Popup : public Screen {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<Rateus_Popup>()); }

private:
    void CallNow();
    void NowRate();
    void CallNotNow();
    void LaterMethod();

    Menu& DimMenu = addDim(*this, "LF_BG.png", 255);
    SlidingPopup& PopupLayer = SlidingPopup::addTo(*this, Scale_XY);
    Sprite& PopupBg = PopupLayer.add<Sprite>("Rate_Popup.png", Vec2{387, 485});
    Menu& ButtonMenu = PopupLayer.add<Menu>();
    Button& RateNowItem = ButtonMenu.addItem("Rate_NowBtn.png", {485, 340}, [this] { CallNow(); });
    Button& RateLaterItem = ButtonMenu.addItem("Rate_Later.png", {290, 340}, [this] { CallNotNow(); });
};

} // namespace game

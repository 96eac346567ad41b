// The daily prize wheel. Its prize is that of the segment whose body the pointer touched last.
#pragma once

#include "app/coin_counter.h"
#include "app/screen.h"
#include "app/video_wait.h"
#include "shop/spin_popup.h"

namespace game {

class Spin_Screen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<Spin_Screen>()); }
    Spin_Screen();

    void contactBegan(Node& a, Node& b) override;

private:
    void buildBodies();
    void onTouchBegan() override;
    void onTouchEnded() override;
    void spin();
    void GiftOpen();
    void OpenPopup();
    void tapPopup();
    void watchVideo();
    void grantVideoBonus();
    void Home_Screen();

    Sprite& Bg = addBackground(*this, "Shop_BG.png");
    Sprite& BackBtn = add<Sprite>("SS_Back.png", Vec2{60, 1103});
    Sprite& Rays = add<Sprite>("Spin_Rays.png", Vec2{386, 553});
    Sprite& SpinTitle = add<Sprite>("Spin_SpinText.png", Vec2{392, 887});
    // Takes its position from Rays, so Rays must stay declared above it: members are initialised
    // in the order of declaration.
    Sprite& Wheel = add<Sprite>("Main_Spin.png", Rays.position);
    Sprite& Indicator = add<Sprite>("Spin_Indicator.png", Vec2{383, 815});
    Label& TapLbl = add<Label>("Tap to Spin", fiery(bold(CounterFont, 120)), Vec2{384, 223});
    CoinCounter& Counter = add<CoinCounter>();
    // Set in the constructor; the node tree owns what it points to.
    VideoWait* Video = nullptr;
    // Null until OpenPopup. Once set, it sends finished touches to the popup and stops BackBtn
    // from leaving.
    SpinPopup* popup_ = nullptr;

    // Set by spin and not cleared again, so one screen gives one spin.
    bool IsSpun = false;
    int lastSegment_ = 0; ///< 0 until a contact is reported.
};

} // namespace game

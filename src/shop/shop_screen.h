// The shop: a coin counter and three tab buttons around the one tab that is open. The tabs do the selling.
#pragma once

#include "app/coin_counter.h"
#include "app/run_state.h"
#include "app/save_notice.h"
#include "app/screen.h"

namespace game {

class ShopScreen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<ShopScreen>()); }
    ShopScreen();

private:
    void onTouchEnded() override;
    void switchTab(ShopTab tab);
    void openTab();
    Node*& selectedTab();
    void ReplaceBack();

    Sprite& Bg = addBackground(*this, "Shop_BG.png");
    Sprite& BackBtn = add<Sprite>("Shop_Back.png", Vec2{54, 1100});
    Sprite& Panel = add<Sprite>("SS_Part_2.png", Vec2{384, 38});
    Sprite& CommetTab = add<Sprite>("SS_CommetBtn1.png", Vec2{167, 177});
    Sprite& ItemTab = add<Sprite>("SS_ItemBtn_1.png", Vec2{390, 177});
    Sprite& CoinTab = add<Sprite>("SS_CoinBtn1.png", Vec2{610, 177});
    Sprite& TabRays = add<Sprite>("SS_Rays.png");
    CoinCounter& Counter = add<CoinCounter>();
    // The foot of the tab's dock holds its caption.
    SaveLineAtTop& SaveLine = add<SaveLineAtTop>();
    // The comet, item and coin tab's layer. Only the one that `WhichSelected` names is alive.
    Node* CS = nullptr;
    Node* IS = nullptr;
    Node* COS = nullptr;
};

} // namespace game

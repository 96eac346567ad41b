/*
 * Keeps one tab layer open and swaps it when another tab is tapped. The shared WhichSelected
 * steers this: selectedTab turns it into the matching pointer, and openTab into the layer, rays,
 * panel and button pictures. It is set outside this screen too, which decides the tab a new shop
 * opens on.
 */
#include "shop/shop_screen.h"

#include "app/navigation.h"
#include "shop/coin_shop.h"
#include "shop/comet_shop.h"
#include "shop/item_shop.h"

namespace game {

ShopScreen::ShopScreen() {
    Panel.scale.y = 1.5f;
    TabRays.run(repeatForever(rotateBy(15, 720)));
    openTab();
    applyTallLayout(*this);
}

void ShopScreen::onTouchEnded() {
    if (isHit(BackBtn)) {
        Tap_Sound();
        pressToLeave(BackBtn, [this] { ReplaceBack(); });
    } else if (isHit(CommetTab)) {
        switchTab(CommetsTab);
    } else if (isHit(ItemTab)) {
        switchTab(ItemsTab);
    } else if (isHit(CoinTab)) {
        switchTab(CoinsTab);
    } else if (isHit(Counter.CoinPlusBtn)) {
        Counter.CoinPlusBtn.run(pulse());
        switchTab(CoinsTab);
    }
}

void ShopScreen::switchTab(ShopTab tab) {
    Tap_Sound();
    // This has to come before WhichSelected changes, since selectedTab finds the old layer's
    // pointer through it. The pointer is cleared before the layer is removed, so it is not left
    // dangling.
    std::exchange(selectedTab(), nullptr)->removeFromParent();
    WhichSelected = tab;
    openTab();
}

// Returns the pointer itself by reference, so that openTab can fill it and switchTab can clear it.
Node*& ShopScreen::selectedTab() {
    if (WhichSelected == CommetsTab) {
        return CS;
    }
    return WhichSelected == ItemsTab ? IS : COS;
}

void ShopScreen::openTab() {
    const auto open = [this](std::unique_ptr<Node> tab, const Sprite& button, std::string_view panel) {
        constexpr int TabDepth = 100;
        selectedTab() = &adopt(std::move(tab), TabDepth);
        TabRays.position = button.position;
        Panel.setPicture(panel);
    };
    switch (WhichSelected) {
    case CommetsTab:
        open(CometShop::create(), CommetTab, "SS_Part_2.png");
        break;
    case ItemsTab:
        open(ItemShop::create(), ItemTab, "SS_Part_3.png");
        break;
    case CoinsTab:
        open(CoinShop::create(), CoinTab, "SS_Part_4.png");
        break;
    }
    CommetTab.setPicture(WhichSelected == CommetsTab ? "SS_CommetBtn2.png" : "SS_CommetBtn1.png");
    ItemTab.setPicture(WhichSelected == ItemsTab ? "SS_ItemBtn_2.png" : "SS_ItemBtn_1.png");
    CoinTab.setPicture(WhichSelected == CoinsTab ? "SS_CoinBtn2.png" : "SS_CoinBtn1.png");
}

void ShopScreen::ReplaceBack() {
    // The flag is cleared as it is read, so setting it once sends one departure to the level grid.
    if (std::exchange(isLS, false)) {
        openLevelGrid(Transition::Fade);
    } else {
        goBack();
    }
}

} // namespace game

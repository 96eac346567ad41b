/*
 * Unfolds the popup's parts from zero size and folds them away again before acting on a button.
 * Both handlers go through foldAway, which hangs the follow-up on the end of BuyCoinItem's fold:
 * opening the shop on its coins tab, or removing the popup.
 */
#include "shop/not_enough_popup.h"

#include "app/navigation.h"
#include "app/run_state.h"

#include <algorithm>

namespace game {

void NotEnough_Popup::openOver(Node& tab) {
    constexpr int Depth = 10000;
    const auto isPopup = [](const auto& child) {
        return dynamic_cast<NotEnough_Popup*>(child.get()) != nullptr;
    };
    // Opened in a shop that is being left, it would switch input off for the level beneath, for good.
    if (director().acceptsInput() && std::ranges::none_of(tab.children(), isPopup)) {
        tab.adopt(std::make_unique<NotEnough_Popup>(), Depth);
    }
}

NotEnough_Popup::NotEnough_Popup() {
    for (Node* part : std::initializer_list<Node*>{&DimMenu, &PopupBg}) {
        part->scale = {0, 0};
        part->run(unfold(0.2f, 0.3f, 0.2f));
    }
    for (Button* item : {&BuyCoinItem, &CancelItem}) {
        item->scale = {0, 0};
        item->run(unfold(0.6f, 0.1f, 0.1f));
    }
}

void NotEnough_Popup::OKAction() {
    director().lockUntilSceneChanges();
    // openShop takes no tab. The new shop screen reads WhichSelected while it is being built, so
    // the tab must be chosen before then.
    WhichSelected = CoinsTab;
    foldAway(BuyCoinItem, [this] { CoinShop_Screen(); });
}

void NotEnough_Popup::CancelAction() {
    foldAway(CancelItem, [this] { Remove_Self(); });
}

void NotEnough_Popup::foldAway(Button& pressed, std::function<void()> then) {
    constexpr float Wait = 0.3f;
    // Disabled before the folds begin, so a second tap cannot start another follow-up.
    ButtonMenu.disable();
    Tap_Sound();
    pressed.run(pulse());
    PopupBg.run(fold(Wait, 0.3f, 0.2f));
    CancelItem.run(fold(Wait, 0.1f, 0.1f));
    BuyCoinItem.run(sequence(fold(Wait, 0.1f, 0.1f), call(std::move(then))));
}

void NotEnough_Popup::CoinShop_Screen() {
    openShop(Transition::Cut);
}

void NotEnough_Popup::Remove_Self() {
    removeFromParent();
}

} // namespace game

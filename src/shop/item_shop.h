// The shop's item tab: the four items for coins, and two packs from the store.
#pragma once

#include "app/screen.h"

namespace game {

class ItemShop : public Screen {
public:
    static std::unique_ptr<ItemShop> create() { return std::make_unique<ItemShop>(); }
    ItemShop();

private:
    Button& addButton(int number);
    void onButtonClick(Button& button);
    void OpenEnoughScreen();

    ScrollView& Scroll = add<ScrollView>(Vec2{0, 295}, Vec2{768, 700});
};

} // namespace game

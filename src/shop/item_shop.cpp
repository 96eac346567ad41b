/*
 * Builds a column of buttons from Offers and sells what they stand for. A button's tag, less one,
 * is the index of its entry. Entries with an item are paid in coins and booked in the profile at
 * once; the others are handed to the store.
 */
#include "shop/item_shop.h"

#include "app/obj_class.h"
#include "app/profile.h"
#include "shop/not_enough_popup.h"

#include <array>

namespace game {
namespace {

/// The room beside the coin on a button.
constexpr float PriceWidth = 62;

/// Either one item for coins or a product of the store.
struct Offer {
    // Names the count that a purchase raises. Null marks a store product, whose price here is not
    // used.
    const ProfileNumber* item = nullptr;
    int price = 0;
    std::string_view product;
};

constexpr std::array Offers{
    Offer{&Shields, 100},     Offer{&CommetSkips, 200}, Offer{&Ghosts, 200},
    Offer{&LevelSkips, 3000}, Offer{.product = "hot1"}, Offer{.product = "hot2"},
};

} // namespace

ItemShop::ItemShop() {
    Scroll.showScrollBar();
    for (int index = 0; index < std::ssize(Offers); ++index) {
        Button& button = addButton(index + 1);
        const float height = button.size.y;
        // Needs the height of a real button, so it waits for the first one.
        if (index == 0) {
            Scroll.setContentSize({768, 100 + 7 * height});
        }
        // The buttons arrive from the left, one after the other.
        const auto row = static_cast<float>(index);
        // With buttons 100 high, the first lies at 720, the next at 580 and the sixth at 20.
        button.position = {-500, 8 * height - 80 - row * (height + 40)};
        // The first button waits 0.1 s, the sixth 1.1 s. The goal takes its y from the position,
        // which must be set before.
        button.run(sequence(delay(0.1f + 0.2f * row), moveTo(0.3f, {WindowCentre.x, button.position.y})));
    }
}

Button& ItemShop::addButton(int number) {
    auto& ItemBtn = Scroll.content().add<Button>(numbered("ItemShop_", number));
    ItemBtn.setPictures(numbered("ItemShop_", number), numbered("ItemShop_Glow_", number));
    ItemBtn.tag = number;
    ItemBtn.onClick = [this, &ItemBtn] { onButtonClick(ItemBtn); };
    if (const Offer& offer = Offers.at(number - 1); offer.item != nullptr) {
        ItemBtn.add<Label>(std::to_string(offer.price), regular(PlainFont, 30), ItemBtn.size - Vec2{45, 85})
            .shrinkToFit(PriceWidth);
    }
    return ItemBtn;
}

void ItemShop::onButtonClick(Button& button) {
    const Offer& offer = Offers.at(clickedNumber(button) - 1);
    Tap_Sound();
    button.run(pulse());
    // Has to be tested first: a store product has price 0, would pass the coin test and reach the
    // line that dereferences `item`.
    if (offer.item == nullptr) {
        ObjClass::purchases().purchase(offer.product);
    } else if (TotalCoin < offer.price) {
        OpenEnoughScreen();
    } else {
        // Goods and payment share one save. With 250 coins, a shield at 100 leaves 150.
        ProfileChange().add(*offer.item, 1).add(Coins, -offer.price).save();
    }
}

void ItemShop::OpenEnoughScreen() {
    NotEnough_Popup::openOver(*this);
}

} // namespace game

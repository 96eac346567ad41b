// The shop's comet tab: ten skins to buy with coins and to equip.
#pragma once

#include "app/screen.h"

#include <vector>

namespace game {

class CometShop : public Screen {
public:
    static std::unique_ptr<CometShop> create() { return std::make_unique<CometShop>(); }
    CometShop();

private:
    /// The parts of one skin's button that change.
    struct Tile {
        Button& CommetBtn; ///< Its tag is the skin's number.
        Sprite& LockIcon;
        Sprite& PriceCoin;
        Label& PriceLbl; ///< Its tag is the price.
        Sprite& SelectBall;
    };

    Tile addTile(int skin);
    void arrangeTiles();
    void UpdateMethod();
    void ChangeSelection();
    void onButtonClick(Button& button);
    void OpenEnoughScreen();

    Node& Container = add<Node>();
    ScrollView& Scroll = Container.add<ScrollView>(Vec2{96, 285}, Vec2{768, 700});
    std::vector<Tile> tiles_;
};

} // namespace game

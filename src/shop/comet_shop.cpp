/*
 * Builds a tile for each skin, and lets one tap both buy and equip. What is owned or equipped is
 * read from the profile and not kept in the tiles. UpdateMethod checks ownership ten times a
 * second, while ChangeSelection moves the equipped look when a press ends.
 */
#include "shop/comet_shop.h"

#include "app/profile.h"
#include "shop/not_enough_popup.h"

#include <array>

namespace game {
namespace {

// Indexed by skin - 1, so skin 2 costs 1000. If SkinCount grows without a new price here, the
// missing entry becomes 0 and that skin is free.
constexpr std::array<int, SkinCount> Prices{0, 1000, 1500, 2000, 2500, 3000, 4500, 5000, 5500, 6000};

/// The room beside the coin on a tile.
constexpr float PriceWidth = 66;

constexpr std::string_view TilePicture = "Comet_Shop_Btn_1.png";
constexpr std::string_view EquippedTilePicture = "Comet_Shop_Btn_2.png";
constexpr std::string_view CommetSquare = "Comet_Shop_Square.png";
constexpr std::string_view ForSaleMark = "Commet_Shop_Coin.png";

/// The small comet that circles on the equipped skin's tile.
Sprite& addSelectBall(Node& tile, std::string_view picture) {
    const Vec2 middle = tile.size / 2;
    auto& ball = tile.add<Sprite>(picture, middle + Vec2{5, 75});
    ball.scale = {0.6f, 0.6f};
    // Four moves of a second each: left, bottom, right, top. A lap ends at 80 above the middle but
    // the ball is placed at 75, so only the first lap starts 5 lower.
    ball.run(repeatForever(sequence(moveTo(1, middle + Vec2{-65, 10}), moveTo(1, middle + Vec2{5, -50}),
                                    moveTo(1, middle + Vec2{65, 10}), moveTo(1, middle + Vec2{5, 80}))));
    return ball;
}

} // namespace

CometShop::CometShop() {
    Container.position.x = -600;
    // Scroll is a child of Container, so the whole list slides in from the left as one.
    Container.run(slideTo(0, 0.5f, {0, 0}));
    for (int skin = 1; skin <= SkinCount; ++skin) {
        // Stored in the order of the skins, so skin n is at index n - 1; onButtonClick relies on
        // this.
        tiles_.push_back(addTile(skin));
    }
    arrangeTiles();
    ChangeSelection();
    // Called once directly, so that the marks and prices are right before the timer's first round.
    UpdateMethod();
    scheduleEvery(&CometShop::UpdateMethod, 0.1f);
}

CometShop::Tile CometShop::addTile(int skin) {
    auto& button = Scroll.content().add<Button>(TilePicture);
    button.tag = skin;
    button.onClick = [this, &button] { onButtonClick(button); };

    const Vec2 middle = button.size / 2;
    const std::string CommetPic = numbered("Comet_Shop_CometBall_", skin);
    const int price = Prices.at(skin - 1);
    button.add<Sprite>(CommetPic, middle + Vec2{5, 10});
    button.add<Sprite>(CommetSquare, middle);
    // Braced initialisers run from top to bottom, so their order here is also the order in which
    // the parts are added to the button.
    const Tile tile{
        .CommetBtn = button,
        .LockIcon = button.add<Sprite>(ForSaleMark, middle),
        .PriceCoin = button.add<Sprite>("Comet_Shop_Coin.png", middle),
        .PriceLbl =
            button.add<Label>(std::to_string(price), fiery(bold(PlainFont, 30)), button.size - Vec2{45, 195}),
        .SelectBall = addSelectBall(button, CommetPic),
    };
    // Keeps the price as a number, so that a click need not read it back from the text.
    tile.PriceLbl.tag = price;
    tile.PriceLbl.shrinkToFit(PriceWidth);
    return tile;
}

void CometShop::arrangeTiles() {
    constexpr int Columns = 3;
    constexpr float RowCount = 5;
    const Vec2 tileSize = tiles_.front().CommetBtn.size;
    Scroll.setContentSize({820, RowCount * (tileSize.y + 10)});

    const Vec2 first{tileSize.x / 2, Scroll.content().size.y - 100};
    for (const Tile& tile : tiles_) {
        // The last skin is alone in its row, and takes the middle.
        const int skin = tile.CommetBtn.tag;
        // Skins 1 to 9 take places 0 to 8. Skin 10 takes place 10, the middle of the fourth row,
        // and place 9 stays empty.
        const int place = skin == SkinCount ? skin : skin - 1;
        tile.CommetBtn.position = gridPlace(place, Columns, first, tileSize + Vec2{50, 80});
    }
}

void CometShop::UpdateMethod() {
    for (const Tile& tile : tiles_) {
        const bool isOwned = ownsSkin(tile.CommetBtn.tag);
        tile.LockIcon.setPicture(isOwned ? "Commet_Shop_Right.png" : ForSaleMark);
        tile.PriceCoin.visible = tile.PriceLbl.visible = !isOwned;
    }
}

void CometShop::ChangeSelection() {
    for (const Tile& tile : tiles_) {
        const bool isEquipped = tile.CommetBtn.tag == SelectedBall;
        tile.SelectBall.visible = isEquipped;
        tile.CommetBtn.setPictures(isEquipped ? EquippedTilePicture : TilePicture, TilePicture);
    }
}

void CometShop::onButtonClick(Button& button) {
    const int skin = clickedNumber(button);
    // An owned skin costs 0, so the same path below equips it without charge.
    const int price = ownsSkin(skin) ? 0 : tiles_.at(skin - 1).PriceLbl.tag;
    Tap_Sound();
    if (TotalCoin < price) {
        press(button, [this] { OpenEnoughScreen(); });
        return;
    }
    // Payment, unlocking and equipping go into one change with a single save. With 2500 coins,
    // skin 3 at 1500 leaves 1000.
    ProfileChange().add(Coins, -price).unlockSkin(skin).set(Skin, skin).save();
    // Reads SelectedBall, so it has to come after the change above.
    press(button, [this] { ChangeSelection(); });
}

void CometShop::OpenEnoughScreen() {
    NotEnough_Popup::openOver(*this);
}

} // namespace game

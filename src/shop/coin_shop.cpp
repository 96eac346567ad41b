/*
 * Lays out one tile for each entry of Offers and lets them unfold. A tap is traced back to its
 * entry by the tile's place in CoinTile, so the two must keep the same order. The entry without a
 * product starts the video, the others a purchase.
 */
#include "shop/coin_shop.h"

#include "app/obj_class.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct Offer {
    Vec2 position;
    std::string_view product; ///< Empty for the video.
};

constexpr std::array Offers{
    Offer{{185, 790}},
    Offer{{400, 790}, "coin_package"},
    Offer{{620, 790}, "coin_package2"},
    Offer{{290, 490}, "coin_package3"},
    Offer{{510, 490}, "coin_package4"},
};

} // namespace

CoinShop::CoinShop() {
    for (const Offer& offer : Offers) {
        // Read before the tile is stored, so the first one gets number 1.
        const int number = static_cast<int>(CoinTile.size()) + 1;
        auto& tile = add<Sprite>(numbered("CoinShop_Coin_", number), offer.position);
        tile.scale = {0, 0};
        tile.run(unfold(0, 0.3f, 0.3f));
        CoinTile.push_back(&tile);
    }
    Video = &add<VideoWait>("Black_BG.png.png", grantVideoCoins);
}

void CoinShop::onTouchEnded() {
    const auto hit = std::ranges::find_if(CoinTile, [this](const Sprite* tile) { return isHit(*tile); });
    if (hit == CoinTile.end()) {
        return;
    }
    Tap_Sound();
    (*hit)->run(pulse());
    // The second tile is at index 1 and so buys "coin_package".
    if (const std::string_view product = Offers.at(hit - CoinTile.begin()).product; product.empty()) {
        Video->Replace_Video();
    } else {
        ObjClass::purchases().purchase(product);
    }
}

} // namespace game

// What a segment of the daily wheel pays, and the pictures that show it.
#pragma once

#include <string_view>

namespace game {

struct Prize {
    enum Kind { CoinPrize = 1, CommetSkipPrize, GhostPrize, ShieldPrize };

    Kind PrizeType = CoinPrize;
    int PrizeCoins = 0;

    std::string_view picture() const;
    /// The picture of the button that offers more of it for a video.
    std::string_view doublePicture() const;
    void book() const;
    /// The video pays one more item, or twice the coins.
    void bookVideoBonus() const;
};

} // namespace game

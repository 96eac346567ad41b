// What a segment of the daily wheel pays, and the pictures and words that show it.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct Prize {
    enum Kind { CoinPrize = 1, CommetSkipPrize, GhostPrize, ShieldPrize };

    Kind PrizeType = CoinPrize;
    int PrizeCoins = 0;

    std::string_view picture() const;
    /// The picture of the button that offers more of it for a video.
    std::string_view doublePicture() const;
    /// What the spin gives in all, with the video's bonus or without: "150", "2 shields".
    std::string wording(bool withVideoBonus) const;
    void book() const;
    /// The video pays one more item, or twice the coins.
    void bookVideoBonus() const;

private:
    /// The coins, or the number of items, that the spin gives in all.
    int amount(bool withVideoBonus) const;
};

} // namespace game

/*
 * Turns a prize into the pictures, words and profile changes of its kind, which kindOf finds in
 * one table. A prize is booked in two parts: book adds the plain amount and bookVideoBonus the
 * difference that a video makes, so together they equal the amount that wording(true) shows.
 */
#include "shop/prize.h"

#include "app/profile.h"

#include <array>

namespace game {
namespace {

/// What a video adds to the prize: twice its coins, or one item.
constexpr int VideoCoinFactor = 2;
constexpr int VideoItems = 1;

struct PrizeKind {
    const ProfileNumber& count;
    std::string_view picture;
    std::string_view doublePicture;
    std::string_view one; ///< Empty for coins, whose amount alone is shown.
    std::string_view many;
};

const PrizeKind& kindOf(const Prize& prize) {
    static constexpr std::array Kinds{
        PrizeKind{Coins, "SPin_COin.png", "2X_Coin.png", "", ""},
        PrizeKind{CommetSkips, "Spin_SkipComet.png", "2X_Skip.png", "comet skip", "comet skips"},
        PrizeKind{Ghosts, "Spin_Ghost_Big.png", "2X_Ghost.png", "ghost comet", "ghost comets"},
        PrizeKind{Shields, "Spin_Shadow_Big.png", "2X_ShadowBall.png", "shield", "shields"},
    };
    // The enum starts at 1 and the table at 0: GhostPrize is 3 and finds entry 2. The entries must
    // keep the enum's order, and a number outside 1 to 4 makes at() throw.
    return Kinds.at(prize.PrizeType - 1);
}

} // namespace

std::string_view Prize::picture() const {
    return kindOf(*this).picture;
}

std::string_view Prize::doublePicture() const {
    return kindOf(*this).doublePicture;
}

std::string Prize::wording(bool withVideoBonus) const {
    const PrizeKind& kind = kindOf(*this);
    const int count = amount(withVideoBonus);
    if (kind.one.empty()) {
        return std::to_string(count);
    }
    return std::to_string(count) + " " + std::string(count == 1 ? kind.one : kind.many);
}

int Prize::amount(bool withVideoBonus) const {
    if (PrizeType == CoinPrize) {
        // The factor comes on top of the spin's own coins: 150 become (1 + 2) * 150 = 450.
        return withVideoBonus ? (1 + VideoCoinFactor) * PrizeCoins : PrizeCoins;
    }
    return withVideoBonus ? 1 + VideoItems : 1;
}

void Prize::book() const {
    ProfileChange().add(kindOf(*this).count, amount(false)).save();
}

void Prize::bookVideoBonus() const {
    ProfileChange().add(kindOf(*this).count, amount(true) - amount(false)).save();
}

} // namespace game

#include "shop/prize.h"

#include "app/profile.h"

#include <array>

namespace game {
namespace {

struct PrizeKind {
    const ProfileNumber& count;
    std::string_view picture;
    std::string_view doublePicture;
};

const PrizeKind& kindOf(const Prize& prize) {
    static constexpr std::array Kinds{
        PrizeKind{Coins, "SPin_COin.png", "2X_Coin.png"},
        PrizeKind{CommetSkips, "Spin_SkipComet.png", "2X_Skip.png"},
        PrizeKind{Ghosts, "Spin_Ghost_Big.png", "2X_Ghost.png"},
        PrizeKind{Shields, "Spin_Shadow_Big.png", "2X_ShadowBall.png"},
    };
    return Kinds.at(prize.PrizeType - 1);
}

void credit(const Prize& prize, int coins) {
    ProfileChange().add(kindOf(prize).count, prize.PrizeType == Prize::CoinPrize ? coins : 1).save();
}

} // namespace

std::string_view Prize::picture() const {
    return kindOf(*this).picture;
}

std::string_view Prize::doublePicture() const {
    return kindOf(*this).doublePicture;
}

void Prize::book() const {
    credit(*this, PrizeCoins);
}

void Prize::bookVideoBonus() const {
    credit(*this, 2 * PrizeCoins);
}

} // namespace game

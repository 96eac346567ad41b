// Buying and equipping comet skins.
#include "reward_seeker.h"

#include "app/layout.h"

#include <array>

namespace rewards {
namespace {

using game::numbered;
using testing::Contains;

std::string tile(int skin) {
    return numbered("Comet_Shop_CometBall_", skin);
}

struct SkinBuyer : RewardSeeker {
    explicit SkinBuyer(int coins) : RewardSeeker({{"TotalCoin", coins}}) { goToShop(); }

    void choose(int skin) {
        // Tiles 1 to 6 can be tapped as the tab opens; from skin 7 on the list must be dragged
        // first, or the tap would not find its tile.
        constexpr int LastInFirstRows = 6;
        if (skin > LastInFirstRows) {
            scrollDown();
        }
        tap(tile(skin));
        wait(1.5f);
    }
    bool owns(int skin) const { return stored(numbered("CommetUnLock", skin, "")) == 1; }
    /// The equipped skin's tile is lit, and a second, small comet circles on it.
    void expectEquipped(int skin) const {
        EXPECT_EQ(stored("SelectedBall"), skin);
        // The circling comet is drawn with the same picture as the tile, so an equipped skin
        // counts two and another skin's tile only one.
        EXPECT_THAT(seen(), Contains(tile(skin)).Times(2));
        // A single lit button also proves that the skin worn before has lost its light.
        EXPECT_THAT(seen(), Contains("Comet_Shop_Btn_2.png").Times(1));
    }
};

constexpr std::array<std::pair<int, int>, 9> Prices{
    {{2, 1000}, {3, 1500}, {4, 2000}, {5, 2500}, {6, 3000}, {7, 4500}, {8, 5000}, {9, 5500}, {10, 6000}}};

TEST(CometTab, ItsPriceBuysAndEquipsASkinInOneSave) {
    for (const auto& [skin, price] : Prices) {
        SCOPED_TRACE(tile(skin));
        SkinBuyer player(price);
        // Read after the trip to the shop, so that only saves made by the purchase count. Coins,
        // ownership and selection must all go into that one save.
        const int savesBefore = player.profileFile.saveCount;
        player.choose(skin);
        EXPECT_EQ(player.profileFile.saveCount, savesBefore + 1);
        EXPECT_EQ(player.coins(), 0);
        EXPECT_TRUE(player.owns(skin));
        player.expectEquipped(skin);
        EXPECT_FALSE(player.sees(std::to_string(price))) << "neither as the price nor on the counter";
    }
}

TEST(CometTab, OneCoinLessBuysNothing) {
    for (const auto& [skin, price] : Prices) {
        SCOPED_TRACE(tile(skin));
        SkinBuyer player(price - 1);
        // The whole text is compared, not just the coins, so a change to ownership or selection
        // would be noticed as well. For skin 2 the player holds 999 of the 1000 coins.
        const std::string before = player.profileFile.text;
        player.choose(skin);
        EXPECT_TRUE(player.seesAtOnce({"NI_Popup.png", std::to_string(price)}));
        EXPECT_EQ(player.profileFile.text, before);
    }
}

TEST(CometTab, ASkinIsPaidForOnceAndTheEquippedOneFliesInTheLevels) {
    SkinBuyer player(5000);
    // This tap and the one inside `choose` hit the tile in the same tick; the pair must count as
    // one purchase.
    player.tap(tile(3));
    player.choose(3);
    EXPECT_THAT(player.seen(), Contains("Commet_Shop_Right.png").Times(2));
    player.choose(1);
    player.expectEquipped(1);
    player.choose(3);
    player.expectEquipped(3);
    // Skin 3 costs 1500, and 5000 - 1500 = 3500. The double tap, the change to skin 1 and the
    // return to skin 3 have therefore cost nothing more.
    EXPECT_EQ(player.coins(), 3500);

    player.tap("Shop_Back.png");
    // Leaving the shop takes time, but no wait is needed here, since `goToFirstLevel` itself waits
    // for the level grid.
    player.goToFirstLevel();
    player.wait(1);
    EXPECT_TRUE(player.sees("Commet_3.png"));
    EXPECT_FALSE(player.sees("Commet_1.png"));
}

TEST(CometTab, ADragThatStartsOnATileBuysNothing) {
    // Skin 5 costs 2500, so the player could afford it. Only the drag explains why the balance
    // stays at 5000.
    SkinBuyer player(5000);
    const Vec2 start = player.centreOf(tile(5));
    player.drag(start, start + Vec2{0, 40});
    player.wait(1);
    EXPECT_EQ(player.coins(), 5000);
}

TEST(CometTab, QuickTapsOnSkinsTooDearOpenOnePopup) {
    SkinBuyer player(0);
    // With two ticks between them, the later taps come while the first tile's press of
    // `PressTicks` is still running. The repeated 2 tries the same tile, the 3 a different one.
    for (const int skin : {2, 2, 3}) {
        player.tap(tile(skin));
        player.tick(2);
    }
    player.wait(2);
    EXPECT_THAT(player.seen(), Contains("NI_Popup.png").Times(1));
}

} // namespace
} // namespace rewards

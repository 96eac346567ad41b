// Buying items and item packs, and the popup for a price that the coins do not cover.
#include "reward_seeker.h"

#include <array>

namespace rewards {
namespace {

using testing::IsEmpty;

constexpr std::string_view Popup = "NI_Popup.png";
constexpr std::string_view BuyCoins = "NI_BuyCoinBtn.png";
constexpr std::string_view Cancel = "NI_Cancel.png";

struct ItemBuyer : RewardSeeker {
    explicit ItemBuyer(int coins) : RewardSeeker({{"TotalCoin", coins}}) {
        goToShop();
        openTab("SS_ItemBtn_1.png");
    }
};

struct Item {
    std::string_view button;
    const char* key;
    int price;
};

// The prices are repeated here on purpose as expected values: each test sets the player's coins
// from them, to the exact price or to one less.
constexpr std::array Items{
    Item{"ItemShop_1.png", "ShadowBallCNT", 100},
    Item{"ItemShop_2.png", "SkipCommetCNT", 200},
    Item{"ItemShop_3.png", "GhostCommetCNT", 200},
    Item{"ItemShop_4.png", "SkipLevelCNT", 3000},
};

TEST(ItemTab, ItsPriceBuysAnItemInOneSave) {
    for (const Item& item : Items) {
        SCOPED_TRACE(item.key);
        ItemBuyer player(item.price);
        const int savesBefore = player.profileFile.saveCount;
        player.tap(item.button);
        player.tick();
        // Taking the coins and adding the item must share one save; a save for each would make the
        // count rise by two.
        EXPECT_EQ(player.profileFile.saveCount, savesBefore + 1);
        EXPECT_EQ(player.gains(), (Numbers{{"TotalCoin", -item.price}, {item.key, 1}}));
        // The counter falls to 0 while the price stays on the item, which can be bought again,
        // unlike a comet skin, whose price disappears with the purchase.
        EXPECT_TRUE(player.seesAtOnce({"0", std::to_string(item.price)}));
    }
}

TEST(ItemTab, OneCoinLessOpensOnePopupHoweverOftenItIsTapped) {
    for (const Item& item : Items) {
        SCOPED_TRACE(item.key);
        ItemBuyer player(item.price - 1);
        player.tap(item.button);
        // A second tap in the same tick, which must neither stack a second popup nor buy anything.
        player.tap(item.button);
        player.wait(1);
        EXPECT_THAT(player.seen(), testing::Contains(Popup).Times(1));
        EXPECT_THAT(player.gains(), IsEmpty());
    }
}

TEST(ItemTab, ThePacksComeFromTheStoreAndCostNoCoins) {
    for (const auto& [button, count] : {std::pair{"ItemShop_5.png", 5}, {"ItemShop_6.png", 12}}) {
        SCOPED_TRACE(button);
        // With no coins at all, a pack that was charged in coins could not be had. `gains` leaves
        // out what has not changed, so the missing TotalCoin below means that the balance stayed
        // at 0.
        ItemBuyer player(0);
        player.scrollDown();
        player.tap(button);
        player.tap("Offline_Buy.png");
        player.tick();
        EXPECT_EQ(player.gains(),
                  (Numbers{{"ShadowBallCNT", count}, {"SkipCommetCNT", count}, {"GhostCommetCNT", count}}));
    }
}

struct NotEnoughPopup : testing::Test {
    NotEnoughPopup() {
        // This item costs 3000 and the player has 150, so the tap opens the popup that every test
        // of the fixture starts from.
        player.tap("ItemShop_4.png");
        player.waitForInput();
    }

    // Taps `first`, then both buttons of the popup, three ticks apart. The taps fall at ticks 0, 3
    // and 6, all within the 12 ticks of the first press, so only one of them may sound and take
    // effect. One of the two later taps repeats `first`, which covers a double tap as well.
    void tapInHaste(std::string_view first) {
        const int soundsBefore = player.tapSounds();
        for (const std::string_view button : {first, BuyCoins, Cancel}) {
            player.tap(button);
            player.tick(3);
        }
        EXPECT_EQ(player.tapSounds(), soundsBefore + 1);
        // Gives the accepted press time to finish, so that callers can check straight away where
        // it led.
        player.wait(0.4f);
    }

    // 150 coins are too few for the item at 3000 but enough for the one at 100. A tap that slipped
    // through the popup to `ItemShop_1.png` would therefore buy it and show up in the gains.
    ItemBuyer player{150};
};

TEST_F(NotEnoughPopup, CoversTheShopUntilItIsCancelled) {
    // One tap would buy, one would change the tab and one would leave. The purchase at the end of
    // this test works without opening a tab, so the shop has stayed where it was.
    for (const char* beneath : {"ItemShop_1.png", "SS_CoinBtn1.png", "Shop_Back.png"}) {
        player.tap(beneath);
    }
    player.wait(1);
    EXPECT_THAT(player.gains(), IsEmpty());

    tapInHaste(Cancel);
    EXPECT_FALSE(player.seesAnyOf({Popup, "Black_BG.png"}));
    player.tap("ItemShop_1.png");
    // 150 - 100 = 50: once the popup is gone, the same tap that did nothing beneath it buys the
    // item.
    EXPECT_EQ(player.coins(), 50);
}

TEST_F(NotEnoughPopup, BuyCoinsCutsToTheCoinTabWhoseBackStillLeadsToTheLevelGrid) {
    tapInHaste(BuyCoins);
    // This picture is the button of the coin tab while that tab is open.
    EXPECT_TRUE(player.sees("SS_CoinBtn2.png"));
    EXPECT_FALSE(player.sees(Popup));
    player.tapWhenReady("Shop_Back.png");
    player.wait(1);
    EXPECT_TRUE(player.isOnLevelGrid());
}

} // namespace
} // namespace rewards

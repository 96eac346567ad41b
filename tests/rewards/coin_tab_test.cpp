// Getting coins for a video or from the store.
#include "reward_seeker.h"

namespace rewards {
namespace {

constexpr std::string_view VideoTile = "CoinShop_Coin_1.png";

struct CoinBuyer : RewardSeeker {
    explicit CoinBuyer(const Numbers& changes = {}) : RewardSeeker(changes) {
        goToShop();
        openTab("SS_CoinBtn1.png");
    }
};

TEST(CoinTab, APackPaysItsCoinsUnlessThePurchaseIsCancelled) {
    // Each pack gets a fresh player, so the gains of one pack can't hide in those of the next.
    for (const auto& [tile, amount] : {std::pair{"CoinShop_Coin_2.png", 3000},
                                       {"CoinShop_Coin_3.png", 8000},
                                       {"CoinShop_Coin_4.png", 15000},
                                       {"CoinShop_Coin_5.png", 24000}}) {
        SCOPED_TRACE(tile);
        CoinBuyer player;
        // Cancel comes before Buy on the same player, and the gains are read after both. If the
        // cancelled purchase paid too, the first pack would show 6000 instead of 3000.
        for (const char* answer : {"Offline_Cancel.png", "Offline_Buy.png"}) {
            player.tap(tile);
            player.tap(answer);
            player.tick();
        }
        EXPECT_EQ(player.gains(), (Numbers{{"TotalCoin", amount}}));
        // A new player starts with 200 coins, so the counter must read 3200 after the 3000 pack.
        EXPECT_TRUE(player.sees(std::to_string(200 + amount)));
    }
}

TEST(CoinTab, EachVideoPaysOnce) {
    CoinBuyer player;
    for (const int balance : {400, 600}) {
        player.tap(VideoTile);
        // The second tap falls in the same tick as the first. It must not earn a second reward:
        // each round adds 200, from 200 to 400 and then to 600.
        player.tap(VideoTile);
        player.watchVideo();
        player.wait(1);
        EXPECT_EQ(player.coins(), balance);
        EXPECT_TRUE(player.sees(std::to_string(balance)));
        EXPECT_FALSE(player.seesAnyOf({"Offline_Video.png", "LF_loading.png"}));
    }
}

TEST(CoinTab, WithAdsRemovedTheWaitCoversTheShopForTenSecondsAndPaysNothing) {
    CoinBuyer player({{"isAdPurchased", 1}});
    player.tap(VideoTile);
    // These would buy a pack, change the tab or leave the shop if the wait let a tap through. The
    // empty gains and the video tile still in sight rule out all three.
    for (const char* beneath : {"CoinShop_Coin_2.png", "SS_ItemBtn_1.png", "Shop_Back.png"}) {
        player.tap(beneath);
    }
    // The waits of 9.9 and 0.2 seconds bracket the ten: the picture is still up at 9.9 and gone by
    // 10.1.
    player.wait(9.9f);
    EXPECT_TRUE(player.seesAtOnce({"LF_loading.png", VideoTile}));
    player.wait(0.2f);
    EXPECT_FALSE(player.sees("LF_loading.png"));
    EXPECT_THAT(player.gains(), testing::IsEmpty());
}

} // namespace
} // namespace rewards

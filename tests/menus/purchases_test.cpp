// Buying, cancelling and restoring in the offline store, and what each product credits.
#include "app/obj_class.h"
#include "app/profile.h"
#include "support/player.h"

#include <limits>

namespace {

using support::Player;
using support::profileWith;

// Follows a purchase from the request through the offline dialog to the saved profile. Most tests
// buy through one helper and then read the stored values; others cancel, ask for an unknown
// product or restore. A new profile starts with 200 coins and one of each item, so expected values
// are those plus what the product brings. Receipts are kept in a file apart from the profile,
// which is why a restore can work after the profile was wiped.
constexpr std::string_view Banner = "Offline_Banner.png";
constexpr std::string_view Dialog = "Offline_Purchase.png";

// Needs a product the store knows, since an unknown one brings up no dialog to confirm. The last
// tick gives the purchase time to be credited before the caller looks.
void buy(Player& player, std::string_view product) {
    game::ObjClass::purchases().purchase(product);
    player.tapWhenReady("Offline_Buy.png");
    player.tick();
}

TEST(Purchases, EachPackIsCreditedInOneSave) {
    struct Case {
        std::string_view product;
        int coins;
        int items;
    };
    for (const auto& [product, coins, items] : {
             Case{"coin_package", 3000, 0},
             Case{"coin_package2", 8000, 0},
             Case{"coin_package3", 15000, 0},
             Case{"coin_package4", 24000, 0},
             Case{"hot1", 0, 5},
             Case{"hot2", 0, 12},
         }) {
        SCOPED_TRACE(product);
        Player player;
        player.goToMainMenu();
        // Reset after the menu is reached, so saves made during the start do not count towards the
        // one expected.
        player.profileFile.saveCount = 0;
        buy(player, product);

        EXPECT_EQ(player.profileFile.saveCount, 1);
        // For coin_package this is 200 + 3000 = 3200; the hot packs leave the coins at 200.
        EXPECT_EQ(player.stored("TotalCoin"), 200 + coins);
        for (const char* item : {"ShadowBallCNT", "GhostCommetCNT", "SkipCommetCNT"}) {
            // With hot1 each of the three items goes from 1 to 1 + 5 = 6, while the count of level
            // skips below stays at 1.
            EXPECT_EQ(player.stored(item), 1 + items) << item;
        }
        EXPECT_EQ(player.stored("SkipLevelCNT"), 1);
    }
}

TEST(Purchases, CreditsStopAtTheLargestInteger) {
    constexpr int Largest = std::numeric_limits<int>::max();
    // Both values are one short of the limit, so 3000 coins or five items would overflow a plain
    // addition; they must stop at the limit instead.
    Player player(profileWith({{"TotalCoin", Largest - 1}, {"ShadowBallCNT", Largest - 1}}));
    player.goToMainMenu();
    buy(player, "coin_package");
    buy(player, "hot1");

    EXPECT_EQ(player.stored("TotalCoin"), Largest);
    // The running game's own count must be capped too, not just the saved one.
    EXPECT_EQ(game::TotalCoin, Largest);
    EXPECT_EQ(player.stored("ShadowBallCNT"), Largest);
}

TEST(Purchases, CancellingAndUnknownProductsChangeNothing) {
    Player player;
    player.goToMainMenu();
    // Taken once the menu is up, so later changes to the profile can come only from the steps
    // below.
    const std::string profile = player.profileFile.text;

    player.tap("MS_RemoveAds.png");
    EXPECT_EQ(player.waitFor(Dialog), 42);
    EXPECT_TRUE(player.sees("Remove ads"));
    player.tap("Offline_Cancel.png");
    game::ObjClass::purchases().purchase("no_such_product");
    player.wait(1);

    EXPECT_FALSE(player.sees(Dialog));
    // The banner is still there, so the cancelled removal of ads had no effect.
    EXPECT_TRUE(player.sees(Banner));
    EXPECT_EQ(player.profileFile.text, profile);
    EXPECT_EQ(player.receiptsFile.text, "");
}

TEST(Purchases, RemovingAdsEndsThemAtOnce) {
    Player player;
    player.goToSettings();
    player.tap("SS_removeAds.png");
    player.tapWhenReady("Offline_Buy.png");
    player.tick();
    EXPECT_EQ(player.stored("isAdPurchased"), 1);

    // Asks outright for the banner, the full-screen ad and the rewarded one, so all three must be
    // refused after the purchase and not merely go unrequested.
    player.plugins.services().ads.cache(plugins::BannerPlacement);
    game::ObjClass::ShowFullScreenAd();
    game::ObjClass::rewardAd();
    player.wait(1);
    // The pictures of the offline cards and of the banner share this prefix, so one check covers
    // them all.
    EXPECT_THAT(player.seen(), testing::Each(testing::Not(testing::StartsWith("Offline_"))));
}

TEST(Purchases, WithAdsRemovedBeforeTheStartThereIsNoBannerAndPacksStillSell) {
    Player player(profileWith({{"isAdPurchased", 1}}));
    player.goToMainMenu();
    buy(player, "coin_package");

    EXPECT_FALSE(player.sees(Banner));
    EXPECT_EQ(player.stored("TotalCoin"), 3200);
}

TEST(Purchases, RestoreBringsBackToAWipedProfileTheRemovalOfAdsAndNoPack) {
    for (const bool removedAds : {true, false}) {
        SCOPED_TRACE(removedAds ? "ads removed" : "packs only");
        std::string receipts;
        {
            // Lives in a block of its own so that the first game is gone before the second begins;
            // the text of the receipts is all that is carried over.
            Player buyer;
            buyer.goToMainMenu();
            buy(buyer, "coin_package");
            buy(buyer, removedAds ? "remove_ads" : "hot1");
            receipts = buyer.receiptsFile.text;
        }
        Player player("", receipts);
        player.goToSettings();
        // The wiped profile knows nothing of the purchase, so the banner shows until the restore,
        // even with a receipt for the removal of ads.
        ASSERT_TRUE(player.sees(Banner));

        player.tap("SS_Restore.png");
        player.wait(1);
        EXPECT_EQ(player.sees(Banner), !removedAds);
        EXPECT_EQ(player.stored("isAdPurchased"), removedAds ? 1 : 0);
        // The receipts include a coin pack in both rounds, yet the coins stay at the starting 200:
        // a restore does not credit packs again.
        EXPECT_EQ(player.stored("TotalCoin"), 200);
    }
}

} // namespace

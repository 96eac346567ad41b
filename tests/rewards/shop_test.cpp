// The shop's tabs, and the ways into it and back out of it.
#include "reward_seeker.h"

#include <array>

namespace rewards {
namespace {

constexpr std::string_view Back = "Shop_Back.png";

/// Has launched one comet of the first level, and then tapped the shield button with no shield left.
struct ShieldlessPlayer : RewardSeeker {
    // Without a shield, the tap on the shield button opens the shop from within the level. `coins`
    // decides which tab the player finds there.
    explicit ShieldlessPlayer(int coins) : RewardSeeker({{"ShadowBallCNT", 0}, {"TotalCoin", coins}}) {
        startLevel(1);
        waitForInput();
        tapSky();
        wait(0.5f);
        // Taken in the same tick as the tap that leaves, with a comet half a second into its
        // flight. Had the level run on behind the shop, the places would differ on return.
        cometsOnLeaving = cometPlaces();
        tap("CommetShadow.png");
        wait(2);
    }

    std::vector<Vec2> cometPlaces() const {
        std::vector<Vec2> places;
        for (const engine::Node* comet : bodies()) {
            places.push_back(comet->centreInLayer());
        }
        return places;
    }
    void expectLevelAsItWasLeft() {
        // Compares at the first tick on which the level is back; any later and the comets would
        // have moved on.
        waitUntil([this] { return isPlaying(1); }, "the level");
        EXPECT_EQ(cometPlaces(), cometsOnLeaving);
    }

    std::vector<Vec2> cometsOnLeaving;
};

TEST(Shop, ShowsOneTabAtATimeAndOpensOnTheOneSeenLast) {
    struct Tab {
        std::string_view button, openButton, panel, goods;
    };
    const std::array Tabs{
        Tab{"SS_CommetBtn1.png", "SS_CommetBtn2.png", "SS_Part_2.png", "Comet_Shop_CometBall_1.png"},
        Tab{"SS_CoinBtn1.png", "SS_CoinBtn2.png", "SS_Part_4.png", "CoinShop_Coin_1.png"},
        Tab{"SS_ItemBtn_1.png", "SS_ItemBtn_2.png", "SS_Part_3.png", "ItemShop_1.png"},
    };
    RewardSeeker player;
    const auto expectOpen = [&](const Tab& open) {
        SCOPED_TRACE(open.goods);
        EXPECT_TRUE(player.seesAtOnce({open.openButton, open.panel}));
        // The rays are drawn behind the button of the open tab and must move along with it.
        EXPECT_EQ(player.layoutPlaceOf("SS_Rays.png"), player.layoutPlaceOf(open.openButton));
        for (const Tab& tab : Tabs) {
            // Checks all three tabs each time: only the open one shows its goods, and only the
            // closed ones show their plain button.
            EXPECT_EQ(player.sees(tab.goods), &tab == &open);
            EXPECT_EQ(player.sees(tab.button), &tab != &open);
        }
    };

    player.goToShop();
    expectOpen(Tabs[0]);
    // Ends on the item tab, which is not the one the shop first opens on. Finding it open again
    // after the return proves that the last tab was remembered.
    for (const int next : {1, 0, 2}) {
        player.openTab(Tabs.at(next).button);
        expectOpen(Tabs.at(next));
    }
    player.tap(Back);
    player.waitFor("LS_BG.png");
    player.goToShop();
    expectOpen(Tabs[2]);
    // The plus sign at the coin counter is a second way to the coin tab, tried here from the item
    // tab.
    player.openTab("LS_CoinPlusSign.png");
    expectOpen(Tabs[1]);
}

TEST(Shop, IgnoresTheBackKeyAndLeavesOnceByItsButton) {
    RewardSeeker player;
    player.goToShop();
    player.pressBackKey();
    player.wait(1);

    const int soundsBefore = player.tapSounds();
    // The second Back and the tab button are tapped 3 and 6 ticks after the first, within its
    // press. One sound in all means that both were ignored.
    for (const std::string_view button : {Back, Back, std::string_view("SS_ItemBtn_1.png")}) {
        player.tap(button);
        player.tick(3);
    }
    player.wait(1);
    EXPECT_TRUE(player.isOnLevelGrid());
    EXPECT_EQ(player.tapSounds(), soundsBefore + 1);
}

TEST(Shop, AnItemBoughtFromWithinALevelCanBeUsedWhereTheLevelWasLeft) {
    // With 101 coins the item tab is already open, so the item can be tapped at once; the next
    // test arrives with 100 and finds the coin tab.
    ShieldlessPlayer player(101);
    player.tap("ItemShop_1.png");
    EXPECT_EQ(player.gains(), (Numbers{{"TotalCoin", -100}, {"ShadowBallCNT", 1}}));
    player.tap(Back);
    player.expectLevelAsItWasLeft();

    player.wait(0.2f);
    player.tap("CommetShadow.png");
    // The count went from 0 to 1 in the shop and is back at 0, so the level has used the shield
    // just bought.
    EXPECT_EQ(player.stored("ShadowBallCNT"), 0);
}

TEST(Shop, APlayerShortOfCoinsBuysAPackAndStillReturnsToTheLevel) {
    ShieldlessPlayer player(100);
    EXPECT_TRUE(player.sees("CoinShop_Coin_1.png"));
    player.openTab("SS_ItemBtn_1.png");
    player.tap("ItemShop_4.png");
    player.tapWhenReady("NI_BuyCoinBtn.png");
    player.tapWhenReady("CoinShop_Coin_2.png");
    player.tap("Offline_Buy.png");
    player.openTab("SS_ItemBtn_1.png");
    player.tap("ItemShop_4.png");
    // The pack adds 3000 and the item costs 3000, so the balance is back at 100 and TotalCoin is
    // not among the gains.
    EXPECT_EQ(player.gains(), (Numbers{{"SkipLevelCNT", 1}}));

    player.tap(Back);
    player.expectLevelAsItWasLeft();
}

TEST(Shop, TheLevelTakesTapsAgainIfBackFollowsHardOnASkinTooDear) {
    // Back is tapped in the same tick as the skin or halfway through its press of 12 ticks. The
    // skin costs 1000 and the player has 200, so the popup for missing coins is due just as the
    // shop closes.
    for (const int gap : {0, 6}) {
        SCOPED_TRACE(gap);
        ShieldlessPlayer player(200);
        player.openTab("SS_CommetBtn1.png");
        player.tap("Comet_Shop_CometBall_2.png");
        player.tick(gap);
        player.tap(Back);
        player.expectLevelAsItWasLeft();

        // An overlay that opened in response proves that the level takes taps; seeing the level
        // drawn would not.
        player.tap("PauseBtn.png");
        player.wait(1);
        EXPECT_TRUE(player.sees("PS_Popup.png"));
    }
}

} // namespace
} // namespace rewards

// The four items, their counts, and the shop that an empty one opens.
#include "level/level_play.h"
#include "level_player.h"
#include "shop/coin_shop.h"
#include "shop/item_shop.h"

#include <array>

namespace level_test {
namespace {

struct Item {
    std::string_view button;
    const char* key;
};
constexpr std::array Items{Item{Shield, "ShadowBallCNT"}, Item{Ghost, "GhostCommetCNT"},
                           Item{CometSkip, "SkipCommetCNT"}, Item{LevelSkip, "SkipLevelCNT"}};

std::string countOn(const LevelPlayer& player, std::string_view button) {
    for (const auto* label : player.findAll<engine::Label>()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(label->parent());
        if (sprite != nullptr && sprite->picture() == button) {
            return label->text();
        }
    }
    return {};
}

/// Of the lines that show `picture`, in their order.
std::vector<int> opacitiesOf(const LevelPlayer& player, std::string_view picture) {
    std::vector<int> opacities;
    for (const auto* sprite : player.findAll<engine::Sprite>()) {
        if (sprite->picture() == picture) {
            opacities.push_back(sprite->opacity);
        }
    }
    return opacities;
}

TEST(Items, EachButtonSpendsStoresAndShowsItsOwnCount) {
    for (const Item& used : Items) {
        SCOPED_TRACE(used.key);
        LevelPlayer player(1, {{used.key, 10}});
        EXPECT_EQ(countOn(player, used.button), "99");
        player.runTo(6);
        EXPECT_EQ(countOn(player, used.button), "10");

        player.runTo(InputOn);
        player.tap(used.button);
        player.runFor(6);
        EXPECT_THAT(player.bodiesRunning(), IsEmpty());
        for (const Item& item : Items) {
            EXPECT_EQ(player.stored(item.key), &item == &used ? 9 : 5);
            EXPECT_EQ(countOn(player, item.button), &item == &used ? "09" : "05");
        }
    }
}

TEST(Items, AShieldOrGhostMarksOneCometAndTheNextTapLaunchesItEvenFromAButton) {
    for (const std::string_view item : {Shield, Ghost}) {
        SCOPED_TRACE(item);
        LevelPlayer player(1);
        player.runTo(InputOn);
        player.tap(item);
        EXPECT_TRUE(player.sees(Ring));
        EXPECT_FALSE(player.sees(Glow));

        player.tap(PauseButton);
        player.launchAt(InputOn + 30);
        player.runFor(60);
        EXPECT_FALSE(player.sees(PauseOverlay));
        EXPECT_THAT(player.trailsOf(1), ElementsAre("particle_texture (8).plist"));
        EXPECT_THAT(player.trailsOf(2), ElementsAre("particle_texture_1.plist"));
    }
}

Vec2 ringCentre(const LevelPlayer& player) {
    return player.placeOf(Ring).value_or(engine::Rect{}).centre();
}

Vec2 inWindow(const LevelPlayer& player, int commet) {
    return player.layer().toWindow()(player.centreOf(commet));
}

TEST(Items, AnArmedCometKeepsItsItemThroughAResetThatPutsBackTheCometBeforeIt) {
    // In level 60 the sixth comet, shielded, touches the first at this tick and goes back.
    constexpr int Reset = 197;
    // Launched then, the seventh meets a plain comet at once.
    constexpr int SeventhLaunch = 301;
    for (const std::string_view item : {Shield, Ghost}) {
        SCOPED_TRACE(item);
        LevelPlayer player(60);
        player.launchAt({60, 85, 97, 134, 135});
        player.launchAt(140, Shield);
        player.runTo(144);
        player.tap(item);
        ASSERT_EQ(player.runToCrash(), Reset);
        EXPECT_EQ(player.dots(), "xxxxx*.");
        EXPECT_FALSE(player.sees(Ring)) << "until the seventh waits again";

        // The sixth goes again as the plain comet it now is, and then the seventh with its item.
        player.launchAt(Reset + CrashPause);
        EXPECT_THAT(player.trailsOf(6), ElementsAre("particle_texture_1.plist"));
        player.runTo(SeventhLaunch);
        EXPECT_THAT(ringCentre(player), IsAt(inWindow(player, 7)));
        player.tap(PauseButton);
        EXPECT_THAT(player.trailsOf(7), ElementsAre("particle_texture (8).plist"));

        player.runFor(4);
        EXPECT_THAT(player.bodiesInSight(), ElementsAre(1, 2, 3, 4, 5, 6, 7)) << "no blast";
        EXPECT_EQ(player.dots(), item == Shield ? "xxxxxx*" : "xxxxxxx");
        EXPECT_EQ(player.stored("ShadowBallCNT"), item == Shield ? 3 : 4);
    }
}

TEST(Items, TheGhostDimsTheWaitingCometsOwnLineWhereTheLevelSaysSo) {
    {
        LevelPlayer player(52);
        player.skipComets(4);
        player.tap(Ghost);
        EXPECT_THAT(opacitiesOf(player, "Level_52_LineShadow_1.png"), ElementsAre(255, 180, 255));
    }
    LevelPlayer player(3);
    player.launchAt(InputOn, Ghost);
    EXPECT_THAT(opacitiesOf(player, "Level_3_LineShadow_1.png"), ElementsAre(255));
}

TEST(Items, ASkippedCometLeavesTheFieldAndCountsAsLaunched) {
    LevelPlayer player(1);
    player.skipComets(1);
    EXPECT_THAT(player.bodiesInSight(), ElementsAre(2));

    player.tap(CometSkip);
    EXPECT_FALSE(player.sees(Comet));
    EXPECT_EQ(player.runToOutcome(), InputOn + 1 + LaunchToWin);
    EXPECT_EQ(player.outcome(), Outcome::Won);
    EXPECT_EQ(player.timesHeard(LaunchSound), 0);
}

TEST(Items, AnEmptyButtonOpensTheShopOnWhatThePlayerCanAfford) {
    for (const Item& item : Items) {
        for (const int coins : {100, 101}) {
            SCOPED_TRACE(std::string(item.key) + " with coins: " + std::to_string(coins));
            LevelPlayer player(1, {{item.key, 0}, {"TotalCoin", coins}});
            player.runTo(InputOn);
            player.tap(item.button);
            EXPECT_EQ(player.has<game::CoinShop>(), coins == 100);
            EXPECT_EQ(player.has<game::ItemShop>(), coins == 101);
            EXPECT_EQ(player.stored(item.key), 0);
        }
    }
}

TEST(Items, TheLevelWaitsBeneathTheShopAndThenShowsWhatWasBought) {
    LevelPlayer player(1, {{"ShadowBallCNT", 0}});
    player.launchAt(InputOn);
    player.runFor(30);
    const Vec2 before = player.centreOf(1);
    player.tap(Shield);

    player.runFor(100);
    player.profile.setInteger("ShadowBallCNT", 3);
    player.tap("Shop_Back.png");
    player.waitFor(PauseButton);
    EXPECT_EQ(player.centreOf(1), before);

    player.runFor(6);
    EXPECT_EQ(countOn(player, Shield), "03");
    player.tapSky();
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1, 2));
}

} // namespace
} // namespace level_test

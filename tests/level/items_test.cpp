// The four items, their counts, and the shop that an empty one opens.
#include "level/level_play.h"
#include "level_player.h"
#include "shop/coin_shop.h"
#include "shop/item_shop.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace level_test {
namespace {

using engine::Rect;

struct Item {
    std::string_view button;
    const char* key;
};
// The count test loops over this table by reference and tells the used item from the others by its
// address. A copy in either loop would make every item look unused.
constexpr std::array Items{Item{Shield, "ShadowBallCNT"}, Item{Ghost, "GhostCommetCNT"},
                           Item{CometSkip, "SkipCommetCNT"}, Item{LevelSkip, "SkipLevelCNT"}};

// The count is found through its parent, as the label is a child of the button's sprite. The cast
// gives null for a label whose parent is no sprite, and the search passes over it. The result is
// null if the button has no count, and the node still belongs to the scene.
const engine::Label* countLabelOn(const LevelPlayer& player, std::string_view button) {
    for (const auto* label : player.findAll<engine::Label>()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(label->parent());
        if (sprite != nullptr && sprite->picture() == button) {
            return label;
        }
    }
    return nullptr;
}

std::string countOn(const LevelPlayer& player, std::string_view button) {
    const engine::Label* label = countLabelOn(player, button);
    return label != nullptr ? label->text() : std::string();
}

/// In the level's own units, in which the top bar is laid out.
Rect boxOf(const engine::Node& node) {
    return node.toLayer().bounds(node.size);
}

/// The disc of a button is the middle of its box, and its count the middle of the label's.
struct ItemMarks {
    Vec2 disc;
    Rect count;
};

// Throws where countOn returns an empty text, because a made-up box could pass for a real place in
// the comparisons.
ItemMarks marksOf(const LevelPlayer& player, std::string_view button) {
    const engine::Label* label = countLabelOn(player, button);
    if (label == nullptr) {
        throw std::runtime_error("no count on " + std::string(button));
    }
    return {boxOf(*label->parent()).centre(), boxOf(*label)};
}

/// The boxes of the tags that the counts stand on.
std::vector<Rect> tagBoxes(const LevelPlayer& player) {
    std::vector<Rect> boxes;
    for (const auto* sprite : player.findAll<engine::Sprite>()) {
        if (sprite->picture() == GoldTag || sprite->picture() == MintTag) {
            boxes.push_back(boxOf(*sprite));
        }
    }
    return boxes;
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
        // The label starts at 99 and shows the stored count only after the level has run a little,
        // by tick 6 at the latest.
        EXPECT_EQ(countOn(player, used.button), "99");
        player.runTo(6);
        EXPECT_EQ(countOn(player, used.button), "10");

        player.runTo(InputOn);
        player.tap(used.button);
        player.runFor(6);
        EXPECT_THAT(player.bodiesRunning(), IsEmpty());
        for (const Item& item : Items) {
            // The used item goes from 10 to 9 and is shown with two digits. The others keep the
            // five that stockedProfile gives them.
            EXPECT_EQ(player.stored(item.key), &item == &used ? 9 : 5);
            EXPECT_EQ(countOn(player, item.button), &item == &used ? "09" : "05");
        }
    }
}

TEST(Items, ATapInTheSkyBesideADiscLaunchesTheCometAndSpendsNothing) {
    // Strips of sky, in the level's units, that the buttons' boxes once reached over.
    struct Strip {
        std::string_view beside;
        Vec2 tap;
    };
    constexpr std::array Strips{Strip{Shield, {197, 1099}}, Strip{Shield, {283, 1099}},
                                Strip{Ghost, {384, 1099}}, Strip{CometSkip, {338, 1136}},
                                Strip{LevelSkip, {522, 1135}}};
    for (const auto& [beside, tap] : Strips) {
        SCOPED_TRACE(std::string(beside) + " at " + std::to_string(tap.x) + ", " + std::to_string(tap.y));
        LevelPlayer player(3);
        player.runTo(InputOn);
        player.tapAt(player.layer().toWindow()(tap));
        player.runFor(2);
        EXPECT_THAT(player.trailsOf(1), ElementsAre("particle_texture_1.plist"));
        EXPECT_EQ(player.dots(), "x*.");
        for (const Item& item : Items) {
            EXPECT_EQ(player.stored(item.key), 5) << item.key;
            EXPECT_EQ(countOn(player, item.button), "05") << item.key;
        }
    }
}

TEST(Items, TheFourCountsStandAlikeBelowTheRightOfTheirDiscs) {
    LevelPlayer player(3);
    player.runTo(6);
    const ItemMarks shield = marksOf(player, Shield);
    // Heights grow upwards, so a count below its disc has a negative y. The shield's offset is the
    // measure for all four, with more play across, 2 units, than in height, 0.5.
    const Vec2 offset = shield.count.centre() - shield.disc;
    EXPECT_GT(offset.x, 0);
    EXPECT_LT(offset.y, 0);
    for (const Item& item : Items) {
        const ItemMarks marks = marksOf(player, item.button);
        const Vec2 itsOffset = marks.count.centre() - marks.disc;
        EXPECT_NEAR(itsOffset.x, offset.x, 2) << item.key;
        EXPECT_NEAR(itsOffset.y, offset.y, 0.5) << item.key;
    }
}

TEST(Items, EveryCountFitsItsTagWhateverItsSize) {
    // The free pack gives five a tap, and nothing caps a count.
    struct Case {
        int count;
        std::string_view shown;
    };
    // Counts are filled up to two digits with a zero and otherwise shown whole: 9 gives "09", 100
    // gives "100" and 123456 all six digits.
    constexpr std::array Cases{Case{0, "00"},    Case{9, "09"},    Case{99, "99"},
                               Case{100, "100"}, Case{999, "999"}, Case{123456, "123456"}};
    constexpr float Room = 4; ///< Clear at each end of the tag, inside its rounded ends.
    constexpr int MostDigitsAtFullSize = 3;
    for (const auto& [count, shown] : Cases) {
        SCOPED_TRACE(count);
        std::map<std::string, int> counts;
        for (const Item& item : Items) {
            counts[item.key] = count;
        }
        LevelPlayer player(3, counts);
        player.runTo(6);
        const std::vector<Rect> tags = tagBoxes(player);
        ASSERT_EQ(tags.size(), Items.size());
        for (const Item& item : Items) {
            EXPECT_EQ(countOn(player, item.button), shown) << item.key;
            const Rect label = marksOf(player, item.button).count;
            // Tags come in the order of the tree, which need not be that of Items, so each is
            // matched by place: it is the box that holds the label's centre. The assert must come
            // before the iterator is used, which is the end if no box does.
            const auto tag =
                std::ranges::find_if(tags, [&](const Rect& box) { return box.contains(label.centre()); });
            ASSERT_NE(tag, tags.end()) << item.key << " stands on no tag";
            EXPECT_LE(tag->min.x + Room, label.min.x) << item.key;
            EXPECT_GE(tag->max.x - Room, label.max.x) << item.key;
            EXPECT_NEAR(label.centre().x, tag->centre().x, 0.5) << item.key;
            EXPECT_NEAR(label.centre().y, tag->centre().y, 0.5) << item.key;
            // Up to three digits must fit at full size. A longer text may shrink, as long as it
            // leaves the 4 units clear at each end.
            if (shown.size() <= MostDigitsAtFullSize) {
                EXPECT_EQ(countLabelOn(player, item.button)->scale, (Vec2{1, 1})) << item.key << " shrank";
            }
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

        // An armed comet takes the next tap wherever it lands, so the button launches it in place
        // of pausing. The launch uses the item up: the second comet, sent off below, gets the
        // plain trail.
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
        // The sixth goes back because it was launched last, and waits before the seventh, which
        // had its item already. The seventh's ring is hidden meanwhile, but its item is kept.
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
        // The shielded seventh touches a comet and is put back, while the ghost passes through and
        // leaves all seven gone. From a stock of five the sixth's shield leaves 4, and one for the
        // seventh leaves 3, so the reset neither refunds a shield nor charges for the armed one
        // again.
        EXPECT_EQ(player.dots(), item == Shield ? "xxxxxx*" : "xxxxxxx");
        EXPECT_EQ(player.stored("ShadowBallCNT"), item == Shield ? 3 : 4);
    }
}

TEST(Items, TheGhostDimsTheWaitingCometsOwnLineWhereTheLevelSaysSo) {
    {
        // The inner block ends this player before the next one runs its own scene on the shared
        // director.
        LevelPlayer player(52);
        player.skipComets(4);
        player.tap(Ghost);
        // Four skips leave the fifth comet waiting. Three sprites show this picture, and only the
        // second, the line of that comet, drops from 255 to 180.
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
    // skipComets leaves the clock at InputOn + 1 and the tap after it takes no tick. Skipping the
    // last comet starts the same wait for the win as launching it would.
    EXPECT_EQ(player.runToOutcome(), InputOn + 1 + LaunchToWin);
    EXPECT_EQ(player.outcome(), Outcome::Won);
    EXPECT_EQ(player.timesHeard(LaunchSound), 0);
}

TEST(Items, AnEmptyButtonOpensTheShopOnWhatThePlayerCanAfford) {
    for (const Item& item : Items) {
        // The two values lie on either side of the limit: exactly 100 coins lead to the coin shop,
        // and one more to the item shop.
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
    // Writing to the profile takes the place of a purchase. The level has to read the count again
    // once the shop is closed, as the one it knew was 0.
    player.profile.setInteger("ShadowBallCNT", 3);
    player.tap("Shop_Back.png");
    player.waitFor(PauseButton);
    // The match is exact, since a single tick of flight beneath the shop would have moved the
    // comet. It is made as soon as the pause button is back, before the level runs on.
    EXPECT_EQ(player.centreOf(1), before);

    player.runFor(6);
    EXPECT_EQ(countOn(player, Shield), "03");
    player.tapSky();
    EXPECT_THAT(player.bodiesRunning(), ElementsAre(1, 2));
}

} // namespace
} // namespace level_test

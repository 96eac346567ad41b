// The dots and the arrow that show the launch order.
#include "level/level_play.h"
#include "level_player.h"

#include <array>

namespace level_test {
namespace {

using engine::Rect;

// The prefix covers the dots of comets gone and of the one waiting, and LevelDot.png those still
// to come. Unlike in LevelPlayer::dots the arrow counts as well, since it must not be covered
// either.
bool isOfDotRow(std::string_view picture) {
    return picture.starts_with("PA_Balll_") || picture == "LevelDot.png" || picture == "PA_Arrow.png";
}

struct Placed {
    std::string picture;
    Rect box;
};

/// Where the sprites whose pictures pass `isWanted` are drawn, in the order of the tree.
template <class Filter>
std::vector<Placed> placesOf(const LevelPlayer& player, Filter isWanted) {
    std::vector<Placed> places;
    for (const auto* sprite : player.findAll<engine::Sprite>()) {
        if (isWanted(sprite->picture())) {
            // Window coordinates are the ones that tapAt takes, so the centre of a box can be
            // tapped as it is.
            places.push_back({sprite->picture(), sprite->toWindow().bounds(sprite->size)});
        }
    }
    return places;
}

TEST(DotRow, FollowsLaunchesAndSkips) {
    LevelPlayer player(3);
    player.runTo(InputOn);
    EXPECT_EQ(player.dots(), "*..");
    EXPECT_EQ(player.arrow(), 1);

    player.tap(CometSkip);
    player.runFor(2);
    EXPECT_EQ(player.dots(), "x*.");
    EXPECT_EQ(player.arrow(), 2);

    player.launchAt({70, 80});
    player.runFor(2);
    EXPECT_EQ(player.dots(), "xxx");
    // After the last launch there is no further dot to move to, so the arrow stays on the third.
    EXPECT_EQ(player.arrow(), 3);
}

TEST(DotRow, ASpareDotIsNeverReached) {
    // The second is launched in the very tick of its placement, before the arrow has moved.
    for (const int secondLaunch : {InputOn + 10, InputOn + 1}) {
        LevelPlayer player(19);
        player.launchAt({InputOn, secondLaunch});
        player.runFor(5);
        // Level 19 has three dots for two comets, so the last dot keeps the picture of one still
        // to come.
        EXPECT_EQ(player.dots(), "xx.") << secondLaunch;
        EXPECT_NE(player.arrow(), 3) << secondLaunch;
    }
}

TEST(DotRow, LiesOnTheBarWhateverItsLength) {
    struct Row {
        int level;
        Vec2 arrow;
        Vec2 lastDot;
    };
    // A longer row reaches further to both sides of about the same middle: level 15 runs from 340
    // to 460 and level 68 from 260 to 540, both around 400. The arrow marks the first dot at this
    // time, so the two points are the ends of the row.
    for (const Row& row : {Row{1, {365, 1045}, {420, 1033}}, Row{3, {354, 1044}, {444, 1032}},
                           Row{15, {340, 1044}, {460, 1032}}, Row{68, {260, 1044}, {540, 1032}}}) {
        LevelPlayer player(row.level);
        player.runTo(2);
        const auto inLayer = [&](std::string_view name) {
            // A picture that is not found gives an empty box, and so a failed match in place of an
            // access to an empty optional.
            return player.layer().toWindow().invert(player.placeOf(name).value_or(engine::Rect{}).centre());
        };
        EXPECT_THAT(inLayer("PA_Arrow.png"), IsAt(row.arrow)) << row.level;
        EXPECT_THAT(inLayer("LevelDot.png"), IsAt(row.lastDot)) << row.level;
    }
}

TEST(DotRow, NoButtonOrCountTagReachesOverADotOrTheArrowInAnyLevel) {
    constexpr std::array Covers{PauseButton, Shield, Ghost, CometSkip, LevelSkip, GoldTag, MintTag};
    constexpr int CoverCount = 9; ///< Five buttons and the tags of four counts.
    const auto isCover = [&](std::string_view picture) { return std::ranges::count(Covers, picture) > 0; };
    for (const game::LevelLayout& layout : game::allLevels()) {
        // Each step below spends one comet skip, and a tap on an empty count would open a shop
        // over the level, so the stock is raised above the usual five.
        LevelPlayer player(layout, {{"SkipCommetCNT", 8}});
        player.runTo(InputOn);
        // The dots change their pictures, and the arrow its place, with each comet that goes.
        const int waits = std::min(layout.CommetCount, layout.DotCount);
        for (int launched = 0; launched < waits; ++launched) {
            const std::vector<Placed> covers = placesOf(player, isCover);
            const std::vector<Placed> row = placesOf(player, isOfDotRow);
            // Exact counts keep the overlap checks from passing on an empty list. In the row the
            // arrow makes the one more.
            ASSERT_EQ(std::ssize(covers), CoverCount);
            ASSERT_EQ(std::ssize(row), layout.DotCount + 1);
            for (const auto& [cover, box] : covers) {
                for (const auto& [mark, place] : row) {
                    EXPECT_FALSE(place.overlaps(box)) << cover << " over " << mark << " in level "
                                                      << layout.LevelNumber << ", " << launched << " gone";
                }
            }
            player.tap(CometSkip);
            player.runFor(2);
        }
    }
}

TEST(DotRow, ATapOnADotLaunchesTheWaitingCometAndSpendsNothing) {
    LevelPlayer player(3);
    player.runTo(InputOn);
    const std::vector<Placed> dots = placesOf(
        player, [](std::string_view picture) { return picture != "PA_Arrow.png" && isOfDotRow(picture); });
    ASSERT_EQ(dots.size(), 3U);
    // Dot 3 first, the one nearest the ghost button.
    for (int number = 1; number <= 3; ++number) {
        // The indices run 2, 1, 0 while the comets leave in the order 1, 2, 3, which shows that
        // the dot tapped does not choose the comet. The boxes taken at the start still serve, as
        // the dots keep their places.
        player.tapAt(dots.at(3 - number).box.centre());
        player.runFor(2);
        EXPECT_THAT(player.trailsOf(number), ElementsAre("particle_texture_1.plist")) << number;
    }
    EXPECT_TRUE(player.isOn<game::LevelPlay>());
    for (const char* key : {"ShadowBallCNT", "GhostCommetCNT", "SkipCommetCNT", "SkipLevelCNT"}) {
        EXPECT_EQ(player.stored(key), 5) << key;
    }
}

} // namespace
} // namespace level_test

// The glow and the arrow that stand on the comet which the next tap launches, through shield resets too.
#include "level_player.h"

#include <vector>

namespace level_test {
namespace {

using testing::Contains;
using testing::Not;

// These tests bring about a contact that puts a comet back and then follow its glow, arrow and
// trail until it is launched again. Most runs go by fixed contact ticks, which are checked first
// since all later ticks are counted from them. Input returns 78 ticks after a contact; before that
// the marks are only watched, from then on taps are tried. Marks are told apart by plain or item
// pictures, trails by the skin's or the item's file.
constexpr std::string_view ItemTrail = "particle_texture (8).plist";
constexpr std::string_view SkinTrail = "particle_texture_1.plist";

/// A shielded comet that touches a plain one and is put back, while the one after it waits.
struct ShieldReset {
    int level;
    std::vector<int> launches; ///< Before the shielded one.
    int shieldedLaunch;
    int tick; ///< Of the contact.
    // Equals the number of plain launches plus one, as the shielded comet itself is put back.
    int putBack;
    int next() const { return putBack + 1; }
};
// In level 10, comet 1 flies from 60 and comet 2 shielded from 61; they touch at 141, comet 2 is
// put back and comet 3 has to wait behind it. In level 60 it is the sixth comet, after five plain
// ones.
const std::vector<ShieldReset> Resets{
    {.level = 10, .launches = {60}, .shieldedLaunch = 61, .tick = 141, .putBack = 2},
    {.level = 60, .launches = {60, 85, 97, 134, 135}, .shieldedLaunch = 140, .tick = 197, .putBack = 6},
};

// Compares both axes as well as the origin, so a mark in the right place but turned or scaled
// differently fails too.
MATCHER_P(IsPlacedAs, expected, "") {
    return length(arg.xAxis - expected.xAxis) < 0.01f && length(arg.yAxis - expected.yAxis) < 0.01f &&
           length(arg.origin - expected.origin) < 0.1f;
}

/// How the comet that is put back looked when it first waited.
struct FirstLook {
    engine::Transform glow;
    engine::Transform heading;
};

/// Plays to the contact, with `armedNext` given to the comet that waits after the shielded launch.
FirstLook playToReset(LevelPlayer& player, const ShieldReset& reset, std::string_view armedNext) {
    for (const int launch : reset.launches) {
        player.launchAt(launch);
    }
    player.runTo(reset.shieldedLaunch);
    // Has to be read before the launch, which takes both marks off the comet. Both must be on show
    // at this tick, as the results are dereferenced unchecked.
    const FirstLook look{*player.placementOf(Glow), *player.placementOf(Heading)};
    player.launchAt(reset.shieldedLaunch, Shield);
    // The next comet is placed a tick after the launch; before that, a tap on an item would be
    // ignored.
    player.runFor(4);
    if (!armedNext.empty()) {
        player.tap(armedNext);
    }
    EXPECT_EQ(player.runToCrash(), reset.tick);
    return look;
}

// Back to front, the order in which the marks on a comet are listed. Shield and ghost share one
// pair of pictures, so only having an item or not matters.
std::vector<std::string_view> marksOf(std::string_view item) {
    return item.empty() ? std::vector{Glow, Heading} : std::vector{Ring, GoldHeading};
}

TEST(WaitingMarks, AfterAResetOnlyThePutBackCometWearsThemAsWhenFirstPlacedAndTheNextTapLaunchesIt) {
    for (const ShieldReset& reset : Resets) {
        for (const std::string_view armedNext : {std::string_view{}, Shield, Ghost}) {
            SCOPED_TRACE("level " + std::to_string(reset.level) + ", next armed with [" +
                         std::string(armedNext) + "]");
            LevelPlayer player(reset.level);
            const FirstLook look = playToReset(player, reset, armedNext);
            EXPECT_THAT(player.markedComets(), ElementsAre(reset.putBack));
            // One entry exactly: a second glow left on the comet that waits behind would fail
            // here, as would one that is shifted or turned.
            EXPECT_THAT(player.placementsOf(Glow), ElementsAre(IsPlacedAs(look.glow)));
            EXPECT_THAT(player.placementsOf(Heading), ElementsAre(IsPlacedAs(look.heading)));
            EXPECT_FALSE(player.sees(Ring) || player.sees(GoldHeading))
                << "the next comet's item waits unseen";
            EXPECT_THAT(player.trailsOf(reset.putBack), IsEmpty());
            EXPECT_EQ(player.arrow(), reset.putBack);

            player.launchAt(reset.tick + CrashPause);
            EXPECT_THAT(player.bodiesRunning(), Contains(reset.putBack));
            EXPECT_THAT(player.bodiesRunning(), Not(Contains(reset.next())));
            // The shield went with the first flight, so the second one leaves the plain trail of
            // the skin.
            EXPECT_THAT(player.trailsOf(reset.putBack), ElementsAre(SkinTrail));
            player.runFor(1);
            EXPECT_THAT(player.markedComets(), ElementsAre(reset.next()));
            // The item given to the next comet before the contact has outlasted the reset and
            // shows once that comet's turn comes.
            EXPECT_EQ(player.marksOn(reset.next()), marksOf(armedNext));
        }
    }
}

TEST(WaitingMarks, AnItemPutOnTheCometPutBackShowsAtOnceAndGoesWithIt) {
    for (const ShieldReset& reset : Resets) {
        for (const std::string_view item : {Shield, Ghost}) {
            SCOPED_TRACE("level " + std::to_string(reset.level) + " with [" + std::string(item) + "]");
            LevelPlayer player(reset.level);
            playToReset(player, reset, {});
            player.runTo(reset.tick + CrashPause);
            player.tap(item);
            EXPECT_THAT(player.markedComets(), ElementsAre(reset.putBack));
            // No tick runs between the tap and this check, so the marks have to change within the
            // tap itself.
            EXPECT_EQ(player.marksOn(reset.putBack), marksOf(item));

            player.tapSky();
            EXPECT_THAT(player.bodiesRunning(), Contains(reset.putBack));
            EXPECT_THAT(player.trailsOf(reset.putBack), ElementsAre(ItemTrail));
        }
    }
}

TEST(WaitingMarks, APlainCometPutBackByTheShieldedOneItTouchedLeavesNoTrailWhileItWaits) {
    // The usual reset: comet 1 flies shielded, comet 2 plain, and comet 2 is the one put back.
    struct Case {
        int level;
        int tick; ///< Of the contact.
    };
    for (const Case& each : {Case{10, 141}, Case{21, 248}, Case{60, 62}}) {
        SCOPED_TRACE("level " + std::to_string(each.level));
        LevelPlayer player(each.level);
        player.launchAt(60, Shield);
        player.launchAt(61);
        // Makes sure there was a trail to lose; otherwise its absence below would say nothing.
        ASSERT_THAT(player.trailsOf(2), ElementsAre(SkinTrail));
        ASSERT_EQ(player.runToCrash(), each.tick);
        // Looks at the contact tick and every sixth after it up to 72, all before input returns at
        // 78.
        for (int waited = 0; waited < CrashPause; waited += 6) {
            player.runTo(each.tick + waited);
            SCOPED_TRACE("waited " + std::to_string(waited));
            EXPECT_THAT(player.trailsOf(2), IsEmpty());
            EXPECT_THAT(player.markedComets(), ElementsAre(2));
        }
        player.launchAt(each.tick + CrashPause);
        EXPECT_THAT(player.trailsOf(2), ElementsAre(SkinTrail)) << "its next launch brings the trail back";
    }
}

TEST(WaitingMarks, ACometPutBackOnATurningLineLeavesNoTrailAsItTurnsWithIt) {
    // In level 21 the second comet rides the turning line, and its first flight ends at this tick.
    constexpr int Reset = 248;
    LevelPlayer player(21);
    player.launchAt(60);
    // Here the comet on the turning line is the shielded one, so it is put back while the line
    // goes on carrying it.
    player.launchAt(61, Shield);
    ASSERT_EQ(player.runToCrash(), Reset);
    // Asks for the emitter node itself under comet 2's body, so a trail that has stopped but not
    // yet been removed would still be found.
    const auto hasTrailNode = [&player] {
        return std::ranges::any_of(player.findAll<engine::ParticleEmitter>(),
                                   [&](const auto* emitter) { return emitter->parent() == &player.body(2); });
    };
    // Unlike the loop above, this one includes tick 78, so the node check after it comes at the
    // end of the whole wait.
    for (int waited = 0; waited <= CrashPause; waited += 6) {
        player.runTo(Reset + waited);
        SCOPED_TRACE("waited " + std::to_string(waited));
        EXPECT_THAT(player.trailsOf(2), IsEmpty());
        EXPECT_THAT(player.markedComets(), ElementsAre(2));
    }
    EXPECT_FALSE(hasTrailNode()) << "the old trail is gone once its particles are";
}

} // namespace
} // namespace level_test

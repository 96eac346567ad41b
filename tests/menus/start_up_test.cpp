// What a start makes of the stored profile, and what the player meets first.
#include "app/profile.h"
#include "screens/main_screen.h"
#include "support/player.h"

#include <limits>

namespace {

using support::Player;
using support::profileWith;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts the game on an empty, healthy, damaged or foreign store and compares three things: the
// values stored afterwards, the globals the game plays with, and the copies kept of the old text.
// Building a player is already a launch, so loading, repairing and saving are over before the
// first check. A copy is expected only where the text was damaged or was not a profile. The last
// two tests follow the start onwards, through the splash to the main menu.
TEST(StartUp, TheFirstLaunchWritesTheWholeProfileInOneSave) {
    const Player player;

    const std::map<std::string, int> expected{
        {"FirstTimeLaunchQX", 1}, {"TotalCoin", 200},    {"LevelOpen", 1},     {"SelectedBall", 1},
        {"ShadowBallCNT", 1},     {"GhostCommetCNT", 1}, {"SkipCommetCNT", 1}, {"SkipLevelCNT", 1},
        {"isAdPurchased", 0},     {"SpinDate", 0},       {"CommetUnLock1", 1}, {"CommetUnLock4", 0}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(player.stored(key), value) << key;
    }
    EXPECT_EQ(player.profileFile.saveCount, 1);
    EXPECT_THAT(player.profileFile.copies, IsEmpty());
}

TEST(StartUp, ALaterLaunchKeepsTheProfileAndGivesBackTheFirstComet) {
    // The values differ from those of a first launch, 200 coins and level 1, so writing the
    // defaults over them would show. The first comet is stored as locked and must come back as 1.
    Player player(
        profileWith({{"TotalCoin", 777}, {"LevelOpen", 3}, {"CommetUnLock1", 0}, {"CommetUnLock4", 1}}));
    player.goToLevelGrid();

    EXPECT_THAT(player.seen(), testing::IsSupersetOf({"777", "LS_Level_3.png"}));
    EXPECT_EQ(player.stored("CommetUnLock1"), 1);
    EXPECT_EQ(player.stored("CommetUnLock4"), 1);
    EXPECT_THAT(player.profileFile.copies, IsEmpty());
}

TEST(StartUp, AProfileThatLostOrSpoiltLinesKeepsAllThatCanBeReadAndACopyOfTheWhole) {
    const std::string whole = profileWith({{"LevelOpen", 12},
                                           {"TotalCoin", 4321},
                                           {"SelectedBall", 3},
                                           {"CommetUnLock3", 1},
                                           {"isAdPurchased", 1},
                                           {"SpinDate", 9}});
    // The offsets are taken from the undamaged text, and each case below cuts or edits its own
    // copy at them.
    const std::size_t mark = whole.find("FirstTimeLaunchQX=1\n");
    const std::size_t coins = whole.find("TotalCoin=");
    const std::string markLine = whole.substr(mark, std::string_view("FirstTimeLaunchQX=1\n").size());
    const std::string withoutMark = std::string(whole).erase(mark, markLine.size());

    struct Case {
        const char* damage;
        std::string text;
        int coins;
        int adsRemoved; ///< The last key, lost when the file is cut short.
    };
    // A lost key falls back to its first-launch value: cut before TotalCoin, the profile has 200
    // coins. A number cut short is taken as it stands, so 4321 broken off after two digits becomes
    // 43. Without the mark the coins must still be 4321, as a missing mark alone does not make
    // this a first launch.
    const std::vector<Case> cases{
        {"the first-launch mark spoilt",
         std::string(whole).replace(mark, markLine.size(), "FirstTimeLaunchQX=tru\n"), 4321, 1},
        {"the first-launch mark missing", withoutMark, 4321, 1},
        {"the mark missing and the last line without its end", withoutMark.substr(0, withoutMark.size() - 1),
         4321, 1},
        {"cut at a line end", whole.substr(0, coins), 200, 0},
        {"cut in the middle of a line", whole.substr(0, coins + std::string_view("TotalCoin=43").size()), 43,
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.damage);
        Player player(each.text);
        player.goToLevelGrid();

        EXPECT_THAT(player.seen(), Contains(std::to_string(each.coins)));
        // The level is checked in memory here and in the store below, since a repair must reach
        // both.
        EXPECT_EQ(game::LevelOpen, 12);
        const std::map<std::string, int> expected{
            {"FirstTimeLaunchQX", 1}, {"TotalCoin", each.coins}, {"LevelOpen", 12},
            {"SelectedBall", 3},      {"CommetUnLock3", 1},      {"CommetUnLock4", 0},
            {"SpinDate", 9},          {"SkipLevelCNT", 1},       {"isAdPurchased", each.adsRemoved}};
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(player.stored(key), value) << key;
        }
        EXPECT_EQ(game::isAdPurchased, each.adsRemoved == 1);
        // Exactly one copy, equal to the damaged text byte for byte, so what could not be read is
        // still there to be recovered.
        EXPECT_THAT(player.profileFile.copies, ElementsAre(each.text));
    }
}

// An empty store leaves no copy, but one line of unknown content is enough to call for one. The
// unknown key also stays in the store beside the new profile.
TEST(StartUp, AStoreOfSomethingElseIsCopiedBeforeTheFirstLaunchProfileJoinsIt) {
    const Player player("Unknown=5\n");
    EXPECT_EQ(player.stored("TotalCoin"), 200);
    EXPECT_EQ(player.stored("Unknown"), 5);
    EXPECT_THAT(player.profileFile.copies, ElementsAre("Unknown=5\n"));
}

TEST(StartUp, StoredValuesAreBroughtIntoRange) {
    struct Case {
        std::string key;
        // A reference, so that the check reads the global as the latest launch left it and not as
        // it was when the table was built.
        const int& global;
        int stored;
        int expected;
    };
    // Each bound is tried from just outside: 0 and 11 for a ball from 1 to 10, 0 and 92 for a
    // level from 1 to 91. The counts have only a lower bound here, and even the lowest int must
    // come to 0 coins.
    const std::vector<Case> cases{
        {"SelectedBall", game::SelectedBall, 0, 1},
        {"SelectedBall", game::SelectedBall, 11, 10},
        {"LevelOpen", game::LevelOpen, 0, 1},
        {"LevelOpen", game::LevelOpen, 92, 91},
        {"TotalCoin", game::TotalCoin, std::numeric_limits<int>::min(), 0},
        {"ShadowBallCNT", game::ShadowBallCNT, -1, 0},
        {"GhostCommetCNT", game::GhostCommetCNT, -2, 0},
        {"SkipCommetCNT", game::SkipCommetCNT, -3, 0},
        {"SkipLevelCNT", game::SkipLevelCNT, -4, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key + "=" + std::to_string(each.stored));
        const Player player(profileWith({{each.key, each.stored}}));
        EXPECT_EQ(each.global, each.expected);
        EXPECT_EQ(player.stored(each.key), each.expected);
    }
}

TEST(StartUp, TheSplashIgnoresThePlayerAndCutsToTheMainMenuAfterTwoSeconds) {
    Player player;
    EXPECT_TRUE(player.sees("android_splace_screen.png"));
    EXPECT_EQ(player.audio.music, "BGMusic2.mp3");

    // The tap and the Back key come before the count, which must still be the full 120 ticks, so
    // neither cuts the splash short.
    player.tap("android_splace_screen.png");
    player.pressBackKey();
    EXPECT_EQ(player.waitFor("MS_BG.png"), 120);
    EXPECT_THAT(player.audio.played, testing::IsEmpty());
}

TEST(StartUp, TheBackgroundHaltsTheGameAndTouchesNothingElse) {
    Player player;
    player.wait(1);
    player.app.enterBackground();
    // These five seconds must not count: one second of the splash's two has passed, so 60 ticks
    // remain after the return.
    player.wait(5);
    EXPECT_EQ(player.audio.musicVolume, 1);

    player.app.enterForeground();
    EXPECT_EQ(player.waitUntilOn<game::MainScreen>(), 60);
    EXPECT_EQ(player.profileFile.saveCount, 1);
}

} // namespace

// Hours of seeded random taps, drags, back keys and passing days, checked against what must always hold.
//
// For a longer or another run: VORLUNE_RANDOM_RUNS (six minutes each) and VORLUNE_RANDOM_SEED (the first).
#include "app/profile.h"
#include "app/run_state.h"
#include "level/level_play.h"
#include "results/level_complete.h"
#include "results/level_failed.h"
#include "support/player.h"

#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <set>

namespace {

using engine::director;
using engine::Vec2;

/// A picture of each screen, popup, tab and card.
const std::set<std::string> Landmarks{
    "MS_Play.png",
    "LS_Coin.png",
    "SS_Popup.png",
    "LoadingRound.png",
    "PauseBtn.png",
    "LCS_Won.png",
    "LF_Text.png",
    "PS_Popup.png",
    "Claim_Popup.png",
    "Rate_Popup.png",
    "ItemShop_1.png",
    "Comet_Shop_Square.png",
    "NI_Popup.png",
    "CoinShop_Coin_1.png",
    "Main_Spin.png",
    "Spin_Popup.png",
    "Offline_Video.png",
    "Offline_Purchase.png",
    "Offline_Interstitial.png",
    "LS_WatchVideo.png",
};

// An unset variable gives the fallback, but one that is set to something other than a number gives
// 0.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : otherwise;
}

// The starting points: an empty profile, one short of coins with many level skips, one with values
// at the top of the int range, where an addition could overflow, and one with malformed or
// out-of-range entries.
std::vector<std::string> profiles() {
    constexpr int Most = std::numeric_limits<int>::max();
    return {
        "",
        support::profileWith(
            {{"LevelOpen", 30}, {"TotalCoin", 0}, {"ShadowBallCNT", 0}, {"SkipLevelCNT", 500}}),
        support::profileWith(
            {{"LevelOpen", 90}, {"TotalCoin", Most}, {"ShadowBallCNT", Most}, {"isAdPurchased", 1}}),
        "FirstTimeLaunchQX=true\nTotalCoin=-5\nLevelOpen=400\nSelectedBall=0\n\x01 junk\nShadowBallCNT=900\n",
    };
}

// Plays one run by turns: an action, a check of the profile, a random pause, a check of the scene.
// All time passes through pass(), which also watches that the game does not stay deaf to input.
class Monkey : public support::Player {
public:
    // The player's choices and the game's own chance have separate generators. Both are seeded, so
    // that a run can be repeated from its seed.
    Monkey(const std::string& profileText, unsigned seed) : Player(profileText), dice_(seed) {
        system.random.seed(seed);
    }

    void play(int minutes) {
        // The failure test is needed because a failed ASSERT only leaves the function it stands
        // in, and the run would otherwise go on.
        while (ticksPlayed_ < minutes * 60 * engine::TicksPerSecond && !testing::Test::HasFailure()) {
            act();
            // Runs before the pause, so an action that changes a number must have flushed it by
            // the time it returns.
            checkProfile();
            // Half the pauses last at most 12 ticks, to act in the midst of transitions; the
            // others last up to 90.
            pass(chance(50) ? between(0, 12) : between(0, 90));
            checkScene();
        }
    }

private:
    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(dice_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    Vec2 anywhere() { return {static_cast<float>(between(0, 767)), static_cast<float>(between(0, 1023))}; }

    /// The middle of one of the smaller pictures in sight, which is likely to be a button.
    Vec2 somePicture() {
        const engine::Rect window{{}, director().windowSize()};
        std::vector<Vec2> places;
        for (const engine::Sprite* sprite : findAll<engine::Sprite>()) {
            // Half the size is the sprite's middle in its own coordinates, which toWindow() turns
            // into a point in the window.
            const Vec2 place = sprite->toWindow()(sprite->size / 2);
            // The width limit keeps out backgrounds, since the points of anywhere() span a width
            // of 768.
            if (sprite->visible && sprite->size.x < 700 && window.contains(place)) {
                places.push_back(place);
            }
        }
        // Without a picture in sight the range would be 0 to -1, which the distribution does not
        // allow.
        return places.empty() ? anywhere() : places[between(0, static_cast<int>(places.size()) - 1)];
    }

    void answerDialog() {
        if (sees("Offline_Buy.png")) {
            // Mostly declines, so that the ads and the want of coins last.
            tap(chance(15) ? "Offline_Buy.png" : "Offline_Cancel.png");
        } else if (sees("Offline_Close.png") && chance(70)) {
            // When the close button is in sight, 70 turns in 100 wait here. The other 30 fall
            // through to the branches below, about 15 for the back key and 15 for a tap anywhere.
            pass(3 * engine::TicksPerSecond);
        } else if (chance(50)) {
            pressBackKey();
        } else {
            tapAt(anywhere());
        }
    }

    void act() {
        // The limits below are running totals. Without a dialog, 55 turns in 100 tap a picture, 15
        // tap one twice, 15 tap anywhere, 9 drag, 2 turn the wheel, 2 press the back key and 2
        // move to another day.
        const int roll = between(1, 100);
        if (director().dialog() != nullptr) {
            answerDialog();
        } else if (roll <= 55) {
            tapAt(somePicture());
        } else if (roll <= 70) {
            tapTwice(somePicture());
        } else if (roll <= 85) {
            tapAt(anywhere());
        } else if (roll <= 94) {
            dragSlowly();
        } else if (roll <= 96) {
            director().wheelTurned(anywhere(), static_cast<float>(between(-20, 8)));
        } else if (roll <= 98) {
            pressBackKey();
        } else {
            // Stays within 1 to 31: day 30 becomes 31, and day 31 becomes 1.
            system.today = system.today % 31 + 1;
            pass(8 * engine::TicksPerSecond);
        }
    }

    void tapTwice(Vec2 point) {
        tapAt(point);
        // With a gap of 0 both taps fall in the same tick.
        pass(between(0, 10));
        tapAt(point);
    }

    void dragSlowly() {
        director().touchBegan(somePicture(), hostTime());
        for (int moves = between(0, 4); moves > 0; --moves) {
            pass(between(0, 20));
            director().touchMoved(anywhere());
        }
        // The picture is chosen at release, after the game has moved on, so the finger may come up
        // over something that was not there at the start.
        director().touchEnded(somePicture());
    }

    // The ASSERTs end only this call. play() notices the failure and stops the run.
    void pass(int ticks) {
        for (; ticks > 0; --ticks, ++ticksPlayed_) {
            const std::size_t soundsBefore = audio.played.size();
            tick();
            // A crash is only reported while input is on, even if that was for no more than a moment of this
            // tick.
            if (audio.played.size() > soundsBefore && audio.played.back() == "blast.mp3") {
                ticksWithoutInput_ = 0;
            }
            ASSERT_NE(director().runningScene(), nullptr);
            if (director().dialog() == nullptr) {
                // Starts again from 0 at any tick that ends with input accepted. While a dialog is
                // open the count stands still.
                ticksWithoutInput_ = director().acceptsInput() ? 0 : ticksWithoutInput_ + 1;
            }
            ASSERT_LE(ticksWithoutInput_, 3 * engine::TicksPerSecond) << "at tick " << ticksPlayed_;
        }
    }

    void checkProfile() const {
        using namespace game;
        headless::MemoryStorage copy(profileFile.text);
        const engine::SettingsStore flushed(copy);
        for (const ProfileNumber& number :
             {Coins, Progress, Skin, Shields, Ghosts, CommetSkips, LevelSkips}) {
            EXPECT_GE(number.value, 0) << number.key;
            // The number in memory must equal the one that a new start would read from the flushed
            // text.
            EXPECT_EQ(number.value, flushed.integer(number.key)) << number.key;
        }
        EXPECT_EQ(isAdPurchased, flushed.boolean("isAdPurchased"));
    }

    void checkScene() const {
        if (isOn<game::LevelPlay>()) {
            EXPECT_LE(game::isSelectedLevel, game::LevelOpen);
            EXPECT_LE(findAll<game::ResultOverlay>().size(), 1);
        }
        for (const engine::Quad& quad : director().draw().quads()) {
            // The length is infinite or not a number as soon as either coordinate is, so one test
            // covers both.
            ASSERT_TRUE(std::isfinite(length(quad.placement.origin)));
        }
    }

    std::mt19937 dice_;
    int ticksPlayed_ = 0;
    int ticksWithoutInput_ = 0;
};

TEST(RandomPlay, BreaksNothingAndReachesEveryScreen) {
    constexpr int MinutesPerRun = 6;
    const int firstSeed = fromEnvironment("VORLUNE_RANDOM_SEED", 0);
    const int runs = fromEnvironment("VORLUNE_RANDOM_RUNS", 60);
    const std::vector<std::string> starts = profiles();
    // Shared by all runs: a landmark counts once any run has reached it, so a small number of runs
    // may leave some over.
    std::set<std::string> unseen = Landmarks;
    for (int seed = firstSeed; seed < firstSeed + runs; ++seed) {
        // Printed beforehand, so that it is there even if a sanitizer ends the program.
        std::cerr << "seed " << seed << '\n';
        // Seeds take the profiles in turn, so 60 runs give 15 to each of the four. The monkey
        // lives for one pass of the loop, and its end also checks for missing assets.
        Monkey monkey(starts[seed % starts.size()], seed);
        monkey.play(MinutesPerRun);
        ASSERT_FALSE(HasFailure()) << "with VORLUNE_RANDOM_SEED=" << seed;
        // Reached means that the game asked for the picture, whether or not it was drawn.
        std::erase_if(unseen,
                      [&](const std::string& name) { return monkey.assets.requested.contains(name); });
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

} // namespace

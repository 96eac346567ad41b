// The whole game from a first start to the last level, by touches alone.
#include "app/profile.h"
#include "app/run_state.h"
#include "level/level_play.h"
#include "screens/level_screen.h"
#include "screens/rateus_popup.h"
#include "support/player.h"

namespace {

using engine::director;

class Campaign : public testing::Test, public support::Player {
protected:
    /// One tick, with whatever comes between the player and the game got out of the way.
    void step() {
        if (director().dialog() != nullptr && sees("Offline_Interstitial.png")) {
            ++adCards;
            tap("Offline_Interstitial.png");
        } else if (isOn<game::Rateus_Popup>()) {
            ++ratingPopups;
            tapWhenReady("Rate_Later.png");
            wait(0.2f);
        }
        tick();
    }
    void stepFor(int seconds) {
        for (int ticks = 0; ticks < seconds * engine::TicksPerSecond; ++ticks) {
            step();
        }
    }
    /// Ends at the first tick of the next scene of this class.
    template <class Kind>
    void stepUntilNew() {
        const engine::Node* const old = &layer();
        for (int ticks = 0; &layer() == old || !isOn<Kind>(); ++ticks) {
            ASSERT_LT(ticks, 5 * engine::TicksPerSecond);
            step();
        }
    }

    /// Takes what the win overlay shows, and goes on. Returns the coins that were promised.
    int collect(bool doubled) {
        stepFor(2);
        const int coins = doubled ? 2 * game::GeneratedCoin : game::GeneratedCoin;
        tap(doubled ? "LCS_WatchVideo.png" : "LCS_Coin.png");
        EXPECT_TRUE(doubled || sees(std::to_string(coins)));
        stepFor(doubled ? 5 : 2);
        EXPECT_TRUE(!doubled || sees(std::to_string(coins)));
        tap(doubled ? "Claim_Button.png" : "LCS_Next.png");
        return coins;
    }

    int adCards = 0;
    int ratingPopups = 0;
};

TEST_F(Campaign, AllLevelsAreWonOneAfterAnotherAndPaidFor) {
    goToLevelGrid();
    tap("LS_Level_1.png");
    int balance = 200;
    for (int level = 1; level <= game::LevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_NO_FATAL_FAILURE(stepUntilNew<game::LevelPlay>());
        ASSERT_EQ(game::isSelectedLevel, level);
        winLevel();
        balance += collect(level % 7 == 0);
        ASSERT_EQ(stored("TotalCoin"), balance);
    }
    ASSERT_NO_FATAL_FAILURE(stepUntilNew<game::LevelScreen>());
    stepFor(1);

    EXPECT_EQ(stored("LevelOpen"), 91);
    EXPECT_TRUE(sees(std::to_string(balance)));
    // One card on the loading scene and one at every fourth win; the four wins that are both get no popup.
    EXPECT_EQ(adCards, 1 + 22);
    EXPECT_EQ(ratingPopups, 18 - 4);
}

TEST(Grid, OpensEveryLevelInEverySkin) {
    for (int level = 1; level <= game::LevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int skin = level % game::SkinCount + 1;
        support::Player player(
            support::profileWith({{"LevelOpen", 91}, {"SelectedBall", skin}, {"isAdPurchased", 1}}));
        player.goToLevelGrid();
        const std::string tile = "LS_Level_" + std::to_string(level) + ".png";
        for (int notches = 0; notches < 50 && !player.sees(tile); ++notches) {
            director().wheelTurned({384, 500}, -1);
            player.wait(0.2f);
        }
        player.tap(tile);
        player.wait(2.2f);
        ASSERT_TRUE(player.isOn<game::LevelPlay>());
        player.winLevel();
        EXPECT_EQ(game::isSelectedLevel, level);
        EXPECT_TRUE(player.sees("Commet_" + std::to_string(skin) + ".png"));
    }
}

} // namespace

// Which results are followed by an interstitial, and which by the request for a rating.
#include "reward_seeker.h"

namespace rewards {
namespace {

constexpr std::string_view Interstitial = "Offline_Interstitial.png";

/// Dismisses what follows a result, and returns 'A' for an ad, 'R' for the rating popup or '.' for nothing.
char dismissInterruption(RewardSeeker& player) {
    player.wait(0.4f);
    EXPECT_FALSE(player.sees(Interstitial)) << "before its half second";
    player.wait(0.2f);
    char kind = '.';
    if (player.sees(Interstitial)) {
        kind = 'A';
        player.tap(Interstitial);
    } else if (player.sees("Rate_Popup.png")) {
        kind = 'R';
        player.tapWhenReady("Rate_Later.png");
    }
    player.wait(2);
    EXPECT_FALSE(player.seesAnyOf({Interstitial, "Rate_Popup.png"}));
    EXPECT_TRUE(player.seesAnyOf({"LCS_Won.png", "LF_Text.png"}));
    EXPECT_TRUE(engine::director().isInputEnabled());
    return kind;
}

TEST(Cadence, EveryFourthResultBringsAnAdAndElseEveryFifthWinTheRatingPopup) {
    struct Run {
        std::string_view results; ///< Wins and losses.
        std::string_view expected;
        bool adsRemoved = false;
    };
    for (const Run& run : {
             Run{"WWWWWW", "...AR."}, Run{"WLWLLLLL", "...A...A"},
             Run{"WWWWWLL", "...AR.."},           // A loss never asks, though the wins stand at five.
             Run{"WWWWWLLWWWWW", "...AR..A...A"}, // The tenth win falls on an ad's turn.
             Run{"WWWWWWWWWW", "....R....R", true},
             Run{"LLLWWWWW", "........", true}, // The ad's turn counts even if no ad is shown.
         }) {
        RewardSeeker player({{"isAdPurchased", run.adsRemoved ? 1 : 0}});
        std::string interruptions;
        for (const char result : run.results) {
            result == 'W' ? player.win(1) : player.lose();
            interruptions += dismissInterruption(player);
        }
        EXPECT_EQ(interruptions, run.expected) << "after " << run.results;
    }
}

} // namespace
} // namespace rewards

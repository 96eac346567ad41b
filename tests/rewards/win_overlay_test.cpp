// What a win pays and unlocks, and the ways on from it.
#include "reward_seeker.h"

namespace rewards {
namespace {

using testing::IsEmpty;
using testing::Pair;

constexpr std::string_view CoinButton = "LCS_Coin.png";
constexpr std::string_view WatchButton = "LCS_WatchVideo.png";
constexpr std::string_view ClaimButton = "Claim_Button.png";

/// Has just won `level` for the first time, and looks at the offer.
struct FirstWinner : RewardSeeker {
    // `LevelOpen` equal to `level` means that this level is unlocked but not yet won, which makes
    // the win a first one. The defaults, level 7 and draw 2, offer 110 coins, so a player who
    // takes them ends with 310.
    explicit FirstWinner(int level = 7, int draw = 2) : RewardSeeker({{"LevelOpen", level}}) {
        win(level, draw);
        wait(2);
    }

    void takeCoins() {
        tap(CoinButton);
        wait(2);
    }
    void earnDoubledCoins() {
        tap(WatchButton);
        watchVideo();
        // The popup that takes the place of the offer needs time to settle before its button can
        // be tapped.
        waitForInput();
    }
};

void expectWaysOn(const RewardSeeker& player) {
    EXPECT_THAT(player.layoutPlaceOf("LCS_Home.png"), Pair(225, 150));
    EXPECT_THAT(player.layoutPlaceOf("LCS_Restart.png"), Pair(410, 150));
    EXPECT_THAT(player.layoutPlaceOf("LCS_Next.png"), Pair(580, 150));
    // The ways on and the offer exclude each other: no coins may be left to take once these
    // buttons are there.
    EXPECT_FALSE(player.seesAnyOf({CoinButton, WatchButton}));
}

TEST(WinOverlay, AFirstWinUnlocksTheNextLevelAndOffersOnlyItsCoins) {
    const FirstWinner player;
    EXPECT_EQ(player.stored("LevelOpen"), 8);
    EXPECT_THAT(player.gains(), IsEmpty());
    EXPECT_TRUE(player.sees("LCS_Won.png"));
    EXPECT_THAT(player.layoutPlaceOf(WatchButton), Pair(254, 134));
    EXPECT_THAT(player.layoutPlaceOf(CoinButton), Pair(514, 134));
    EXPECT_FALSE(player.seesAnyOf({"LCS_Home.png", "LCS_Restart.png", "LCS_Next.png"}));
}

TEST(WinOverlay, TheCoinsDependOnTheLevelAndTheDraw) {
    // Coins by draw, starting from draw 1. Levels up to 20 use the first row and those from 21 on
    // the second, so draw 2 pays 110 in level 20 and 130 in level 21.
    const std::vector Early{100, 110, 120, 100};
    const std::vector Late{120, 130, 140, 120, 120};
    for (const auto& [level, amounts] :
         {std::pair{1, Early}, {20, Early}, {21, Late}, {51, Late}, {90, Late}}) {
        int draw = 0;
        for (const int amount : amounts) {
            // The increment in this message moves `draw` on, and the player on the next line
            // relies on it: the first amount goes with draw 1.
            SCOPED_TRACE(testing::Message() << "level " << level << ", draw " << ++draw);
            FirstWinner player(level, draw);
            EXPECT_TRUE(player.sees(std::to_string(amount)));
            player.takeCoins();
            EXPECT_EQ(player.gains(), (Numbers{{"TotalCoin", amount}}));
        }
    }
}

TEST(WinOverlay, TakingTheCoinsRaisesTheCounterAndOpensTheWayToTheNextLevel) {
    FirstWinner player;
    EXPECT_TRUE(player.sees("200"));
    player.takeCoins();
    EXPECT_TRUE(player.sees("310"));
    expectWaysOn(player);

    player.tap("LCS_Next.png");
    player.wait(1);
    EXPECT_TRUE(player.isPlaying(8));
}

// `LevelOpen` 4 means that level 3 has been won before. The ways on must then show at once,
// without any offer, and the unlocked level must stay at 4.
TEST(WinOverlay, WinningALevelAgainPaysAndUnlocksNothing) {
    RewardSeeker player({{"LevelOpen", 4}});
    player.win(3);
    player.wait(2);
    expectWaysOn(player);
    EXPECT_EQ(player.stored("LevelOpen"), 4);
    EXPECT_THAT(player.gains(), IsEmpty());
}

TEST(WinOverlay, OfQuickTapsOnTheWaysOnTheFirstCounts) {
    constexpr int Grid = 0;
    // Where each button leads after level 7: Restart to 7, Next to 8, and Home to the grid, for
    // which 0 stands as it is no level's number.
    const std::map<std::string, int> Ways{
        {"LCS_Home.png", Grid}, {"LCS_Restart.png", 7}, {"LCS_Next.png", 8}};
    for (const auto& [button, level] : Ways) {
        SCOPED_TRACE(button);
        FirstWinner player;
        player.takeCoins();
        player.tap(button);
        // All three buttons, including the first again, are tapped in the same tick, so each way
        // has to win against both others and against its own repeat.
        for (const auto& other : Ways) {
            player.tap(other.first);
        }
        player.wait(1);
        EXPECT_TRUE(level == Grid ? player.isOnLevelGrid() : player.isPlaying(level));
    }
}

TEST(WinOverlay, AVideoDoublesTheCoinsWhichClaimPaysOnceOnTheWayToTheNextLevel) {
    FirstWinner player;
    // Remembered now, because the button is gone after the video and its old place is tapped then.
    const Vec2 coinButton = player.centreOf(CoinButton);
    player.earnDoubledCoins();
    // Twice the 110 of draw 2.
    EXPECT_TRUE(player.seesAtOnce({"Claim_Popup.png", "220"}));
    EXPECT_FALSE(player.seesAnyOf({"LCS_Won.png", CoinButton, WatchButton, "LF_loading.png"}));
    player.tapAt(coinButton);
    // The doubled coins are only promised so far; it is the Claim button that books them.
    EXPECT_THAT(player.gains(), IsEmpty());

    player.tap(ClaimButton);
    player.tick();
    // One tick after the first tap. A second payment would bring 640 instead of 200 + 220 = 420.
    player.tap(ClaimButton);
    EXPECT_THAT(player.seen(), testing::Contains("420").Times(2)) << "on the popup and on the counter";
    player.wait(1);
    EXPECT_EQ(player.coins(), 420);
    EXPECT_TRUE(player.isPlaying(8));
}

TEST(WinOverlay, AVideoCutShortLeavesTheOfferOpenOnceTheWaitIsOver) {
    FirstWinner player;
    player.tap(WatchButton);
    player.tapWhenReady("Offline_Close.png");
    // Still within the wait that outlives the closed video, so the tap on the coins that follows
    // must be blocked. One more second ends the wait, and the same button works again.
    player.wait(9.5f);
    player.tap(CoinButton);
    EXPECT_THAT(player.gains(), IsEmpty());

    player.wait(1);
    EXPECT_FALSE(player.seesAnyOf({"LF_loading.png", ClaimButton}));
    player.takeCoins();
    EXPECT_EQ(player.coins(), 310);
}

TEST(WinOverlay, AWinPaysOnceWhateverTheOrderAndSpeedOfTheTaps) {
    for (const std::string_view first : {CoinButton, WatchButton}) {
        for (const std::string_view second : {CoinButton, WatchButton}) {
            // In the same tick, about the end of the press, and as the buttons slide away.
            for (const int gap : {0, PressTicks - 1, PressTicks, PressTicks + 2}) {
                SCOPED_TRACE(testing::Message() << first << ", " << gap << " ticks, " << second);
                FirstWinner player;
                player.tap(first);
                player.tick(gap);
                player.tap(second);
                // Long enough for the video to play to its end where it was chosen, so each case
                // has settled before it is judged.
                player.wait(6);

                // The coins win if tapped first, and also if they follow the video button before
                // its press is over. Video, 11 ticks, coins pays the single 110; with 12 ticks the
                // video has started and the coins come too late. Two taps on the video button lead
                // to the video.
                const bool tookSingle = first == CoinButton || (second == CoinButton && gap < PressTicks);
                ASSERT_EQ(player.sees(ClaimButton), !tookSingle);
                // Checks the whole run, not just the present picture: where the single coins were
                // taken, no video may have been asked for at any time.
                EXPECT_EQ(player.assets.requested.contains("Offline_Video.png"), !tookSingle);
                EXPECT_FALSE(player.sees("LF_loading.png"));
                player.tap(tookSingle ? "LCS_Next.png" : ClaimButton);
                player.wait(1);
                EXPECT_EQ(player.coins(), tookSingle ? 310 : 420);
                EXPECT_TRUE(player.isPlaying(8));
            }
        }
    }
}

TEST(WinOverlay, AMouseLetGoBelowTheWindowDoesNotHitTheButtonsThatWaitThere) {
    FirstWinner player;
    // The press starts inside the window and ends 80 units below its lower edge, where a release
    // must not count as a tap on a button still out of sight.
    player.drag({580, 60}, {580, -80});
    player.wait(1);
    EXPECT_TRUE(player.sees(CoinButton));
}

TEST(WinOverlay, TheBackKeyCutsToTheLevelGridAndForfeitsTheCoins) {
    FirstWinner player;
    player.pressBackKey();
    EXPECT_TRUE(player.isOnLevelGrid());
    // The next level is unlocked by the win itself, before any coins are taken, so leaving early
    // costs only the coins.
    EXPECT_EQ(player.stored("LevelOpen"), 8);
    EXPECT_THAT(player.gains(), IsEmpty());
}

TEST(WinOverlay, AfterTheLastLevelNextAndClaimOpenTheLevelGrid) {
    for (const bool doubles : {false, true}) {
        SCOPED_TRACE(doubles ? "Claim" : "Next");
        // Level 90 is the last. Winning it still raises `LevelOpen` to 91, a level that does not
        // exist, so both ways forward must end on the grid.
        FirstWinner player(90);
        doubles ? player.earnDoubledCoins() : player.takeCoins();
        player.tap(doubles ? ClaimButton : "LCS_Next.png");
        player.wait(2);
        EXPECT_EQ(player.stored("LevelOpen"), 91);
        EXPECT_TRUE(player.isOnLevelGrid());
        // `goToFirstLevel` throws if the level does not come. It shows here that the grid still
        // works with 91 stored.
        EXPECT_NO_THROW(player.goToFirstLevel());
    }
}

} // namespace
} // namespace rewards

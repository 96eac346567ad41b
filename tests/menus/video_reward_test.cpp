// Watching a video for coins on the level grid.
#include "app/obj_class.h"
#include "screens/level_screen.h"
#include "support/player.h"

namespace {

using support::Player;
using support::profileWith;

// Follows the coins from the tap on the watch button, through the spinner and the video, to the
// stored total. A video runs for 180 ticks and pays 200 at its end; without a reward the spinner
// covers the grid for 600 ticks and then gives up. A reward stays pending until a wait picks it
// up, so the tests check both when it is booked and that it is booked once.
constexpr std::string_view WatchButton = "LS_WatchVideo.png";
constexpr std::string_view Video = "Offline_Video.png";
constexpr std::string_view Spinner = "LF_loading.png";

void startVideo(Player& player) {
    player.tap(WatchButton);
    player.waitFor(Video);
}

int waitUntilGone(Player& player, std::string_view name) {
    // In seconds, twice the longest stay expected here, so that a picture that goes late still
    // yields a tick count to compare.
    constexpr float Patience = 20;
    return player.waitUntil([&] { return !player.sees(name); }, "a picture to go", Patience);
}

TEST(VideoReward, EachVideoWatchedToItsEndPays200Once) {
    Player player;
    player.goToLevelGrid();
    for (const int coins : {400, 600}) {
        startVideo(player);
        EXPECT_EQ(waitUntilGone(player, Video), 180);
        player.tick();
        EXPECT_FALSE(player.sees(Spinner));
        // Longer than the ten seconds after which a wait gives up, so a second payment at that
        // point would show in the total.
        player.wait(11);
        EXPECT_TRUE(player.sees(std::to_string(coins)));
        EXPECT_EQ(player.stored("TotalCoin"), coins);
    }
}

TEST(VideoReward, AVideoClosedEarlyPaysNothingThoughAnEarlierOneDid) {
    Player player;
    player.goToLevelGrid();
    startVideo(player);
    player.wait(4);

    startVideo(player);
    // One tick short of the 180 that would have earned the coins.
    player.tick(179);
    player.tap("Offline_Close.png");
    EXPECT_FALSE(player.sees(Video));
    // The first wait's time-out would have come a second sooner.
    EXPECT_EQ(waitUntilGone(player, Spinner), 600);
    EXPECT_EQ(player.stored("TotalCoin"), 400);
}

TEST(VideoReward, WithAdsRemovedTheGridIsCoveredForTenSecondsForNothing) {
    Player player(profileWith({{"isAdPurchased", 1}}));
    player.goToLevelGrid();
    player.tap(WatchButton);
    player.waitFor(Spinner);
    // Forgets the sounds made so far, so that the list shows only whether the covered buttons
    // answer.
    player.audio.played.clear();

    for (const char* button : {"SS_Back.png", "LS_CoinPlusSign.png", "LS_Level_1.png", "LS_WatchVideo.png"}) {
        player.tap(button);
    }
    EXPECT_THAT(player.audio.played, testing::IsEmpty());
    EXPECT_EQ(waitUntilGone(player, Spinner), 600);
    EXPECT_TRUE(player.isOn<game::LevelScreen>());
    EXPECT_EQ(player.stored("TotalCoin"), 200);
}

TEST(VideoReward, ARewardThatNobodyWaitedForIsBookedByTheNextWait) {
    Player player;
    player.goToLevelGrid();
    game::ObjClass::rewardAd();
    player.wait(4);
    EXPECT_EQ(player.stored("TotalCoin"), 200);

    startVideo(player);
    // Closed early, this video earns nothing itself, so the step from 200 to 400 is the reward
    // left pending above.
    player.tap("Offline_Close.png");
    player.tick();
    EXPECT_EQ(player.stored("TotalCoin"), 400);
}

} // namespace

// The pause overlay keeps taps from a level that runs on beneath it.
#include "reward_seeker.h"

#include "headless/winning_taps.h"

namespace rewards {
namespace {

using testing::Contains;
using testing::Not;

constexpr int Level = 3;
constexpr std::string_view Panel = "PS_Popup.png";
constexpr std::string_view LaunchSound = "move.mp3";

struct PausedPlayer : RewardSeeker {
    PausedPlayer() {
        startLevel(Level);
        tapWhenReady("PauseBtn.png");
        wait(1.5f);
    }

    /// Taps `first` and, during its press, every button of the overlay.
    void tapInHaste(std::string_view first) {
        tap(first);
        for (const char* button : {"PS_Resume.png", "PS_Replay.png", "PS_Home.png", "PS_Close.png"}) {
            tick(2);
            tap(button);
        }
        EXPECT_EQ(tapSounds(), 1);
    }
};

TEST(PauseOverlay, NoTapReachesTheLevelUntilResumeOrCloseHasSlidItAway) {
    for (const char* button : {"PS_Resume.png", "PS_Close.png"}) {
        SCOPED_TRACE(button);
        PausedPlayer player;
        // The address serves as the level's identity: the same node after Resume or Close means
        // that the level went on and was not opened afresh.
        const engine::Node* level = &player.layer();
        // Aimed at the level beneath: the sky would launch a comet, the shield button would use up
        // a shield, and the pause button could open a second panel.
        player.tapSky();
        player.tap("CommetShadow.png");
        player.tap("PauseBtn.png");
        player.wait(1.5f);
        EXPECT_THAT(player.seen(), Contains(Panel).Times(1));
        EXPECT_THAT(player.gains(), testing::IsEmpty());

        player.tapInHaste(button);
        player.wait(1.2f);
        EXPECT_FALSE(player.seesAnyOf({Panel, "PS_BG.png"}));
        EXPECT_EQ(&player.layer(), level);
        // No launch has sounded up to here. The same tap on the sky is then repeated and must
        // sound, which shows that the check above would have caught a tap that got through.
        EXPECT_THAT(player.audio.played, Not(Contains(LaunchSound)));
        player.tapSky();
        EXPECT_THAT(player.audio.played, Contains(LaunchSound));
    }
}

TEST(PauseOverlay, ReplayOpensTheLevelAfreshOnce) {
    PausedPlayer player;
    const engine::Node* level = &player.layer();
    player.tapInHaste("PS_Replay.png");
    // A node other than the old one means that the level was replaced. Winning before that would
    // still play on the old one.
    player.waitUntil([&] { return &player.layer() != level; }, "the new level");
    player.winLevel();
    EXPECT_EQ(player.stored("LevelOpen"), Level + 1);
}

TEST(PauseOverlay, HomeOpensTheLevelGrid) {
    PausedPlayer player;
    player.tapInHaste("PS_Home.png");
    player.wait(1);
    EXPECT_TRUE(player.isOnLevelGrid());
}

TEST(PauseOverlay, ALevelWonBeneathItOffersItsCoinsAfterResume) {
    RewardSeeker player;
    player.startLevel(1);
    // The pause button is tapped just before the last launch, after which the level takes no more taps.
    const std::span<const int> taps = headless::winningTaps(1);
    player.tick(taps.front());
    player.tapSky();
    player.tick(taps.back() - taps.front());
    player.tap("PauseBtn.png");
    // Falls in the same tick as the tap on the pause button, when the overlay does not yet hold
    // back taps, so the last comet still flies and wins the level.
    player.tapSky();
    // Set before the win so that its coins are known: draw 1 pays 100 in level 1, and 200 + 100
    // gives the 300 checked at the end.
    player.system.nextDraws = {1};
    player.waitFor("LCS_Coin.png");
    player.wait(1);
    // The offer has appeared while the panel is still up. Without this check the test could pass
    // with a pause that the win had already closed.
    ASSERT_TRUE(player.sees(Panel));

    player.tap("PS_Resume.png");
    player.wait(1.5f);
    player.tap("LCS_Coin.png");
    EXPECT_EQ(player.coins(), 300);
}

} // namespace
} // namespace rewards

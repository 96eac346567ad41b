// Every level can be won without an item, by taps that a person could make.
#include "app/profile.h"
#include "headless/winning_taps.h"
#include "level/layouts/level_table.h"
#include "support/player.h"

namespace {

// Replays the stored taps of every level in a fresh player and expects a win each time. The taps
// themselves are checked first: one for each comet, and at least 12 ticks, a fifth of a second,
// apart.
TEST(Winnable, EveryLevelIsWonByItsTaps) {
    constexpr int ShortestGap = 12;
    ASSERT_EQ(std::ssize(game::allLevels()), game::LevelCount);
    for (const game::LevelLayout& level : game::allLevels()) {
        SCOPED_TRACE("level " + std::to_string(level.LevelNumber));
        const std::span<const int> taps = headless::winningTaps(level.LevelNumber);
        EXPECT_EQ(std::ssize(taps), level.CommetCount);
        // Starts at the second tap, as each is compared with the one before.
        for (std::size_t i = 1; i < taps.size(); ++i) {
            EXPECT_GE(taps[i] - taps[i - 1], ShortestGap);
        }

        support::Player player;
        player.startLevel(level.LevelNumber);
        EXPECT_EQ(player.replay(taps).outcome, headless::Outcome::Won);
        EXPECT_TRUE(player.sees("LCS_BG.png"));
    }
}

} // namespace

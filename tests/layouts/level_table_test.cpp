/*
 * Checks the game's level table as a whole. The records go through the same fault finder that the
 * validation tests exercise, then their parts are counted and each number is looked up. A last
 * test looks for slips that no range check can see, by comparing the end of every path with its
 * start.
 */
#include "level/layouts/level_table.h"
#include "level/layouts/level_validation.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(LevelTable, EveryRecordIsValidAndInItsPlace) {
    EXPECT_THAT(findTableFaults(allLevels()), testing::IsEmpty());
}

TEST(LevelTable, HoldsEveryCommetLineAndBall) {
    std::size_t commets = 0;
    std::size_t lines = 0;
    std::size_t balls = 0;
    for (const LevelLayout& level : allLevels()) {
        commets += level.Commets.size();
        lines += level.Lines.size();
        balls += level.Hurdles.Balls.size();
    }
    EXPECT_EQ(allLevels().size(), 90U);
    EXPECT_EQ(commets, 360U);
    EXPECT_EQ(lines, 277U);
    EXPECT_EQ(balls, 38U);
}

TEST(LevelTable, FindsEachLevelByItsNumberAndNoOther) {
    for (const LevelLayout& level : allLevels()) {
        // Addresses are compared, so the lookup has to return the record in the table itself and
        // not a copy.
        EXPECT_EQ(findLevel(level.LevelNumber), &level) << "level " << level.LevelNumber;
    }
    for (const int number : {-1, 0, 91}) {
        EXPECT_EQ(findLevel(number), nullptr) << "level " << number;
    }
}

// A mistyped digit in a start or in a last leg shows as a lap that does not close.
TEST(LevelTable, EveryPathEndsCloseToItsStart) {
    constexpr float WidestGap = 13;
    for (const LevelLayout& level : allLevels()) {
        const auto expectClosed = [&](Vec2 start, const PathMotion* legs) {
            // Comets that do not follow a path come in as null, and a ball without legs has no
            // last leg to look at, so both are passed over.
            if (legs != nullptr && !legs->empty()) {
                EXPECT_LE(length(legs->back().To - start), WidestGap) << "level " << level.LevelNumber;
            }
        };
        for (const CommetSpec& commet : level.Commets) {
            expectClosed(level.startOf(commet), std::get_if<PathMotion>(&commet.Motion));
        }
        for (const BallSpec& ball : level.Hurdles.Balls) {
            expectClosed(ball.Start, &ball.Legs);
        }
    }
}

} // namespace
} // namespace game

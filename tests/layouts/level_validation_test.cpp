/*
 * Tests the fault finder by breaking a level that has no faults. `soundLevel` builds that level
 * with enough optional parts for every kind of damage to find something to spoil, and each entry
 * of `Damages` pairs one change with the message it must cause. The last test gives the finder a
 * small table, where the places of the records matter as well as their contents.
 */
#include "level/layouts/level_validation.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Comet 1 runs a path and comet 2 an orbit.
LevelLayout soundLevel(int number) {
    const PathMotion rail{{{100, 0}, 1}, {{0, 0}, 1}};
    const CommetSpec onRail{.LineIndex = 1, .ShadowPicture = 1, .Motion = rail};
    // An orbit needs an anchor, and a path must not have one, so the two comets together cover
    // both sides of that rule.
    const CommetSpec onCircle{.OrbitAnchor = Vec2{2, 0.5}, .Motion = OrbitMotion{4, 720}};
    // `DotCount` is left at its default of 2, which is valid only up to two comets. That is why
    // one entry below can cause a dot fault just by raising `CommetCount` to 3.
    return {
        .LevelNumber = number,
        .CommetCount = 2,
        .Lines = {{.Picture = 1}, {.Picture = 2}},
        .Commets = {onRail, onCircle},
        .Hurdles = {.Tracks = {{.Picture = "track.png"}}, .Balls = {{.Legs = rail}, {.BodyTag = 11}}},
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .HurdlesBelowOverlay = true,
    };
}

struct Damage {
    // The text without the "level 7: " in front, which the test adds.
    const char* fault;
    // A plain function pointer is enough, because the lambdas below capture nothing. Each changes
    // the level in place.
    void (*apply)(LevelLayout&);
};

// clang-format off
const Damage Damages[] = {
    {"CommetCount is 0, outside 1 to 8", [](auto& l) { l.CommetCount = 0; }},
    {"CommetCount is 9, outside 1 to 8", [](auto& l) { l.CommetCount = 9; }},
    {"Commets does not hold CommetCount comets", [](auto& l) { l.Commets.pop_back(); }},
    {"DotCount is 1, outside 2 to 8", [](auto& l) { l.DotCount = l.CommetCount = 1; }},
    {"DotCount is 2, outside 3 to 8", [](auto& l) { l.CommetCount = 3; }},
    {"DotCount is 9, outside 2 to 8", [](auto& l) { l.DotCount = 9; }},
    {"CountdownThreshold is 3, outside 1 to 2", [](auto& l) { l.CountdownThreshold = 3; }},
    {"DragCommet is 3, outside 1 to 2", [](auto& l) { l.DragCommet = 3; }},
    {"BackPartPicture is empty", [](auto& l) { l.BackPartPicture = ""; }},
    {"BarScaleX is not positive", [](auto& l) { l.BarScaleX = 0; }},
    {"DotScaleX is not positive", [](auto& l) { l.DotScaleX = -1; }},

    {"the number of lines is 9, outside 1 to 8", [](auto& l) { l.Lines.resize(9); }},
    {"line 2: Picture is not positive", [](auto& l) { l.Lines[1].Picture = 0; }},
    {"line 1: Duration is not positive", [](auto& l) { l.Lines[0].Spin = OrbitMotion{0, 720}; }},

    {"comet 1: LineIndex is 3, outside 1 to 2", [](auto& l) { l.Commets[0].LineIndex = 3; }},
    {"comet 1: XOfLine is 0, outside 1 to 2", [](auto& l) { l.Commets[0].Start = xOfLine(0, 5); }},
    {"comet 1: YOfLine is 3, outside 1 to 2", [](auto& l) { l.Commets[0].Start = yOfLine(5, 3); }},
    {"comet 2: Parent is 3, outside 1 to 2", [](auto& l) { l.Commets[1].Parent = 3; }},
    {"comet 1: ShadowPicture is not positive", [](auto& l) { l.Commets[0].ShadowPicture = 0; }},
    {"comet 1: a ShadowPicture needs a LineIndex", [](auto& l) { l.Commets[0].LineIndex.reset(); }},
    {"comet 2: an orbit needs an OrbitAnchor", [](auto& l) { l.Commets[1].OrbitAnchor.reset(); }},
    {"comet 1: an OrbitAnchor needs an orbit", [](auto& l) { l.Commets[0].OrbitAnchor = Vec2{2, 2}; }},
    {"comet 2: Angle is 0", [](auto& l) { l.Commets[1].Motion = OrbitMotion{4, 0}; }},
    {"comet 1: a path needs at least two legs", [](auto& l) { l.Commets[0].Motion = PathMotion(1); }},
    {"comet 1: leg 2: Duration is not positive", [](auto& l) { l.Commets[0].Motion = PathMotion(2); }},

    {"the number of tracks is 0, outside 1 to 2", [](auto& l) { l.Hurdles.Tracks.clear(); }},
    {"the number of balls is 0, outside 1 to 4", [](auto& l) { l.Hurdles.Balls.clear(); }},
    {"track 1: Picture is empty", [](auto& l) { l.Hurdles.Tracks[0].Picture = ""; }},
    {"ball 2: BodyTag is not 11", [](auto& l) { l.Hurdles.Balls[1].BodyTag = 10; }},
    {"ball 1: StartDelay is not positive", [](auto& l) { l.Hurdles.Balls[0].StartDelay = -1; }},
    {"ball 1: leg 1: Duration is not positive", [](auto& l) { l.Hurdles.Balls[0].Legs[0].Duration = 0; }},
    {"no ball has the frozen tag 12", [](auto& l) { l.FrozenBallTags = {10, 12}; }},
    {"HurdleContact needs hurdles", [](auto& l) { l.Hurdles = {}; }},
    {"HurdlesBelowOverlay needs hurdles", [](auto& l) { l.Hurdles = {}; }},
};
// clang-format on

TEST(LevelValidation, NamesEachFaultWithItsLevel) {
    // Stops the test if the undamaged level has faults, since a message found later might then
    // come from the level and not from the damage.
    ASSERT_THAT(findFaults(soundLevel(7)), IsEmpty());
    for (const Damage& damage : Damages) {
        // Every damage gets a fresh level, so that no fault is carried over to the next.
        LevelLayout level = soundLevel(7);
        damage.apply(level);
        // One change may cause several faults, so only the expected one is looked for. A
        // `CommetCount` of 9, for example, is out of range and also disagrees with the two comets
        // held, and clearing `Hurdles` breaks both flags that need them.
        EXPECT_THAT(findFaults(level), Contains(std::string("level 7: ") + damage.fault));
    }
}

TEST(LevelValidation, ATableReportsItsOrderAndItsRecords) {
    // Level 1 is where it belongs. Level 3 stands in place 2, and 91 is both in the wrong place
    // and past the last number, so it is named twice, its place first. The exact list also shows
    // that the gaps between the numbers bring no messages of their own.
    const std::vector table{soundLevel(1), soundLevel(3), soundLevel(91)};
    EXPECT_THAT(findTableFaults(table),
                ElementsAre("level 3: stands in place 2", "level 91: stands in place 3",
                            "level 91: LevelNumber is 91, outside 1 to 90"));
}

} // namespace
} // namespace game

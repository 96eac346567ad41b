// The records of levels 51 to 60.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// Two circles and two hexagons, and two balls on a U through their centres.
LevelLayout level51() {
    // LineIndex counts from 1: comet 2's corners run from x 413 to 638, around the 525 of the
    // second entry in Lines. The circles name their line through centreOfLine, while the hexagon
    // corners are plain coordinates and have to be edited by hand when a line moves. Six hexagon
    // legs of 0.5 add up to 3, the first number of the OrbitMotions. The balls run the same U from
    // opposite ends, three legs out and three back, so they trade ends after three legs.
    // FrozenBallTags repeats the two BodyTags; change them together.
    return {
        .LevelNumber = 51,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {255, 640}},
            {.Picture = 2, .Position = {525, 640}},
            {.Picture = 1, .Position = {525, 370}},
            {.Picture = 2, .Position = {255, 370}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 10,
             .OrbitAnchor = Vec2{2, 0.5}, .Motion = OrbitMotion{3, 720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {466, 744}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{577, 740}, {638, 649}, {584, 538},
                                      {466, 535}, {413, 640}, {466, 742}})},
            {.LineIndex = 3, .ShadowPicture = 1, .Start = centreOfLine(3), .GlowRotation = 10,
             .OrbitAnchor = Vec2{2, 0.5}, .Motion = OrbitMotion{3, 720}},
            {.LineIndex = 4, .ShadowPicture = 2, .Start = {203, 477}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{307, 470}, {367, 374}, {315, 269},
                                      {203, 268}, {143, 373}, {203, 477}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level_51_HardleLine.png", .Position = {390, 503}}},
            .Balls = {
                {.BodyTag = 10, .Start = {252, 643},
                 .Legs = evenLegs(1, {{252, 367}, {525, 367}, {530, 643},
                                      {525, 367}, {252, 367}, {252, 643}})},
                {.BodyTag = 11, .Start = {530, 643},
                 .Legs = evenLegs(1, {{525, 367}, {252, 367}, {252, 643},
                                      {252, 367}, {525, 367}, {530, 643}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .BodiesDisabledUntilLaunch = true,
    };
}

// Three triangles stacked into a large one, with two comets on each.
LevelLayout level52() {
    // Comets 1 and 4 both take this path, so an edit here moves the pair. The legs list only the
    // corners still to be reached: the comets start on the apex {382, 728}, which therefore comes
    // last and closes the triangle. Of each pair, only the first comet names a ShadowPicture.
    const PathMotion top = evenLegs(0.8, {{253, 515}, {515, 515}, {382, 728}});
    // Shared by comets 2 and 5. Its apex at y 500 lies just under the upper triangle's base at y
    // 515, which makes the stack; moving one triangle means moving the others too.
    const PathMotion left = evenLegs(0.8, {{125, 280}, {384, 280}, {254, 500}});
    // The same heights as the left triangle, 280 and 500, with the corners 261 to 267 units
    // further right. Comets 3 and 6 share it.
    const PathMotion right = evenLegs(0.8, {{392, 280}, {645, 280}, {520, 500}});
    return {
        .LevelNumber = 52,
        .CommetCount = 6,
        .Lines = {
            {.Picture = 1, .Position = {385, 625}},
            {.Picture = 1, .Position = {252, 393}},
            {.Picture = 1, .Position = {520, 393}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {382, 728}, .GlowRotation = 225, .Motion = top},
            {.LineIndex = 2, .ShadowPicture = 1, .Start = {252, 502}, .GlowRotation = 220, .Motion = left},
            {.LineIndex = 3, .ShadowPicture = 1, .Start = {520, 502}, .GlowRotation = 220, .Motion = right},
            {.LineIndex = 1, .Start = {382, 728}, .GlowRotation = 225, .Motion = top},
            {.LineIndex = 2, .Start = {252, 502}, .GlowRotation = 220, .Motion = left},
            {.LineIndex = 3, .Start = {520, 502}, .GlowRotation = 220, .Motion = right},
        },
        .ShieldContactSound = false,
        .GhostDimsLine = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two circles inside a diamond.
LevelLayout level53() {
    return {
        .LevelNumber = 53,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {375, 397}},
            {.Picture = 2, .Position = {375, 497}},
            {.Picture = 3, .Position = {375, 497}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 90,
             .OrbitAnchor = Vec2{0.5, -0.7}, .Motion = OrbitMotion{4, 720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 90,
             .OrbitAnchor = Vec2{0.5, -1.88}, .Motion = OrbitMotion{8, 720}},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {97, 499}, .GlowRotation = 45,
             .Motion = evenLegs(1, {{378, 774}, {643, 499}, {376, 224}, {97, 499}})},
        },
        .LevelSkipAlsoLaunches = true,
        .ShadowFirstLineAtInit = true,
    };
}

// A circle in a square frame, joined to it by four short rails.
LevelLayout level54() {
    return {
        .LevelNumber = 54,
        .CommetCount = 6,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {384, 509}},
            {.Picture = 2, .Position = {495, 633}},
            {.Picture = 3, .Position = {513, 402}},
            {.Picture = 4, .Position = {264, 614}},
            {.Picture = 5, .Position = {274, 386}},
            {.Picture = 6, .Position = {383, 510}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 90,
             .OrbitAnchor = Vec2{0.5, -0.8}, .Motion = OrbitMotion{4, 720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {493, 770}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{493, 537}, {493, 764}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {639, 402}, .GlowRotation = 270,
             .Motion = evenLegs(1, {{408, 402}, {635, 402}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {125, 615}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{343, 615}, {132, 615}})},
            {.LineIndex = 5, .ShadowPicture = 5, .Start = {277, 256},
             .Motion = evenLegs(1, {{277, 490}, {277, 260}})},
            {.LineIndex = 6, .ShadowPicture = 6, .Start = {130, 763}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{635, 763}, {635, 260}, {130, 260}, {130, 763}})},
        },
        .LevelSkipAlsoLaunches = true,
    };
}

// Four circles on the ends of a cross, along which two balls run.
LevelLayout level55() {
    // The return type has to be spelled out, because a lambda cannot deduce one from a braced
    // list. One argument sets both LineIndex and the centre, so the two cannot drift apart.
    const auto circleOn = [](int line) -> CommetSpec {
        // ShadowPicture is fixed at 1 because the four lines all use Picture 1; it follows the
        // line's Picture and not its index. A line with another picture would need its own value
        // here.
        return {.LineIndex = line, .ShadowPicture = 1, .Start = centreOfLine(line), .GlowRotation = 95,
                .OrbitAnchor = Vec2{0.5, -0.42}, .Motion = OrbitMotion{4, 720}};
    };
    // The tracks cross near {377, 507}. Ball 10 gets there after 178 of its 365 units and ball 11
    // after 173 of its 343, both about halfway along a leg of 1. The balls therefore pass the
    // crossing at nearly the same point of their runs, and a change to one Start or leg value
    // shifts that meeting.
    return {
        .LevelNumber = 55,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {375, 695}},
            {.Picture = 1, .Position = {566, 509}},
            {.Picture = 1, .Position = {375, 324}},
            {.Picture = 1, .Position = {191, 510}},
        },
        .Commets = {circleOn(1), circleOn(2), circleOn(3), circleOn(4)},
        .Hurdles = {
            .Tracks = {{.Picture = "Level_55_HardleLine.png", .Position = {380, 506}}},
            .Balls = {
                {.BodyTag = 10, .Start = {377, 685}, .Legs = evenLegs(1, {{377, 320}, {377, 685}})},
                {.BodyTag = 11, .Start = {550, 507}, .Legs = evenLegs(1, {{207, 507}, {550, 507}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two squares strung on a diagonal.
LevelLayout level56() {
    return {
        .LevelNumber = 56,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {388, 500}},
            {.Picture = 2, .Position = {497, 608}},
            {.Picture = 3, .Position = {313, 428}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {658, 772}, .GlowRotation = 225,
             .Motion = evenLegs(2, {{117, 231}, {658, 772}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {408, 700}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{587, 700}, {587, 520}, {403, 520}, {408, 700}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {219, 524}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{408, 515}, {408, 340}, {215, 340}, {219, 524}})},
        },
        .LevelSkipAlsoLaunches = true,
        .ShadowFirstLineAtInit = true,
    };
}

// A circle, a pentagon and a square in a chain. The pentagon's two comets differ in two corners.
LevelLayout level57() {
    // Comets 3 and 5 share this path, clockwise from the upper left corner. The last corner equals
    // their Start, {410, 518}, which closes the square.
    const PathMotion square = evenLegs(1, {{655, 518}, {655, 280}, {410, 278}, {410, 518}});
    // The pentagon's paths are written out twice because their first two corners are not equal,
    // {575, 611} and {507, 412} against {566, 606} and {500, 415}; one shared constant would move
    // one of the comets. The totals agree for all five comets: five legs of 0.8, four legs of 1
    // and the OrbitMotion's 4 each make 4.
    return {
        .LevelNumber = 57,
        .CommetCount = 5,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {224, 599}},
            {.Picture = 2, .Position = {407, 568}},
            {.Picture = 3, .Position = {529, 397}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 95,
             .OrbitAnchor = Vec2{0.5, -0.9}, .Motion = OrbitMotion{4, 720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {410, 727}, .GlowRotation = 135,
             .Motion = evenLegs(0.8, {{575, 611}, {507, 412}, {310, 414}, {245, 600}, {410, 727}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {410, 518}, .GlowRotation = 90, .Motion = square},
            {.LineIndex = 2, .Start = {410, 727}, .GlowRotation = 135,
             .Motion = evenLegs(0.8, {{566, 606}, {500, 415}, {310, 414}, {245, 600}, {410, 727}})},
            {.LineIndex = 3, .Start = {410, 518}, .GlowRotation = 90, .Motion = square},
        },
        .BodiesDisabledUntilLaunch = true,
        .DragCommet = 3,
    };
}

// A pair of level rails across a pair of upright ones.
LevelLayout level58() {
    // A rail's fixed coordinate is repeated in its Position, its Start and both legs, so moving
    // the first rail from y 625 means changing four numbers. The comets all have legs of 1, but
    // they reach the crossings at different points: on its first leg a comet on a level rail comes
    // to x 430 after 265 of 469 units, while one on an upright rail comes to y 625 after 120 of
    // 495.
    return {
        .LevelNumber = 58,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {405, 625}},
            {.Picture = 1, .Position = {405, 565}},
            {.Picture = 2, .Position = {430, 500}},
            {.Picture = 2, .Position = {500, 500}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {165, 625}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{634, 625}, {165, 625}})},
            {.LineIndex = 2, .ShadowPicture = 1, .Start = {165, 565}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{634, 565}, {165, 565}})},
            {.LineIndex = 3, .ShadowPicture = 2, .Start = {430, 745}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{430, 250}, {430, 745}})},
            {.LineIndex = 4, .ShadowPicture = 2, .Start = {500, 745}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{500, 250}, {500, 745}})},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A house: a roof and a gable over two squares.
LevelLayout level59() {
    // The roof is an open line, so comet 1 runs out over {511, 760} to {620, 572} and back the
    // same way, four legs of 1 in all. The gable has only three legs; 1.333333 for each gives
    // 3.999999, which keeps its comet level with the total of 4 on the roof and on both squares.
    // With legs of 1 it would come round in 3 and pull ahead.
    return {
        .LevelNumber = 59,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {444, 667}},
            {.Picture = 2, .Position = {271, 662}},
            {.Picture = 3, .Position = {501, 448}},
            {.Picture = 4, .Position = {267, 446}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {270, 762}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{511, 760}, {620, 572}, {511, 760}, {270, 760}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {262, 757}, .GlowRotation = 135,
             .Motion = evenLegs(1.333333, {{383, 567}, {159, 567}, {262, 757}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {378, 570}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{615, 570}, {615, 335}, {385, 335}, {385, 570}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {145, 563}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{385, 563}, {385, 335}, {145, 335}, {145, 563}})},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A wheel: two pentagons joined by five spokes.
LevelLayout level60() {
    return {
        .LevelNumber = 60,
        .CommetCount = 7,
        .BackPartPicture = SecondBackPart,
        .Lines = {
            {.Picture = 1, .Position = {388, 575}},
            {.Picture = 2, .Position = {388, 786}},
            {.Picture = 3, .Position = {169, 617}},
            {.Picture = 4, .Position = {608, 618}},
            {.Picture = 5, .Position = {526, 359}},
            {.Picture = 6, .Position = {252, 358}},
            {.Picture = 7, .Position = {386, 565}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {390, 855}, .GlowRotation = 135,
             .Motion = evenLegs(0.8, {{665, 637}, {568, 300}, {206, 305}, {104, 631}, {390, 855}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {390, 855}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{390, 713}, {390, 855}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {103, 632}, .GlowRotation = 105,
             .Motion = evenLegs(0.5, {{231, 600}, {103, 632}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {669, 629}, .GlowRotation = 260,
             .Motion = evenLegs(0.5, {{541, 599}, {669, 629}})},
            {.LineIndex = 5, .ShadowPicture = 5, .Start = {568, 301}, .GlowRotation = -40,
             .Motion = evenLegs(0.5, {{477, 420}, {568, 301}})},
            {.LineIndex = 6, .ShadowPicture = 6, .Start = {215, 302}, .GlowRotation = 40,
             .Motion = evenLegs(0.5, {{293, 422}, {215, 302}})},
            {.LineIndex = 7, .ShadowPicture = 7, .Start = {242, 599}, .GlowRotation = 40,
             .Motion = evenLegs(0.8, {{384, 708}, {534, 597}, {479, 422}, {293, 422}, {242, 599}})},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
        .GlowEndZOrder = 2,
    };
}

// clang-format on

} // namespace

// The builders above sit in an unnamed namespace, so this function is the only way to reach them
// from another source file. Each call builds the ten records afresh and hands the caller a vector
// of its own.
std::vector<LevelLayout> levels51To60() {
    // The order follows LevelNumber: index 0 holds level 51 and index 9 level 60, so number minus
    // 51 gives the index. A builder left out of this list would never be called.
    return {level51(), level52(), level53(), level54(), level55(),
            level56(), level57(), level58(), level59(), level60()};
}

} // namespace game::records

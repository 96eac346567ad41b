// The records of levels 81 to 90.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// A frame with pointed sides, and two rectangles on it that a comet and a ball each share.
LevelLayout level81() {
    // Each loop ends at or close to the Start of the comet and ball that follow it, so a new lap
    // joins on without a visible jump. Times follow leg length: the 245 units across take 1 and
    // the 110 units down take 0.5, which makes 3 for a lap.
    const PathMotion upper{{{500, 735}, 1}, {{500, 625}, 0.5}, {{255, 625}, 1}, {{255, 735}, 0.5}};
    const PathMotion lower{{{500, 320}, 1}, {{500, 210}, 0.5}, {{257, 210}, 1}, {{258, 320}, 0.5}};
    // Only the two straight runs across, of about 420 units, take 1. The eight shorter legs, of
    // 110 to 128 units, take 0.5 each, so a lap adds up to 6, two laps of either rectangle.
    const CommetSpec onFrame{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {170, 685}, .GlowRotation = 90,
        .Motion = PathMotion{{{589, 679}, 1}, {{590, 569}, 0.5}, {{663, 471}, 0.5}, {{590, 378}, 0.5},
                             {{589, 266}, 0.5}, {{165, 261}, 1}, {{165, 376}, 0.5}, {{87, 468}, 0.5},
                             {{164, 557}, 0.5}, {{170, 685}, 0.5}}};
    // The threshold is compared with the comet index after a shield reset has stepped back. With
    // 2, going back from three comets to two keeps the countdown, while going back from two to one
    // cancels it. Both ball tags are listed as frozen, so a ball that takes part in a blast stops
    // where it is.
    return {
        .LevelNumber = 81,
        .CommetCount = 4,
        .CountdownThreshold = 2,
        .Lines = {{.Picture = 1, .Position = {378, 471}}},
        .Commets = {
            onFrame, onFrame,
            {.Start = {255, 735}, .GlowRotation = 90, .Motion = upper},
            {.Start = {258, 315}, .GlowRotation = 90, .Motion = lower},
        },
        .Hurdles = {
            .Tracks = {
                {.Picture = "Level_81_hardleLine.png", .Position = {378, 679}},
                {.Picture = "Level_81_hardleLine.png", .Position = {378, 263}},
            },
            .Balls = {
                {.BodyTag = 10, .Start = {257, 735}, .Legs = upper},
                {.BodyTag = 11, .Start = {258, 315}, .Legs = lower},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two overlapping squares: three comets on one, four balls on the other.
LevelLayout level82() {
    // The comets' top side, near y 608, cuts the balls' right side, near x 580, and their left
    // side cuts the balls' bottom side. Those two crossings are where they can meet. All four
    // balls walk the same corners in the same order, each list turned by one: after one leg ball
    // 10 is at {579, 810}, where ball 11 began. Keep the leg times equal, or the balls lose their
    // even spacing.
    const PathMotion square = evenLegs(1, {{656, 609}, {654, 222}, {266, 216}, {264, 608}});
    return {
        .LevelNumber = 82,
        .CommetCount = 3,
        .Lines = {{.Picture = 1, .Position = {459, 413}}},
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {264, 608}, .GlowRotation = 90, .Motion = square},
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {264, 608}, .GlowRotation = 90, .Motion = square},
            {.Start = {264, 608}, .GlowRotation = 90, .Motion = square},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level_82_hardleLine.png", .Position = {384, 615}}},
            .Balls = {
                {.BodyTag = 10, .Start = {191, 810},
                 .Legs = evenLegs(1, {{579, 810}, {580, 422}, {191, 426}, {191, 810}})},
                {.BodyTag = 11, .Start = {579, 810},
                 .Legs = evenLegs(1, {{580, 422}, {191, 426}, {191, 810}, {579, 810}})},
                {.BodyTag = 12, .Start = {580, 422},
                 .Legs = evenLegs(1, {{191, 426}, {191, 810}, {579, 810}, {580, 422}})},
                {.BodyTag = 13, .Start = {191, 426},
                 .Legs = evenLegs(1, {{191, 810}, {579, 810}, {580, 422}, {191, 426}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11, 12, 13},
        .BodiesDisabledUntilLaunch = true,
    };
}

// A square on a post that stands in a flat base, with two comets on each.
LevelLayout level83() {
    // All three loops take 3 for a lap: 0.3 + 1.2 + 0.3 + 1.2 here and on the base, and four times
    // 0.75 on the square. Changing one leg alone would make that loop drift against the other two
    // from lap to lap.
    const PathMotion post{{{430, 725}, 0.3}, {{430, 245}, 1.2}, {{360, 245}, 0.3}, {{360, 725}, 1.2}};
    const PathMotion square = evenLegs(0.75, {{519, 661}, {521, 402}, {256, 400}, {257, 667}});
    // The base spans y 206 to 277 and the post reaches down to 245, so the lower end of the post's
    // loop lies inside this one and their sides cross.
    const PathMotion base{{{578, 276}, 1.2}, {{580, 210}, 0.3}, {{189, 206}, 1.2}, {{197, 277}, 0.3}};
    return {
        .LevelNumber = 83,
        .CommetCount = 6,
        .Lines = {
            {.Picture = 1, .Position = {391, 485}},
            {.Picture = 2, .Position = {389, 531}},
            {.Picture = 3, .Position = {386, 241}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {360, 725}, .GlowRotation = 90, .Motion = post},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {257, 667}, .GlowRotation = 90, .Motion = square},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {197, 277}, .GlowRotation = 90, .Motion = base},
            {.Start = {360, 725}, .GlowRotation = 90, .Motion = post},
            {.Start = {257, 667}, .GlowRotation = 90, .Motion = square},
            {.Start = {197, 277}, .GlowRotation = 90, .Motion = base},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
        .ShadowFirstLineAtInit = true,
    };
}

// Three diamonds that meet in one point, with two comets on each.
LevelLayout level84() {
    // The second point of each diamond is the shared one, near {380, 498}. As every leg takes 0.5,
    // comets that set out together from their outer tips would all arrive there after two legs.
    // Moving a point to another place in its list shifts that meeting.
    const PathMotion left = evenLegs(0.5, {{250, 451}, {377, 498}, {332, 375}, {206, 335}});
    const PathMotion right = evenLegs(0.5, {{501, 457}, {383, 494}, {417, 375}, {543, 338}});
    const PathMotion top = evenLegs(0.5, {{437, 616}, {382, 502}, {324, 612}, {383, 723}});
    // The second three comets repeat the paths of the first three in the same order, so each
    // diamond gets its second comet only after all three have had one.
    return {
        .LevelNumber = 84,
        .CommetCount = 6,
        .Lines = {
            {.Picture = 1, .Position = {288, 414}},
            {.Picture = 2, .Position = {461, 415}},
            {.Picture = 3, .Position = {379, 616}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {206, 335}, .GlowRotation = 20, .Motion = left},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {543, 338}, .GlowRotation = -20, .Motion = right},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {383, 723}, .GlowRotation = 155, .Motion = top},
            {.Start = {206, 335}, .GlowRotation = 20, .Motion = left},
            {.Start = {543, 338}, .GlowRotation = -20, .Motion = right},
            {.Start = {383, 723}, .GlowRotation = 155, .Motion = top},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
        .ShadowFirstLineAtInit = true,
    };
}

// A tall figure of eight with a square round its waist.
LevelLayout level85() {
    // The two long legs, of about 385 units, take 1 and cross near the middle of the picture, so a
    // comet passes the crossing twice a lap. The four short legs take 0.5, which brings the lap to
    // 4, the same as the square's four legs of 1.
    const PathMotion eight{{{465, 670}, 0.5}, {{294, 322}, 1}, {{384, 155}, 0.5},
                           {{468, 324}, 0.5}, {{296, 665}, 1}, {{385, 829}, 0.5}};
    const CommetSpec onSquare{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {276, 594}, .GlowRotation = 90,
        .Motion = evenLegs(1, {{480, 594}, {480, 393}, {274, 387}, {276, 594}})};
    // With a threshold of 3, a shield reset that steps back from the fourth comet to the third
    // leaves the index at 3 and keeps the countdown. One that steps back further, to 2, cancels
    // it.
    return {
        .LevelNumber = 85,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {380, 490}},
            {.Picture = 2, .Position = {380, 490}},
        },
        .Commets = {
            onSquare, onSquare,
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {385, 829}, .GlowRotation = 160, .Motion = eight},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {385, 829}, .GlowRotation = 180, .Motion = eight},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// An hourglass inside a hexagon.
LevelLayout level86() {
    // Four of these six corners are also the corners of the hourglass, within a few units, so the
    // two paths touch there. A lap here takes 6 against 4 on the hourglass, so the comets meet at
    // changing places.
    const CommetSpec onHexagon{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {405, 784}, .GlowRotation = 125,
        .Motion = evenLegs(1, {{600, 669}, {601, 431}, {398, 314}, {194, 438}, {197, 665}, {405, 784}})};
    // The last two comets go round the hourglass in the same direction but enter it two legs
    // apart: after two legs the third is at {193, 435}, next to where the fourth starts.
    return {
        .LevelNumber = 86,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {397, 548}},
            {.Picture = 2, .Position = {401, 550}},
        },
        .Commets = {
            onHexagon, onHexagon,
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {196, 667}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{592, 673}, {193, 435}, {602, 434}, {196, 667}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {193, 438}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{597, 436}, {203, 667}, {597, 665}, {193, 438}})},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A triangle standing on the floor of a rectangle.
LevelLayout level87() {
    // Three legs of 1.3333 come to just under 4, to match the rectangle's four legs of 1. The
    // first leg sets out from Start, and later laps from {387, 662}, a few units away.
    const CommetSpec onTriangle{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {379, 653}, .GlowRotation = 135,
        .Motion = evenLegs(1.3333, {{538, 398}, {235, 400}, {387, 662}})};
    // The third leg runs leftwards along y 401, over the stretch that the triangle's second leg
    // covers, also leftwards. On the shared floor the comets therefore follow each other and do
    // not meet head on.
    const CommetSpec onRectangle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {140, 715}, .GlowRotation = 90,
        .Motion = evenLegs(1, {{616, 713}, {624, 401}, {145, 401}, {140, 715}})};
    return {
        .LevelNumber = 87,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {385, 532}},
            {.Picture = 2, .Position = {385, 557}},
        },
        .Commets = {onTriangle, onTriangle, onRectangle, onRectangle},
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
        .DragCommet = 3,
    };
}

// Two arrowheads that cross on an upright rail.
LevelLayout level88() {
    // None of these paths goes round a loop. Each arrowhead comet runs along one arm to the tip,
    // out along the other, and back the same way, which is why the tip is listed twice. Both
    // arrowheads cross the rail near y 600 and y 411, so all three comets share those two points.
    return {
        .LevelNumber = 88,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {395, 514}},
            {.Picture = 2, .Position = {395, 506}},
            {.Picture = 3, .Position = {395, 508}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {395, 718}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{395, 329}, {395, 708}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {594, 696}, .GlowRotation = 240,
             .Motion = evenLegs(1, {{197, 506}, {584, 321}, {197, 506}, {594, 696}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {192, 694}, .GlowRotation = 120,
             .Motion = evenLegs(1, {{596, 505}, {203, 324}, {596, 505}, {192, 694}})},
        },
        .LevelSkipAlsoLaunches = true,
        .ShadowFirstLineAtInit = true,
    };
}

// An eye: a circle inside a rhombus.
LevelLayout level89() {
    const CommetSpec onRhombus{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {395, 693}, .GlowRotation = 120,
        .Motion = evenLegs(1, {{680, 518}, {391, 344}, {101, 519}, {395, 693}})};
    // The comet is placed at the centre of the second line, and its anchor lies well outside its
    // own picture, so that turning carries it round the circle instead of spinning it on the spot.
    // The line is named by number: swapping the entries of Lines would move the orbit.
    const CommetSpec onCircle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 90,
        .OrbitAnchor = Vec2{0.5, -1.33}, .Motion = OrbitMotion{4, 360}};
    return {
        .LevelNumber = 89,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {394, 518}},
            {.Picture = 2, .Position = {394, 518}},
        },
        .Commets = {onRhombus, onRhombus, onRhombus, onCircle},
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two overlapping triangles, with two comets on each.
LevelLayout level90() {
    const CommetSpec onLeft{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {321, 722}, .GlowRotation = 160,
        .Motion = evenLegs(1, {{446, 385}, {193, 385}, {321, 722}})};
    // This is the left triangle moved about 138 units to the right. The inner sides cross near
    // {389, 538}, and the floors overlap from x 334 to 446. Both lines use picture 1, so the
    // shadow picture is 1 here too, although the line index is 2.
    const CommetSpec onRight{
        .LineIndex = 2, .ShadowPicture = 1, .Start = {459, 727}, .GlowRotation = 160,
        .Motion = evenLegs(1, {{581, 388}, {334, 390}, {459, 727}})};
    return {
        .LevelNumber = 90,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {317, 560}},
            {.Picture = 1, .Position = {457, 560}},
        },
        .Commets = {onLeft, onLeft, onRight, onRight},
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// clang-format on

} // namespace

// The caller owns the records. A LevelPlay keeps a reference to its record and no copy, so the
// vector must not grow or go away while a level built from one of its elements is alive.
std::vector<LevelLayout> levels81To90() {
    return {level81(), level82(), level83(), level84(), level85(),
            level86(), level87(), level88(), level89(), level90()};
}

} // namespace game::records

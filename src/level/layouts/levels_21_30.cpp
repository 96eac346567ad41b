// The records of levels 21 to 30.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// An upright rail beside a turning one, which carries its comet round.
LevelLayout level21() {
    return {
        .LevelNumber = 21,
        .CommetCount = 2,
        .Lines = {
            {.Picture = 1, .Position = {385, 505}},
            {.Picture = 2, .Position = {290, 373}, .Spin = OrbitMotion{8, 720}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {388, 795}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{388, 230}, {388, 795}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {15, 97}, .GlowRotation = 120,
             .Parent = 2, .Motion = evenLegs(1, {{207, 18}, {15, 97}})},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// An upturned T with a small circle on its top and another on its left end.
LevelLayout level22() {
    // The two orbiting comets take their Start from centreOfLine, so they follow their circles
    // when a Position changes. Their OrbitAnchor lies well off the middle, which makes the turn
    // sweep a ring instead of spinning them in place. The rail comets are tied by hand: the first
    // starts at {410, 700}, the centre of the upper circle, and the third at {200, 360}, close to
    // the other circle's {195, 365}.
    return {
        .LevelNumber = 22,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {410, 530}},
            {.Picture = 2, .Position = {410, 700}},
            {.Picture = 3, .Position = {400, 360}},
            {.Picture = 4, .Position = {195, 365}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {410, 700}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{410, 360}, {410, 700}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 260,
             .OrbitAnchor = Vec2{0.5, -0.4}, .Motion = OrbitMotion{4, 720}},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {200, 360}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{600, 360}, {200, 360}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = centreOfLine(4), .GlowRotation = 260,
             .OrbitAnchor = Vec2{0.5, -0.4}, .Motion = OrbitMotion{4, 720}},
        },
    };
}

// Three upright rails and a flat rectangle across them.
LevelLayout level23() {
    // LineIndex counts from 1: xOfLine(1, 786) takes x = 252 from the first entry of Lines and so
    // gives {252, 786}, where that comet's path ends. The waypoints repeat the x as plain numbers,
    // so a moved rail needs them changed too. A rail's round trip takes 1.5 + 1.5 = 3 and the
    // rectangle 0.5 + 1 + 0.5 + 1 = 3, so the four comets keep one rhythm.
    return {
        .LevelNumber = 23,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {252, 535}},
            {.Picture = 1, .Position = {394, 535}},
            {.Picture = 1, .Position = {535, 535}},
            {.Picture = 2, .Position = {384, 535}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = xOfLine(1, 786), .GlowRotation = 180,
             .Motion = evenLegs(1.5, {{252, 293}, {252, 786}})},
            {.LineIndex = 2, .ShadowPicture = 1, .Start = xOfLine(2, 787), .GlowRotation = 180,
             .Motion = evenLegs(1.5, {{394, 290}, {394, 787}})},
            {.LineIndex = 3, .ShadowPicture = 1, .Start = xOfLine(3, 788), .GlowRotation = 180,
             .Motion = evenLegs(1.5, {{535, 297}, {535, 788}})},
            {.LineIndex = 4, .ShadowPicture = 2, .Start = {115, 594}, .GlowRotation = 180,
             .Motion = PathMotion{{{115, 480}, 0.5}, {{650, 473}, 1}, {{650, 595}, 0.5}, {{115, 594}, 1}}},
        },
    };
}

// Three rails that form a triangle, with two balls crossing its base.
LevelLayout level24() {
    // The balls share one track and swap ends: each starts where the other's first leg finishes.
    // With equal legs of 0.8 they meet halfway, at y = (285 + 485) / 2 = 385, the height of the
    // base rail. Changing the legs of one ball alone would move that meeting. FrozenBallTags
    // repeats the BodyTag numbers of the balls, so the two places change together.
    return {
        .LevelNumber = 24,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {525, 500}},
            {.Picture = 2, .Position = {337, 585}},
            {.Picture = 3, .Position = {352, 385}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {635, 310}, .GlowRotation = -30,
             .Motion = evenLegs(0.8, {{407, 705}, {635, 309}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {453, 778}, .GlowRotation = 220,
             .Motion = evenLegs(0.8, {{226, 390}, {453, 778}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {108, 383}, .GlowRotation = 90,
             .Motion = evenLegs(0.8, {{587, 385}, {108, 383}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level24_HardlesLine.png", .Position = {400, 375}}},
            .Balls = {
                {.BodyTag = 10, .Start = {400, 485}, .Legs = evenLegs(0.8, {{400, 285}, {400, 485}})},
                {.BodyTag = 11, .Start = {400, 285}, .Legs = evenLegs(0.8, {{400, 485}, {400, 285}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
    };
}

// Three squares and a bent rail through all of them.
LevelLayout level25() {
    return {
        .LevelNumber = 25,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {276, 308}},
            {.Picture = 2, .Position = {332, 600}},
            {.Picture = 3, .Position = {573, 313}},
            {.Picture = 4, .Position = {420, 540}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {173, 406}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{375, 406}, {375, 215}, {175, 210}, {175, 406}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {520, 368}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{625, 368}, {625, 265}, {520, 265}, {520, 365}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {266, 666}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{400, 666}, {400, 537}, {266, 537}, {266, 666}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {365, 762}, .GlowRotation = 200,
             .Motion = evenLegs(1, {{274, 310}, {543, 310}, {274, 310}, {365, 762}})},
        },
    };
}

// A circle and two squares on the corners of a triangle, round which one ball trails another.
LevelLayout level26() {
    // Both balls run this one path, so they cannot drift apart in shape or pace. It ends on {385,
    // 690}, where both start, and three legs of 0.6666 make a lap of about 2.
    const PathMotion triangle = evenLegs(0.6666, {{187, 350}, {580, 350}, {385, 690}});
    // The balls have the same Start and legs, and only StartDelay parts them. The delay equals one
    // leg, so the second ball stays one corner, a third of a lap, behind; if the leg time changes,
    // the delay must change with it. The negative angle turns the circle's comet the opposite way
    // to the 720 of level 22.
    return {
        .LevelNumber = 26,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {380, 657}},
            {.Picture = 2, .Position = {568, 347}},
            {.Picture = 3, .Position = {190, 346}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 260,
             .OrbitAnchor = Vec2{0.5, -1}, .Motion = OrbitMotion{4, -720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {105, 430}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{275, 430}, {275, 267}, {105, 268}, {105, 430}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {486, 430}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{644, 430}, {644, 266}, {485, 265}, {485, 430}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level26_HardleLine.png", .Position = {385, 520}}},
            .Balls = {
                {.BodyTag = 10, .Start = {385, 690}, .Legs = triangle},
                {.BodyTag = 11, .Start = {385, 690}, .StartDelay = 0.6666, .Legs = triangle},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .BodiesDisabledUntilLaunch = true,
    };
}

// A house: a triangle on a large square, with a small square for a door.
LevelLayout level27() {
    // Two comets take this path. The four legs of 1 add up to 4, twice the lap of the triangle (3
    // x 0.6666) or of the door (4 x 0.5).
    const PathMotion walls = evenLegs(1, {{595, 645}, {595, 250}, {170, 255}, {165, 645}});
    // There are four comets but three lines. The last comet doubles the one on the large square
    // and leaves out LineIndex and ShadowPicture, which therefore keep their defaults. The two
    // stand on the same point, {165, 647}, before launch, which is the reason to keep the bodies
    // off until then.
    return {
        .LevelNumber = 27,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {380, 727}},
            {.Picture = 2, .Position = {380, 342}},
            {.Picture = 3, .Position = {380, 444}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {385, 802}, .GlowRotation = 217,
             .Motion = evenLegs(0.6666, {{290, 650}, {470, 650}, {385, 802}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {285, 445}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{472, 445}, {472, 250}, {287, 250}, {285, 445}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {165, 647}, .GlowRotation = 90, .Motion = walls},
            {.Start = {165, 647}, .GlowRotation = 90, .Motion = walls},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// Four level rails and an upright one through their middle.
LevelLayout level28() {
    // The four level rails share picture 1 and differ in Position alone, so each comet needs its
    // own LineIndex. CommetCount is written by hand and has to match the list below. The upright
    // path at x = 380 crosses the level ones at y = 620, 515, 402 and 295, and every leg takes
    // 0.8, so the crossings repeat with the same timing each round.
    return {
        .LevelNumber = 28,
        .CommetCount = 5,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {390, 620}},
            {.Picture = 1, .Position = {390, 513}},
            {.Picture = 1, .Position = {390, 405}},
            {.Picture = 1, .Position = {390, 295}},
            {.Picture = 2, .Position = {380, 473}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {120, 620}, .GlowRotation = 90,
             .Motion = evenLegs(0.8, {{655, 620}, {120, 620}})},
            {.LineIndex = 2, .ShadowPicture = 1, .Start = {120, 515}, .GlowRotation = 90,
             .Motion = evenLegs(0.8, {{655, 515}, {120, 515}})},
            {.LineIndex = 3, .ShadowPicture = 1, .Start = {120, 402}, .GlowRotation = 90,
             .Motion = evenLegs(0.8, {{655, 402}, {120, 402}})},
            {.LineIndex = 4, .ShadowPicture = 1, .Start = {120, 295}, .GlowRotation = 90,
             .Motion = evenLegs(0.8, {{655, 295}, {120, 295}})},
            {.LineIndex = 5, .ShadowPicture = 2, .Start = {380, 792}, .GlowRotation = 180,
             .Motion = evenLegs(0.8, {{380, 170}, {380, 792}})},
        },
    };
}

// Two rectangles side by side.
LevelLayout level29() {
    // One spec serves both comets on this rectangle, so an edit reaches the two of them.
    // GlowRotation is left at its default. A lap is 4 x 0.625 = 2.5.
    const CommetSpec onRight{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {615, 280},
        .Motion = evenLegs(0.625, {{615, 570}, {380, 570}, {375, 280}, {615, 280}})};
    // The legs have their own times because the long sides are about three times the short ones.
    // They add up to 0.25 + 1 + 0.25 + 1 = 2.5, the same lap as on the right; keep the two sums
    // equal if the comets are to stay in step.
    const CommetSpec onLeft{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {180, 715}, .GlowRotation = 90,
        .Motion = PathMotion{{{370, 710}, 0.25}, {{370, 135}, 1}, {{187, 135}, 0.25}, {{190, 715}, 1}}};
    // Two copies of one spec and three of the other make up the CommetCount of 5. Copies stand on
    // exactly the same point before launch, so their bodies must not be active there. The
    // rectangles nearly touch, at x = 370 and x = 375 to 380, and along that side comets of both
    // groups come close.
    return {
        .LevelNumber = 29,
        .CommetCount = 5,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {495, 422}},
            {.Picture = 2, .Position = {280, 420}},
        },
        .Commets = {onRight, onRight, onLeft, onLeft, onLeft},
        .BodiesDisabledUntilLaunch = true,
        .BodiesOffInCountdown = true,
    };
}

// A circle inside a star, with a ball running down through both.
LevelLayout level30() {
    return {
        .LevelNumber = 30,
        .CommetCount = 2,
        .Lines = {
            {.Picture = 1, .Position = {390, 497}},
            {.Picture = 2, .Position = {390, 475}},
        },
        .Commets = {
            {.Start = {250, 285}, .GlowRotation = 5,
             .Motion = evenLegs(0.25, {{264, 435}, {160, 553}, {318, 583}, {392, 710}, {463, 590},
                                       {625, 555}, {517, 432}, {530, 280}, {391, 345}, {248, 280}})},
            {.Start = centreOfLine(2), .GlowRotation = 5,
             .OrbitAnchor = Vec2{2.3, 0.5}, .Motion = OrbitMotion{5, 720}},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level30_HardleLine.png", .Position = {400, 490}}},
            .Balls = {{.Start = {400, 768}, .Legs = evenLegs(1.25, {{400, 215}, {400, 768}})}},
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .BodiesDisabledUntilLaunch = true,
    };
}

// clang-format on

} // namespace

// The level functions are local to this file, so a record gets out only through this list. Each
// call builds all ten again. They stand in order of LevelNumber, which puts level 21 at index 0
// and level 24 at index 3.
std::vector<LevelLayout> levels21To30() {
    return {level21(), level22(), level23(), level24(), level25(),
            level26(), level27(), level28(), level29(), level30()};
}

} // namespace game::records

// The records of levels 1 to 10.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// Two diagonals that form an X.
LevelLayout level1() {
    // Each path names the far end first and Start last, so two legs of 2 make a round trip of 4.
    // The two diagonals cross near their midpoints, about (385, 500) and (387, 493), close to the
    // shared line Position.
    return {
        .LevelNumber = 1,
        .CommetCount = 2,
        .Lines = {
            {.Picture = 1, .Position = {390, 495}},
            {.Picture = 2, .Position = {390, 495}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {218, 668}, .GlowRotation = 130,
             .Motion = evenLegs(2, {{551, 332}, {218, 668}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {551, 660}, .GlowRotation = 220,
             .Motion = evenLegs(2, {{223, 326}, {551, 660}})},
        },
        .ShieldContactSound = false,
        .GhostDimsLine = true,
    };
}

// A circle and an upright rail through its centre.
LevelLayout level2() {
    // The orbiting comet's Start is the circle's Position, not a point on the ring, so the two
    // must change together. Angle 720 over Duration 6 is two turns of 3 each. One rail leg also
    // takes 3, so a rail round trip lasts as long as the whole OrbitMotion.
    return {
        .LevelNumber = 2,
        .CommetCount = 2,
        .Lines = {
            {.Picture = 1, .Position = {385, 377}},
            {.Picture = 2, .Position = {385, 505}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {385, 377}, .GlowRotation = 10,
             .OrbitAnchor = Vec2{2.1, 0.5}, .Motion = OrbitMotion{6, 720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {385, 795}, .GlowRotation = 180,
             .Motion = evenLegs(3, {{385, 215}, {385, 795}})},
        },
        .GhostDimsLine = true,
    };
}

// A rectangle with a triangle on top and a rail that enters it from below.
LevelLayout level3() {
    return {
        .LevelNumber = 3,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {387, 524}},
            {.Picture = 2, .Position = {384, 746}},
            {.Picture = 3, .Position = {382, 393}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {180, 660}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{586, 660}, {586, 390}, {180, 390}, {180, 660}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {384, 828}, .GlowRotation = 215,
             .Motion = evenLegs(1.3333, {{288, 663}, {480, 665}, {384, 828}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = xOfLine(3, 593), .GlowRotation = 180,
             .Motion = evenLegs(1, {{380, 210}, {384, 593}})},
        },
        .LevelSkipAlsoLaunches = true,
        .ShadowFirstLineAtInit = true,
    };
}

// A square, a diagonal and an upright rail, each ending on the next.
LevelLayout level4() {
    // The ends meet by coordinates alone: the diagonal runs from (452, 500), on the square's edge
    // at y 500, to (224, 735), beside the rail's end at (222, 730). Moving one line means moving
    // the legs of its neighbours. The square takes 4 per lap, the other two 2 per round trip.
    return {
        .LevelNumber = 4,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {460, 386}},
            {.Picture = 2, .Position = {345, 614}},
            {.Picture = 3, .Position = {222, 505}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {355, 500}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{355, 275}, {565, 275}, {565, 500}, {355, 500}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {452, 500}, .GlowRotation = -32,
             .Motion = evenLegs(1, {{224, 735}, {452, 500}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {222, 730}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{222, 285}, {222, 730}})},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two squares and a circle that cuts through both.
LevelLayout level5() {
    // The orbit's -720 over 8 turns the opposite way from level 2 and takes 4 per turn, the same
    // as a lap of four legs of 1 on either square. A change to one of these durations lets the
    // circle and the squares drift apart.
    return {
        .LevelNumber = 5,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {555, 635}},
            {.Picture = 2, .Position = {232, 387}},
            {.Picture = 3, .Position = {390, 520}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {446, 735}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{446, 530}, {660, 535}, {655, 735}, {446, 735}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {337, 485}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{337, 285}, {128, 285}, {128, 485}, {337, 485}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = centreOfLine(3), .GlowRotation = 178,
             .OrbitAnchor = Vec2{2.8, 0.5}, .InitialRotation = 40, .Motion = OrbitMotion{8, -720}},
        },
        .BlastStop = BlastStopKind::StopNothing,
    };
}

// Two upright rails and a bar across both.
LevelLayout level6() {
    // Equal leg times do not mean equal speed: the bar covers 448 in 1.5 and the rails 480 and
    // 485, so the rail comets are slightly faster. What stays equal is the round trip of 3.
    return {
        .LevelNumber = 6,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {505, 500}},
            {.Picture = 2, .Position = {384, 623}},
            {.Picture = 3, .Position = {275, 500}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {505, 745}, .GlowRotation = 180,
             .Motion = evenLegs(1.5, {{505, 265}, {505, 745}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {157, 623}, .GlowRotation = 90,
             .Motion = evenLegs(1.5, {{605, 623}, {157, 623}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {274, 740}, .GlowRotation = 180,
             .Motion = evenLegs(1.5, {{274, 255}, {274, 740}})},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// A rectangle crossed by two upright rails.
LevelLayout level7() {
    // The rectangle's corners are slightly uneven, but its last leg ends exactly on Start, so the
    // lap closes. Its long sides of about 335 take the same 1 as the short ones of about 245,
    // which makes the comet speed up and slow down. A lap lasts as long as two rail round trips.
    return {
        .LevelNumber = 7,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {475, 500}},
            {.Picture = 2, .Position = {382, 515}},
            {.Picture = 3, .Position = {300, 500}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {474, 787}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{474, 215}, {474, 787}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {210, 640}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{545, 640}, {545, 395}, {215, 392}, {210, 640}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {300, 789}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{300, 223}, {300, 789}})},
        },
    };
}

// A pentagon standing on a rectangle.
LevelLayout level8() {
    // The pentagon's lower side, from (271, 443) to (500, 443), lies along the rectangle's upper
    // edge, so both comets pass over it. Their laps differ, 5 × 0.5 = 2.5 against 4 × 0.6666 =
    // 2.6664, so the meeting point shifts from lap to lap.
    return {
        .LevelNumber = 8,
        .CommetCount = 2,
        .Lines = {
            {.Picture = 1, .Position = {385, 620}},
            {.Picture = 2, .Position = {385, 335}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {380, 800}, .GlowRotation = 230,
             .Motion = evenLegs(0.5, {{196, 658}, {271, 443}, {500, 443}, {570, 660}, {384, 797}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {204, 443}, .GlowRotation = 180,
             .Motion = evenLegs(0.6666, {{199, 230}, {570, 230}, {570, 440}, {200, 440}})},
        },
    };
}

// A circle inside a triangle.
LevelLayout level9() {
    // The OrbitAnchor is offset in y here, where levels 2 and 5 offset it in x. Two turns in 6
    // make 3 per turn, which equals the triangle's lap of three legs of 1.
    return {
        .LevelNumber = 9,
        .CommetCount = 2,
        .Lines = {
            {.Picture = 1, .Position = {390, 420}},
            {.Picture = 2, .Position = {390, 520}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 270,
             .OrbitAnchor = Vec2{0.5, -1.8}, .Motion = OrbitMotion{6, -720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {390, 815}, .GlowRotation = 215,
             .Motion = evenLegs(1, {{70, 230}, {706, 230}, {390, 815}})},
        },
    };
}

// An upturned V across two upright rails.
LevelLayout level10() {
    // The V is an open shape, so its comet has to go back the way it came: four legs through the
    // tip at (385, 507), which is listed twice. That round takes 4, two round trips of a rail
    // comet.
    return {
        .LevelNumber = 10,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {507, 477}},
            {.Picture = 2, .Position = {392, 390}},
            {.Picture = 3, .Position = {274, 470}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {504, 713}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{505, 233}, {505, 715}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {103, 270}, .GlowRotation = 45,
             .Motion = evenLegs(1, {{385, 507}, {672, 270}, {385, 507}, {103, 270}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {272, 705}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{275, 240}, {275, 705}})},
        },
    };
}

// clang-format on

} // namespace

// Builds the records afresh on each call. Their order here becomes their order in the table, where
// findLevel goes by place, so level 1 has to come first and no number may be skipped.
std::vector<LevelLayout> levels1To10() {
    return {level1(), level2(), level3(), level4(), level5(),
            level6(), level7(), level8(), level9(), level10()};
}

} // namespace game::records

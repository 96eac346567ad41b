// The records of levels 11 to 20.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// A tall rectangle and a cross of two rails.
LevelLayout level11() {
    // All three rounds last 1: four legs of 0.25 on the rectangle and two of 0.5 on each rail. The
    // comets therefore keep the same timing towards each other in every round. The rails cross at
    // (300, 577), inside the rectangle.
    return {
        .LevelNumber = 11,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {300, 600}},
            {.Picture = 2, .Position = {383, 577}},
            {.Picture = 3, .Position = {300, 490}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {218, 765}, .GlowRotation = 180,
             .Motion = evenLegs(0.25, {{216, 435}, {390, 435}, {385, 765}, {215, 765}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {615, 577}, .GlowRotation = 270,
             .Motion = evenLegs(0.5, {{162, 577}, {615, 577}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {300, 715}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{300, 260}, {300, 715}})},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// A hexagon with a cross inside.
LevelLayout level12() {
    // The rails end on the hexagon's outline, at its left and right sides and near its lower and
    // upper corners, so comets can meet there as well as in the middle. A hexagon lap is 6 × 0.25
    // = 1.5, exactly two rail round trips of 0.75.
    return {
        .LevelNumber = 12,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {385, 505}},
            {.Picture = 2, .Position = {385, 515}},
            {.Picture = 3, .Position = {385, 505}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {125, 650}, .GlowRotation = 180,
             .Motion = evenLegs(0.25, {{125, 360}, {385, 207}, {643, 354},
                                       {646, 655}, {384, 800}, {125, 650}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {642, 515}, .GlowRotation = 270,
             .Motion = evenLegs(0.375, {{125, 515}, {642, 515}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {385, 800}, .GlowRotation = 180,
             .Motion = evenLegs(0.375, {{382, 210}, {382, 800}})},
        },
        .BlastStop = BlastStopKind::StopNothing,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A hexagon cut by a rectangle and by a diagonal.
LevelLayout level13() {
    // 0.1666 stands for a sixth, so that six hexagon legs take 0.9996, almost the 1 that the
    // rectangle (4 × 0.25) and the diagonal (2 × 0.5) need. The rectangle reaches from x 430 to
    // 670 and so cuts the hexagon's right side, near x 546, twice.
    return {
        .LevelNumber = 13,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {380, 470}},
            {.Picture = 2, .Position = {550, 478}},
            {.Picture = 3, .Position = {335, 553}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {208, 562}, .GlowRotation = 180,
             .Motion = evenLegs(0.1666, {{210, 375}, {378, 278}, {544, 372},
                                         {548, 562}, {383, 665}, {210, 570}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {430, 535}, .GlowRotation = 180,
             .Motion = evenLegs(0.25, {{430, 420}, {670, 420}, {670, 535}, {430, 535}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {570, 755}, .GlowRotation = 225,
             .Motion = evenLegs(0.5, {{97, 360}, {570, 755}})},
        },
        .BlastStop = BlastStopKind::StopNothing,
    };
}

// An L, an arrowhead and a hook laid over one another.
LevelLayout level14() {
    return {
        .LevelNumber = 14,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {395, 502}},
            {.Picture = 2, .Position = {395, 382}},
            {.Picture = 3, .Position = {398, 503}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {218, 741}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{220, 267}, {566, 267}, {220, 267}, {220, 740}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {566, 753}, .GlowRotation = 225,
             .Motion = evenLegs(0.5, {{222, 508}, {566, 260}, {222, 508}, {566, 753}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {225, 260}, .GlowRotation = 48,
             .Motion = evenLegs(0.5, {{560, 500}, {225, 500}, {560, 500}, {225, 260}})},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// A heart made of an M and a V, with a cross through it.
LevelLayout level15() {
    // The M has five corners, so its comet needs four legs out and four back, 8 × 0.5 = 4. The V's
    // comet starts at the tip instead and runs out and back along one arm, then the other, 4 × 1 =
    // 4. Each rail round trip takes 2. CountdownThreshold may be 1 to 4 here, since checkCounts
    // limits it by CommetCount.
    return {
        .LevelNumber = 15,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {383, 621}},
            {.Picture = 2, .Position = {385, 382}},
            {.Picture = 3, .Position = {384, 502}},
            {.Picture = 4, .Position = {383, 502}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {692, 514}, .GlowRotation = -45,
             .Motion = evenLegs(0.5, {{530, 735}, {384, 510}, {233, 735}, {76, 500},
                                      {233, 735}, {384, 510}, {530, 735}, {692, 514}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {390, 265}, .GlowRotation = 47,
             .Motion = evenLegs(1, {{690, 500}, {390, 265}, {83, 500}, {390, 265}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {77, 500}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{685, 500}, {77, 500}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {385, 755}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{385, 265}, {385, 755}})},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// An envelope: a rectangle with a V below it, a roof above it and a V inside it.
LevelLayout level16() {
    // Each comet has four legs of 0.5, so all rounds last 2 and their timing towards each other
    // does not shift. Only comet 1 goes round a closed shape. Comets 2 and 4 start at the end of
    // an arm and cross the tip twice, while comet 3 starts at the tip, (385, 825), and returns to
    // it between the arms.
    return {
        .LevelNumber = 16,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {390, 513}},
            {.Picture = 2, .Position = {390, 296}},
            {.Picture = 3, .Position = {394, 740}},
            {.Picture = 4, .Position = {390, 514}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {190, 640}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{190, 380}, {590, 380}, {590, 645}, {190, 645}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {190, 380}, .GlowRotation = 135,
             .Motion = evenLegs(0.5, {{390, 210}, {588, 372}, {390, 210}, {190, 380}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {385, 825}, .GlowRotation = 225,
             .Motion = evenLegs(0.5, {{187, 650}, {385, 825}, {596, 650}, {385, 825}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {595, 640}, .GlowRotation = 225,
             .Motion = evenLegs(0.5, {{392, 385}, {188, 645}, {392, 385}, {595, 640}})},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A square split into two triangles, which share its diagonal.
LevelLayout level17() {
    // Both first legs run along the shared diagonal, from opposite ends and in the same 0.5, so at
    // steady speed the comets meet halfway, near (388, 531). Both laps take 1.5, so this repeats
    // with every lap. The two lines also share one Position, and moving the square means changing
    // both.
    return {
        .LevelNumber = 17,
        .CommetCount = 2,
        .Lines = {
            {.Picture = 1, .Position = {390, 530}},
            {.Picture = 2, .Position = {390, 530}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {562, 713}, .GlowRotation = 225,
             .Motion = evenLegs(0.5, {{212, 345}, {569, 345}, {570, 715}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {215, 353}, .GlowRotation = 45,
             .Motion = evenLegs(0.5, {{565, 713}, {216, 717}, {215, 353}})},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// A triangle over a circle, with two comets on each.
LevelLayout level18() {
    // Used for comets 1 and 3, so an edit here changes both. Two turns in 3 make 1.5 per turn.
    const CommetSpec onCircle{
        .LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 265,
        .OrbitAnchor = Vec2{0.5, -1.3}, .Motion = OrbitMotion{3, -720}};
    // Used for comets 2 and 4. Three legs of 0.5 make a lap of 1.5, the same as one turn on the
    // circle, so neither shape gains on the other.
    const CommetSpec onTriangle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {383, 730}, .GlowRotation = 225,
        .Motion = evenLegs(0.5, {{180, 417}, {577, 416}, {378, 735}})};
    // CommetCount counts list entries, not lines: two lines carry four comets, and checkCounts
    // reports any other number. The comets of a pair have the same Start and Motion, so nothing in
    // this record sets them apart except their place in the list, which alternates between the
    // circle and the triangle.
    return {
        .LevelNumber = 18,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {386, 366}},
            {.Picture = 2, .Position = {380, 578}},
        },
        .Commets = {onCircle, onTriangle, onCircle, onTriangle},
        .BlastStop = BlastStopKind::HideCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A circle and a rail that drops from its centre across the track of two balls.
LevelLayout level19() {
    // The balls swap ends along y 370, each leg taking 1, and at steady speed pass each other at x
    // 367.5, right where the comet's rail crosses their track. BodyTag has to follow the order of
    // the list, and each entry of FrozenBallTags has to name one of these balls, or checkHurdles
    // reports it. DotCount is given because it differs from the two comets; checkCounts allows 2
    // to 8 here.
    return {
        .LevelNumber = 19,
        .CommetCount = 2,
        .DotCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {368, 676}},
            {.Picture = 2, .Position = {368, 430}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 175,
             .OrbitAnchor = Vec2{2.1, 0.5}, .Motion = OrbitMotion{4, -720}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {367, 672}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{367, 195}, {367, 672}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level_19_Hardles_line.png", .Position = {368, 365}}},
            .Balls = {
                {.BodyTag = 10, .Start = {260, 370}, .Legs = evenLegs(1, {{475, 370}, {260, 370}})},
                {.BodyTag = 11, .Start = {475, 370}, .Legs = evenLegs(1, {{260, 370}, {475, 370}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
    };
}

// Three upright rails and a zig-zag across them.
LevelLayout level20() {
    return {
        .LevelNumber = 20,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {220, 527}},
            {.Picture = 1, .Position = {382, 436}},
            {.Picture = 1, .Position = {531, 527}},
            {.Picture = 2, .Position = {376, 480}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {220, 730}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{220, 325}, {220, 730}})},
            {.LineIndex = 2, .ShadowPicture = 1, .Start = {384, 650}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{384, 230}, {384, 650}})},
            {.LineIndex = 3, .ShadowPicture = 1, .Start = {530, 730}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{530, 325}, {530, 730}})},
            {.LineIndex = 4, .ShadowPicture = 2, .Start = {81, 460}, .GlowRotation = 60,
             .Motion = evenLegs(0.25, {{222, 525}, {386, 436}, {532, 526}, {672, 472},
                                       {532, 526}, {386, 436}, {222, 525}, {80, 460}})},
        },
    };
}

// clang-format on

} // namespace

// These ten follow the ten of levels1To10, so level 11 lands at table[10], where findLevel looks
// for it. A record left out or swapped here would make findLevel return the wrong level, and
// findTableFaults reports each record that is out of place.
std::vector<LevelLayout> levels11To20() {
    return {level11(), level12(), level13(), level14(), level15(),
            level16(), level17(), level18(), level19(), level20()};
}

} // namespace game::records

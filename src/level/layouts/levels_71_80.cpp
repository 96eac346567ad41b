// The records of levels 71 to 80.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// Four overlapping squares and two short diagonals.
LevelLayout level71() {
    return {
        .LevelNumber = 71,
        .CommetCount = 6,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {387, 698}},
            {.Picture = 2, .Position = {266, 589}},
            {.Picture = 3, .Position = {217, 535}},
            {.Picture = 4, .Position = {543, 534}},
            {.Picture = 5, .Position = {488, 481}},
            {.Picture = 6, .Position = {377, 371}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {275, 808}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{498, 808}, {498, 597}, {275, 597}, {275, 808}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {159, 696}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{371, 699}, {378, 485}, {154, 487}, {159, 696}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {162, 485}, .GlowRotation = 45,
             .Motion = evenLegs(1, {{280, 594}, {162, 485}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {480, 477}, .GlowRotation = 45,
             .Motion = evenLegs(1, {{595, 587}, {480, 477}})},
            {.LineIndex = 5, .ShadowPicture = 5, .Start = {595, 375},
             .Motion = evenLegs(1, {{595, 588}, {377, 588}, {377, 375}, {595, 375}})},
            {.LineIndex = 6, .ShadowPicture = 6, .Start = {267, 266},
             .Motion = evenLegs(1, {{266, 480}, {482, 480}, {486, 267}, {267, 266}})},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two interlocked triangles and a short diagonal where they overlap.
LevelLayout level72() {
    // Clockwise from the apex at the top, in three legs of 1.
    const CommetSpec onUpper{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {343, 752}, .GlowRotation = 140,
        .Motion = evenLegs(1, {{532, 425}, {144, 425}, {343, 752}})};
    // It runs from near the upper triangle's base at y 425 to near the lower triangle's level side
    // at about y 586. Two legs of 0.75 make 1.5, so it goes there and back twice while a triangle
    // comet comes round once in 3.
    const CommetSpec onDiagonal{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {337, 419}, .GlowRotation = 37,
        .Motion = evenLegs(0.75, {{438, 594}, {337, 419}})};
    // This triangle points down, and its comets run anticlockwise from the upper right, against
    // those on the other one. EndZOrder is set in the shared spec, so both copies carry it.
    const CommetSpec onLower{
        .LineIndex = 3, .ShadowPicture = 3, .Start = {628, 585}, .GlowRotation = -90,
        .EndZOrder = 1, .Motion = evenLegs(1, {{247, 586}, {444, 251}, {628, 585}})};
    // Two comets on each triangle and one on the diagonal give the CommetCount of 5. The copies
    // stand side by side, so the list follows the order of the lines.
    return {
        .LevelNumber = 72,
        .CommetCount = 5,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {342, 591}},
            {.Picture = 2, .Position = {388, 504}},
            {.Picture = 3, .Position = {439, 414}},
        },
        .Commets = {onUpper, onUpper, onDiagonal, onLower, onLower},
        .BodiesDisabledUntilLaunch = true,
    };
}

// A cut gem: a pentagon with a W, a bar and two diagonals for facets.
LevelLayout level73() {
    // The pentagon has uneven sides, so its leg values follow their length: the slanting sides of
    // about 143 and 134 units get 0.5, the three longer ones 1, for a total of 4. The W is open,
    // so comet 2 zigzags from {528, 720} to {259, 723} in four legs and retraces them; eight legs
    // of 0.5 make 4 again. The bar and the diagonals need 2 for a trip there and back.
    return {
        .LevelNumber = 73,
        .CommetCount = 5,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {393, 513}},
            {.Picture = 2, .Position = {393, 664}},
            {.Picture = 3, .Position = {395, 607}},
            {.Picture = 4, .Position = {353, 460}},
            {.Picture = 5, .Position = {438, 460}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {248, 723}, .GlowRotation = 90,
             .Motion = PathMotion{{{525, 723}, 1}, {{612, 609}, 0.5}, {{396, 315}, 1},
                                  {{178, 609}, 1}, {{248, 723}, 0.5}}},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {528, 720}, .GlowRotation = -153,
             .Motion = evenLegs(0.5, {{478, 609}, {394, 721}, {323, 608}, {259, 723},
                                      {323, 608}, {394, 721}, {478, 609}, {528, 720}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {175, 609}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{602, 609}, {175, 609}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {320, 607}, .GlowRotation = 170,
             .Motion = evenLegs(1, {{391, 315}, {320, 607}})},
            {.LineIndex = 5, .ShadowPicture = 5, .Start = {479, 604}, .GlowRotation = 195,
             .Motion = evenLegs(1, {{399, 313}, {479, 604}})},
        },
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two triangles and a bar inside a circle.
LevelLayout level74() {
    // The triangles point opposite ways and are run opposite ways: comet 1 clockwise from its top
    // corner, comet 2 anticlockwise from its bottom corner. Three legs of 1 match the bar's two of
    // 1.5, a total of 3, and the circle takes 6, twice that. If the bar's legs were 1 like the
    // triangles', its comet would finish early, in 2.
    return {
        .LevelNumber = 74,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {399, 620}},
            {.Picture = 2, .Position = {400, 457}},
            {.Picture = 3, .Position = {399, 664}},
            {.Picture = 4, .Position = {399, 563}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {398, 787}, .GlowRotation = 142,
             .Motion = evenLegs(1, {{593, 454}, {203, 453}, {398, 787}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {402, 339}, .GlowRotation = 25,
             .Motion = evenLegs(1, {{520, 576}, {279, 577}, {402, 339}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {191, 665}, .GlowRotation = 90,
             .Motion = evenLegs(1.5, {{599, 665}, {191, 665}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = centreOfLine(4), .GlowRotation = 90,
             .OrbitAnchor = Vec2{0.5, -2.3}, .Motion = OrbitMotion{6, 720}},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two arrowheads that point opposite ways between two upright rails.
LevelLayout level75() {
    // Both arrowheads are open lines that their comets run out and back, so each tip appears twice
    // among the legs. The tips all but touch the far rails: x 279 beside the rail at 275, and x
    // 485 beside the one at 487. The rails share Picture 3, yet comet 3 starts at the top and
    // comet 4 at the bottom, so they move in opposite directions.
    return {
        .LevelNumber = 75,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {383, 572}},
            {.Picture = 2, .Position = {378, 572}},
            {.Picture = 3, .Position = {275, 569}},
            {.Picture = 3, .Position = {487, 575}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {492, 801}, .GlowRotation = 225,
             .Motion = evenLegs(1, {{279, 572}, {488, 345}, {279, 572}, {492, 801}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {277, 793}, .GlowRotation = 135,
             .Motion = evenLegs(1, {{485, 564}, {280, 356}, {485, 564}, {277, 793}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {275, 798}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{275, 360}, {275, 798}})},
            {.LineIndex = 4, .ShadowPicture = 3, .Start = {487, 358}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{487, 791}, {487, 358}})},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A cross of two rails over an X of two rectangles.
LevelLayout level76() {
    // The four pictures share the centre {390, 535}. The rectangles' short sides, about 110 to 120
    // units, get 0.5 and the long ones, 403 units and more, get 1.5. That adds up to 4, two trips
    // there and back on a rail. With evenLegs(1) the total would stay the same, but the comets
    // would rush the long sides and dawdle on the short ones.
    return {
        .LevelNumber = 76,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {390, 535}},
            {.Picture = 2, .Position = {390, 535}},
            {.Picture = 3, .Position = {390, 535}},
            {.Picture = 4, .Position = {390, 535}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {138, 535}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{634, 535}, {138, 535}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {390, 790}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{390, 286}, {390, 790}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {202, 643}, .GlowRotation = 45,
             .Motion = PathMotion{{{285, 716}, 0.5}, {{575, 436}, 1.5},
                                  {{495, 347}, 0.5}, {{202, 643}, 1.5}}},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {495, 722}, .GlowRotation = 135,
             .Motion = PathMotion{{{577, 642}, 0.5}, {{284, 351}, 1.5},
                                  {{204, 430}, 0.5}, {{495, 722}, 1.5}}},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A circle with a narrow rectangle slanting across it.
LevelLayout level77() {
    // Sides of about 93 and 627 units get 0.4 and 1.6, which keeps the pace closer to even than
    // equal legs would. The round adds up to 4.
    const CommetSpec onRectangle{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {568, 759}, .GlowRotation = 135,
        .Motion = PathMotion{{{631, 691}, 0.4}, {{186, 250}, 1.6}, {{113, 310}, 0.4}, {{568, 759}, 1.6}}};
    // Only this comet on the circle carries LineIndex and ShadowPicture.
    const CommetSpec firstOnCircle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 90,
        .OrbitAnchor = Vec2{0.5, -2.5}, .Motion = OrbitMotion{8, 720}};
    const CommetSpec onCircle{
        .Start = centreOfLine(2), .GlowRotation = 90,
        .OrbitAnchor = Vec2{0.5, -2.5}, .Motion = OrbitMotion{8, 720}};
    // Two, one and three comets give the CommetCount of 6. The circle's 8 is two rounds of the
    // rectangle's 4.
    return {
        .LevelNumber = 77,
        .CommetCount = 6,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {376, 502}},
            {.Picture = 2, .Position = {383, 495}},
        },
        .Commets = {onRectangle, onRectangle, firstOnCircle, onCircle, onCircle, onCircle},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A meander across a level rail, with a small circle on each of their four ends.
LevelLayout level78() {
    const auto circleOn = [](int line) -> CommetSpec {
        // The anchor's y of -0.2 lies closer to the picture than in the records with wider
        // circles, which keeps these orbits small.
        return {.LineIndex = line, .ShadowPicture = 2, .Start = centreOfLine(line), .GlowRotation = 95,
                .OrbitAnchor = Vec2{0.5, -0.2}, .Motion = OrbitMotion{4, 720}};
    };
    // The meander is open, so comet 2 runs five legs out and the same five back. Out, the legs
    // give 1 + 0.5 + 1 + 0.5 + 1 = 4, with 0.5 for the short level pieces, and the whole path
    // gives 8. On the way back the corners come in reverse, and each number has to stay with its
    // piece of the line. The rail and the small circles take 4.
    return {
        .LevelNumber = 78,
        .CommetCount = 6,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {386, 495}},
            {.Picture = 3, .Position = {385, 503}},
            {.Picture = 2, .Position = {282, 703}},
            {.Picture = 2, .Position = {132, 502}},
            {.Picture = 2, .Position = {650, 501}},
            {.Picture = 2, .Position = {491, 293}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {130, 495}, .GlowRotation = 90,
             .Motion = evenLegs(2, {{620, 495}, {130, 495}})},
            {.LineIndex = 2, .ShadowPicture = 3, .Start = {278, 710}, .GlowRotation = 180,
             .Motion = PathMotion{{{278, 350}, 1}, {{396, 350}, 0.5}, {{392, 652}, 1}, {{491, 653}, 0.5},
                                  {{490, 314}, 1}, {{491, 653}, 1}, {{392, 652}, 0.5}, {{396, 350}, 1},
                                  {{278, 350}, 0.5}, {{278, 710}, 1}}},
            circleOn(3), circleOn(4), circleOn(5), circleOn(6),
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two slanting rails, and a ball on a pentagon that cuts through both.
LevelLayout level79() {
    // Only ball 10 moves. Ball 11 is put at ParkingPoint and has no legs, though its tag is still
    // listed among the frozen ones. The pentagon's five legs of 0.5 add up to 2.5, the same as the
    // two rail legs of 1.25, so ball and comets need equal totals for a round.
    return {
        .LevelNumber = 79,
        .CommetCount = 2,
        .DotCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {260, 498}},
            {.Picture = 2, .Position = {510, 506}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {183, 728}, .GlowRotation = 165,
             .Motion = evenLegs(1.25, {{333, 273}, {183, 728}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {590, 755}, .GlowRotation = 195,
             .Motion = evenLegs(1.25, {{437, 276}, {590, 755}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level_79_HardlesLine.png", .Position = {384, 537}}},
            .Balls = {
                {.BodyTag = 10, .Start = {387, 630},
                 .Legs = evenLegs(0.5, {{250, 538}, {281, 446}, {485, 441}, {512, 535}, {387, 630}})},
                {.BodyTag = 11, .Start = ParkingPoint},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
    };
}

// A figure of eight with a circle round its waist.
LevelLayout level80() {
    // The anchor lies out along x and not along y. Three comets take this spec unchanged.
    const CommetSpec onCircle{
        .LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 10,
        .OrbitAnchor = Vec2{2, 0.5}, .Motion = OrbitMotion{4, 720}};
    // The two long legs, {265, 395} and {263, 661}, cross near the centre {400, 525} and form the
    // waist. At about 367 and 380 units they are roughly twice the four outer legs, hence 1
    // against 0.5. The sum is 4, equal to the circle's.
    const CommetSpec onEight{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {402, 793}, .GlowRotation = 135,
        .Motion = PathMotion{{{524, 655}, 0.5}, {{265, 395}, 1}, {{400, 265}, 0.5},
                             {{533, 393}, 0.5}, {{263, 661}, 1}, {{402, 793}, 0.5}}};
    // Both lines have the same Position, so circle and eight stay centred on each other only if
    // the two are moved together. Three comets and two make the CommetCount of 5.
    return {
        .LevelNumber = 80,
        .CommetCount = 5,
        .Lines = {
            {.Picture = 1, .Position = {400, 525}},
            {.Picture = 2, .Position = {400, 525}},
        },
        .Commets = {onCircle, onCircle, onCircle, onEight, onEight},
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// clang-format on

} // namespace

// Other source files can call only this function, since the level builders have internal linkage.
// It keeps no state: every call gives a new vector.
std::vector<LevelLayout> levels71To80() {
    // Index 0 is level 71 and index 9 level 80. The order comes from this list alone; nothing here
    // checks it against LevelNumber.
    return {level71(), level72(), level73(), level74(), level75(),
            level76(), level77(), level78(), level79(), level80()};
}

} // namespace game::records

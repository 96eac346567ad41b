// The records of levels 61 to 70.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// A circle and a triangle strung on an upright rail.
LevelLayout level61() {
    // The apex {376, 568} lies on the upright rail at x 376. Comets 4 and 5 share this path, which
    // ends at the lower left, beside their Start.
    const PathMotion triangle = evenLegs(1, {{376, 568}, {500, 355}, {244, 355}});
    // This spec enters the list twice without a change, so only their places in the list tell the
    // two comets apart.
    const CommetSpec onCircle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 3,
        .OrbitAnchor = Vec2{2.4, 0.5}, .Motion = OrbitMotion{3, 360}};
    return {
        .LevelNumber = 61,
        .CommetCount = 5,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {376, 501}},
            {.Picture = 2, .Position = {376, 538}},
            {.Picture = 3, .Position = {376, 460}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {376, 800}, .GlowRotation = 180,
             .Motion = evenLegs(1.5, {{376, 215}, {376, 800}})},
            onCircle, onCircle,
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {244, 353}, .GlowRotation = 37, .Motion = triangle},
            {.Start = {244, 353}, .GlowRotation = 37, .Motion = triangle},
        },
        .BodiesDisabledUntilLaunch = true,
        .BodiesOffInCountdown = true,
    };
}

// A ring of six circles.
LevelLayout level62() {
    // The index is the only thing that differs between the six comets, so a change to orbit or
    // glow belongs here and reaches the whole ring.
    const auto circleOn = [](int line) -> CommetSpec {
        // The centre is named by line index and not by coordinates, so the positions are written
        // down just once, in Lines.
        return {.LineIndex = line, .ShadowPicture = 1, .Start = centreOfLine(line), .GlowRotation = 98,
                .OrbitAnchor = Vec2{0.5, -0.55}, .Motion = OrbitMotion{3, 360}};
    };
    // The lines go clockwise from the top circle, and their centres average about {388, 541}, the
    // middle of the ring. To move a circle, edit its Position alone; the comet has no coordinates
    // of its own.
    return {
        .LevelNumber = 62,
        .CommetCount = 6,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {374, 707}},
            {.Picture = 1, .Position = {533, 641}},
            {.Picture = 1, .Position = {545, 474}},
            {.Picture = 1, .Position = {402, 380}},
            {.Picture = 1, .Position = {240, 436}},
            {.Picture = 1, .Position = {232, 608}},
        },
        .Commets = {circleOn(1), circleOn(2), circleOn(3), circleOn(4), circleOn(5), circleOn(6)},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Three rails that cross in the centre of a circle.
LevelLayout level63() {
    // The middles of the rails, such as {379, 552} for the level one, lie within 8 units of the
    // circle's centre {383, 546}. As the rail legs are all 2, the three comets come to the middle
    // at the same point of their runs. The circle takes 8, twice the 4 of a trip out and back.
    return {
        .LevelNumber = 63,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {383, 542}},
            {.Picture = 2, .Position = {383, 550}},
            {.Picture = 3, .Position = {383, 539}},
            {.Picture = 4, .Position = {383, 546}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {542, 747}, .GlowRotation = 225,
             .Motion = evenLegs(2, {{239, 350}, {542, 747}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {123, 552}, .GlowRotation = 90,
             .Motion = evenLegs(2, {{635, 552}, {123, 552}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {254, 771}, .GlowRotation = 147,
             .Motion = evenLegs(2, {{502, 324}, {254, 771}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = centreOfLine(4), .GlowRotation = 90,
             .OrbitAnchor = Vec2{0.5, -2.6}, .Motion = OrbitMotion{8, 720}},
        },
        .BlastStop = BlastStopKind::StopCommets,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Four squares on a circle, and a level rail through its centre.
LevelLayout level64() {
    return {
        .LevelNumber = 64,
        .CommetCount = 6,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {378, 516}},
            {.Picture = 2, .Position = {374, 718}},
            {.Picture = 2, .Position = {588, 517}},
            {.Picture = 2, .Position = {373, 311}},
            {.Picture = 2, .Position = {173, 519}},
            {.Picture = 3, .Position = {374, 518}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {88, 514}, .GlowRotation = 90,
             .Motion = evenLegs(2, {{670, 514}, {88, 514}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {294, 800}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{455, 800}, {455, 643}, {290, 643}, {294, 800}})},
            {.LineIndex = 3, .ShadowPicture = 2, .Start = {506, 601}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{666, 600}, {667, 440}, {506, 440}, {506, 600}})},
            {.LineIndex = 4, .ShadowPicture = 2, .Start = {291, 397}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{451, 395}, {451, 227}, {291, 227}, {291, 397}})},
            {.LineIndex = 5, .ShadowPicture = 2, .Start = {90, 604}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{254, 604}, {254, 441}, {90, 441}, {90, 604}})},
            {.LineIndex = 6, .ShadowPicture = 3, .Start = centreOfLine(6), .GlowRotation = 90,
             .OrbitAnchor = Vec2{0.5, -2.1}, .Motion = OrbitMotion{4, 360}},
        },
        .LevelSkipAlsoLaunches = true,
    };
}

// Two rails across a square, on which the last comet joins two balls.
LevelLayout level65() {
    return {
        .LevelNumber = 65,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {405, 625}},
            {.Picture = 2, .Position = {513, 523}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = yOfLine(660, 1), .GlowRotation = -90,
             .Motion = evenLegs(2, {{145, 625}, {660, 625}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {513, 788}, .GlowRotation = 180,
             .Motion = evenLegs(2, {{513, 266}, {513, 788}})},
            {.Start = {576, 695}, .GlowRotation = -90,
             .Motion = evenLegs(1, {{225, 695}, {225, 347}, {576, 347}, {576, 695}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level_65_Hardle_Line.png", .Position = {399, 522}}},
            .Balls = {
                {.BodyTag = 10, .Start = {225, 695},
                 .Legs = evenLegs(1, {{225, 347}, {576, 347}, {576, 695}, {225, 695}})},
                {.BodyTag = 11, .Start = {225, 347},
                 .Legs = evenLegs(1, {{576, 347}, {576, 695}, {225, 695}, {225, 347}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .BodiesDisabledUntilLaunch = true,
    };
}

// Three overlapping diamonds, one above another.
LevelLayout level66() {
    // The path runs anticlockwise from the top corner and ends there again. Two comets use it.
    const CommetSpec onUpper{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {388, 807}, .GlowRotation = 225,
        .Motion = evenLegs(1, {{266, 674}, {384, 545}, {517, 675}, {388, 807}})};
    // Its top corner at y 682 reaches 137 units above the upper diamond's bottom at 545, which
    // makes the overlap. Three comets use it.
    const CommetSpec onMiddle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {383, 682}, .GlowRotation = 225,
        .Motion = evenLegs(1, {{204, 492}, {385, 307}, {571, 494}, {383, 682}})};
    // The smallest diamond has sides of about 126 units against 180 and 261, and legs of 0.5. Its
    // single comet comes round in 2 while the others take 4.
    const CommetSpec onLower{
        .LineIndex = 3, .ShadowPicture = 3, .Start = {385, 400}, .GlowRotation = 225,
        .Motion = evenLegs(0.5, {{300, 307}, {385, 219}, {471, 309}, {385, 400}})};
    // Copies count as comets of their own: two, three and one give the CommetCount of 6. Adding or
    // dropping a copy means changing the count as well.
    return {
        .LevelNumber = 66,
        .CommetCount = 6,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {385, 672}},
            {.Picture = 2, .Position = {385, 492}},
            {.Picture = 3, .Position = {385, 309}},
        },
        .Commets = {onUpper, onUpper, onMiddle, onMiddle, onMiddle, onLower},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A tall rectangle, and two balls on an X across it.
LevelLayout level67() {
    // The number beside a corner belongs to the leg that arrives there. The long sides of 524
    // units get 2 and the short ones of about 109 get 0.5; evenLegs would give both the same
    // number and make the comet crawl over the short sides.
    const PathMotion rectangle{{{313, 205}, 2}, {{422, 205}, 0.5}, {{423, 729}, 2}, {{313, 729}, 0.5}};
    // The same start, glow and path as the first comet, but without LineIndex and ShadowPicture,
    // which only the first one sets.
    const CommetSpec follower{
        .Start = {313, 729}, .GlowRotation = 180, .Motion = rectangle};
    // A round of the rectangle adds up to 2 + 0.5 + 2 + 0.5 = 5, and a ball's two legs of 2.5 make
    // 5 too. Comets and balls thus finish a round in the same total, and a change to either side
    // alone breaks that.
    return {
        .LevelNumber = 67,
        .CommetCount = 4,
        .Lines = {{.Picture = 1, .Position = {368, 466}}},
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {313, 729}, .GlowRotation = 180,
             .Motion = rectangle},
            follower, follower, follower,
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level_67_hardle_Line.png", .Position = {366, 460}}},
            .Balls = {
                {.BodyTag = 10, .Start = {564, 662}, .Legs = evenLegs(2.5, {{181, 276}, {564, 662}})},
                {.BodyTag = 11, .Start = {172, 650}, .Legs = evenLegs(2.5, {{564, 264}, {172, 650}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .BodiesDisabledUntilLaunch = true,
    };
}

// An upturned T with a pentagon on each of its three ends.
LevelLayout level68() {
    // Clockwise from the apex in five legs of 0.4, a total of 2. Two comets use it.
    const CommetSpec onTop{
        .LineIndex = 3, .ShadowPicture = 3, .Start = {378, 789}, .GlowRotation = 135,
        .Motion = evenLegs(0.4, {{442, 728}, {412, 643}, {317, 643}, {296, 736}, {378, 789}})};
    const CommetSpec onRight{
        .LineIndex = 4, .ShadowPicture = 3, .Start = {536, 465}, .GlowRotation = 135,
        .Motion = evenLegs(0.4, {{602, 412}, {574, 312}, {489, 319}, {458, 406}, {536, 465}})};
    // Not the right pentagon moved by one fixed offset: the corners lie between 328 and 342 units
    // to its left. They have to be adjusted one by one.
    const CommetSpec onLeft{
        .LineIndex = 5, .ShadowPicture = 3, .Start = {203, 470}, .GlowRotation = 135,
        .Motion = evenLegs(0.4, {{274, 407}, {245, 315}, {147, 324}, {123, 405}, {203, 470}})};
    // The stem and the bar take 1 each way, so their comets also need 2 for a round, like those on
    // the pentagons. The bar runs along y 376 close to the centres of the two lower pentagons, and
    // the stem rises from it to the upper one.
    return {
        .LevelNumber = 68,
        .CommetCount = 8,
        .BackPartPicture = SecondBackPart,
        .Lines = {
            {.Picture = 1, .Position = {367, 550}},
            {.Picture = 2, .Position = {364, 373}},
            {.Picture = 3, .Position = {368, 715}},
            {.Picture = 3, .Position = {533, 387}},
            {.Picture = 3, .Position = {199, 388}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {365, 718}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{365, 369}, {365, 718}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {206, 376}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{533, 376}, {206, 376}})},
            onTop, onTop, onRight, onRight, onLeft, onLeft,
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
        .GlowEndZOrder = 2,
    };
}

// A cube: three spokes and two hexagons about one hub.
LevelLayout level69() {
    // The spokes' inner ends, {388, 589}, {389, 593} and {390, 589}, form the hub, and their outer
    // ends lie on or near three corners of the large hexagon. Six legs of 0.66666 come to 3.99996,
    // practically the 4 that a spoke comet needs for two trips out and back. The hub is written
    // once per spoke, so moving it takes three edits.
    return {
        .LevelNumber = 69,
        .CommetCount = 5,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {274, 651}},
            {.Picture = 2, .Position = {501, 650}},
            {.Picture = 3, .Position = {386, 453}},
            {.Picture = 4, .Position = {388, 580}},
            {.Picture = 5, .Position = {388, 577}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {165, 708}, .GlowRotation = 115,
             .Motion = evenLegs(1, {{388, 589}, {165, 708}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {608, 708}, .GlowRotation = -115,
             .Motion = evenLegs(1, {{389, 593}, {608, 708}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {390, 329},
             .Motion = evenLegs(1, {{390, 589}, {390, 329}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {397, 710}, .GlowRotation = 125,
             .Motion = evenLegs(0.66666, {{499, 642}, {499, 514}, {390, 451},
                                          {278, 519}, {278, 651}, {397, 710}})},
            {.LineIndex = 5, .ShadowPicture = 5, .Start = {399, 835}, .GlowRotation = 180,
             .Motion = evenLegs(0.66666, {{608, 708}, {611, 458}, {390, 318},
                                          {162, 453}, {172, 710}, {399, 835}})},
        },
    };
}

// A six-pointed star of two triangles, with three comets on each.
LevelLayout level70() {
    // The level side is on top at y 655 and the point at y 369. The comets start at the upper left
    // and run clockwise.
    const CommetSpec onDownward{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {167, 655}, .GlowRotation = 90,
        .Motion = evenLegs(1, {{600, 655}, {387, 369}, {167, 655}})};
    // The point is on top at y 763, and the comets leave it clockwise too, in three legs of 1 like
    // those on the other triangle.
    const CommetSpec onUpward{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {385, 763}, .GlowRotation = 135,
        .Motion = evenLegs(1, {{618, 368}, {154, 374}, {385, 763}})};
    // Three copies of each spec make the CommetCount of 6. The copies share start, path and leg
    // values, so only their order in the list separates them.
    return {
        .LevelNumber = 70,
        .CommetCount = 6,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {385, 510}},
            {.Picture = 2, .Position = {385, 572}},
        },
        .Commets = {onDownward, onDownward, onDownward, onUpward, onUpward, onUpward},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// clang-format on

} // namespace

// The one name in this source file with external linkage; the builders are private to it. The
// records are built anew on every call, and the returned vector belongs to the caller.
std::vector<LevelLayout> levels61To70() {
    // Kept in the order of LevelNumber, from level 61 at index 0 to level 70 at index 9. A wrong
    // order would still compile.
    return {level61(), level62(), level63(), level64(), level65(),
            level66(), level67(), level68(), level69(), level70()};
}

} // namespace game::records

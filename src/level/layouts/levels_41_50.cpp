// The records of levels 41 to 50.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// Two squares, each with a ball that dips into it.
LevelLayout level41() {
    // The two comets on this square share the path but not the ShadowPicture, so only the motion
    // is kept here and each writes its own spec. The last waypoint is their Start, {240, 390}.
    const PathMotion lowerSquare = evenLegs(0.25, {{400, 390}, {400, 230}, {240, 230}, {240, 390}});
    // Used whole by the first and third comets. A lap is 4 x 0.25 = 1, as on the other square.
    const CommetSpec onUpperSquare{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {395, 800}, .GlowRotation = 90,
        .Motion = evenLegs(0.25, {{550, 800}, {550, 640}, {395, 640}, {395, 800}})};
    // The list alternates between the squares, so comets 1 and 3 share one start and 2 and 4 the
    // other. A ball's round trip is 2 x 0.5 = 1, one lap of a comet. Ball 10 comes down into the
    // lower square through y = 390 after (800 - 390) / 500 = 0.82 of its leg, and ball 11 rises
    // into the upper one through y = 640 at nearly the same fraction, (640 - 226) / 509.
    return {
        .LevelNumber = 41,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {473, 718}},
            {.Picture = 1, .Position = {323, 310}},
        },
        .Commets = {
            onUpperSquare,
            {.LineIndex = 2, .ShadowPicture = 1, .Start = {240, 390}, .GlowRotation = 90,
             .Motion = lowerSquare},
            onUpperSquare,
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {240, 390}, .GlowRotation = 90,
             .Motion = lowerSquare},
        },
        .Hurdles = {
            .Tracks = {
                {.Picture = "Level41_HardlesLine.png", .Position = {320, 544}},
                {.Picture = "Level41_HardlesLine.png", .Position = {476, 483}},
            },
            .Balls = {
                {.BodyTag = 10, .Start = {320, 800}, .Legs = evenLegs(0.5, {{320, 300}, {320, 800}})},
                {.BodyTag = 11, .Start = {476, 226}, .Legs = evenLegs(0.5, {{476, 735}, {476, 226}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A small circle over a large one, and a ball between their centres.
LevelLayout level42() {
    const CommetSpec onSmall{
        .LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 15,
        .OrbitAnchor = Vec2{1.8, 0.5}, .Motion = OrbitMotion{4, 720}};
    // The same 4 for 720 degrees as on the small circle, but with a radius of 2.3 widths instead
    // of 1.3, so these comets cover more ground in the same time.
    const CommetSpec onLarge{
        .LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 10,
        .OrbitAnchor = Vec2{2.8, 0.5}, .Motion = OrbitMotion{4, 720}};
    // One comet is on the small circle and four are on the large one. The ball's ends, y = 760 and
    // y = 310, lie just beyond the centres at 745 and 330, so it has to cross both rings on each
    // leg. Its round trip of 2 equals one turn of a comet. The stacked copies need their bodies
    // off before launch.
    return {
        .LevelNumber = 42,
        .CommetCount = 5,
        .BackPartPicture = SecondBackPart,
        .DotScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {385, 745}},
            {.Picture = 2, .Position = {385, 330}},
        },
        .Commets = {onSmall, onLarge, onLarge, onLarge, onLarge},
        .Hurdles = {
            .Tracks = {{.Picture = "Level42_HardlesLine.png", .Position = {385, 530}}},
            .Balls = {{.Start = {385, 760}, .Legs = evenLegs(1, {{385, 310}, {385, 760}})}},
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A star and an upright rail through it.
LevelLayout level43() {
    // Three comets use this path, so a changed point moves them all. Ten legs of 0.2 make a lap of
    // 2, and the last point is their Start.
    const PathMotion star = evenLegs(0.2, {{293, 446}, {284, 333}, {390, 373}, {492, 337}, {482, 440},
                                           {554, 526}, {446, 560}, {390, 658}, {324, 555}, {215, 530}});
    // The upright path at x = 390 runs through two points of the star, {390, 658} and {390, 373}.
    // Its comet passes them on the way down after about 0.19 and 0.79 of its leg of 1, while a
    // star comet launched with it reaches {390, 373} at 0.6 and {390, 658} at 1.6. Both rounds
    // take 2, so these gaps stay the same from lap to lap.
    return {
        .LevelNumber = 43,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {390, 490}},
            {.Picture = 2, .Position = {390, 500}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {215, 530}, .GlowRotation = 135, .Motion = star},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {215, 530}, .GlowRotation = 135, .Motion = star},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {215, 530}, .GlowRotation = 135, .Motion = star},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {390, 750}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{390, 270}, {390, 750}})},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A circle overlapping a square.
LevelLayout level44() {
    // Four comets copy this spec. The radius is 2.6 sprite widths, from 3.1 - 0.5, and one turn
    // takes 2.
    const CommetSpec onCircle{
        .LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 10,
        .OrbitAnchor = Vec2{3.1, 0.5}, .Motion = OrbitMotion{4, 720}};
    // Three comets copy this spec. A lap takes 4 x 1 = 4, in which a comet on the circle turns
    // twice, so the pattern of the two groups repeats every 4.
    const CommetSpec onSquare{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {245, 597}, .GlowRotation = 90,
        .Motion = evenLegs(1, {{585, 597}, {585, 265}, {245, 265}, {245, 597}})};
    // Four copies and three copies give the CommetCount of 7; the list and the number must change
    // together. The circle's centre {342, 555} lies inside the square, which spans 245 to 585 and
    // 265 to 597, so the ring cuts the square's sides and the groups can meet there. This is the
    // one record in the file that sets GlowEndZOrder.
    return {
        .LevelNumber = 44,
        .CommetCount = 7,
        .BackPartPicture = SecondBackPart,
        .Lines = {
            {.Picture = 1, .Position = {342, 555}},
            {.Picture = 2, .Position = {417, 430}},
        },
        .Commets = {onCircle, onCircle, onCircle, onCircle, onSquare, onSquare, onSquare},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
        .GlowEndZOrder = 2,
    };
}

// Three level rails and a ball on a diagonal across them.
LevelLayout level45() {
    // The ball goes down the diagonal in step with the comets. It crosses y = 650, 520 and 390 at
    // about 0.25, 0.5 and 0.75 of its leg, where x is about 286, 397 and 508. Comets that leave x
    // = 175 at the same moment reach those points at about 0.26, 0.52 and 0.78, just behind it. A
    // change to either leg time shifts all three crossings.
    return {
        .LevelNumber = 45,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {400, 650}},
            {.Picture = 1, .Position = {400, 520}},
            {.Picture = 1, .Position = {400, 390}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {175, 650}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{600, 650}, {175, 650}})},
            {.LineIndex = 2, .ShadowPicture = 1, .Start = {175, 520}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{600, 520}, {175, 520}})},
            {.LineIndex = 3, .ShadowPicture = 1, .Start = {175, 390}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{600, 390}, {175, 390}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level45_HardleLine.png", .Position = {400, 515}}},
            .Balls = {{.Start = {177, 777}, .Legs = evenLegs(1, {{618, 262}, {177, 777}})}},
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .LevelSkipAlsoLaunches = true,
    };
}

// A square, and four balls on a tall rectangle that reaches into it.
LevelLayout level46() {
    // A lap is 4 x 0.5 = 2, the same as a ball's round of the rectangle.
    const CommetSpec onSquare{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {230, 760}, .GlowRotation = 90,
        .Motion = evenLegs(0.5, {{500, 760}, {500, 495}, {230, 495}, {230, 760}})};
    // The four balls run one loop in one direction, and each lists it from the corner after its
    // own Start, which keeps them one leg apart without a StartDelay. To move a corner, change it
    // in all four lists and in the Start of the ball that begins there. Long and short sides both
    // take 0.5, so a ball covers 440 on one leg and 130 on the next.
    return {
        .LevelNumber = 46,
        .CommetCount = 3,
        .Lines = {{.Picture = 1, .Position = {368, 626}}},
        .Commets = {onSquare, onSquare, onSquare},
        .Hurdles = {
            .Tracks = {{.Picture = "Level46_Hardles_Line.png", .Position = {366, 407}}},
            .Balls = {
                {.BodyTag = 10, .Start = {300, 630},
                 .Legs = evenLegs(0.5, {{430, 630}, {430, 190}, {300, 190}, {300, 630}})},
                {.BodyTag = 11, .Start = {430, 630},
                 .Legs = evenLegs(0.5, {{430, 190}, {300, 190}, {300, 630}, {430, 630}})},
                {.BodyTag = 12, .Start = {430, 190},
                 .Legs = evenLegs(0.5, {{300, 190}, {300, 630}, {430, 630}, {430, 190}})},
                {.BodyTag = 13, .Start = {300, 190},
                 .Legs = evenLegs(0.5, {{300, 630}, {430, 630}, {430, 190}, {300, 190}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11, 12, 13},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A level rail with each end inside the square of a ball.
LevelLayout level47() {
    // The comet starts in the middle of the rail, so the middle {378, 510} is listed after each
    // end. It passes x = 475 at about 0.5 and 1.5 of its round of 4, and x = 290 at about 2.5 and
    // 3.5. Ball 11 crosses the rail at x = 475 at 3.5 and ball 10 at x = 290 at 1.5, so a comet
    // launched at the start of their lap gets past both.
    return {
        .LevelNumber = 47,
        .CommetCount = 1,
        .DotCount = 3,
        .Lines = {{.Picture = 1, .Position = {384, 510}}},
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {378, 510}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{570, 510}, {378, 510}, {200, 510}, {378, 510}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level47_HardlesLine.png", .Position = {384, 510}}},
            .Balls = {
                {.BodyTag = 10, .Start = {110, 600},
                 .Legs = evenLegs(1, {{290, 600}, {290, 420}, {110, 420}, {110, 600}})},
                {.BodyTag = 11, .Start = {475, 600},
                 .Legs = evenLegs(1, {{660, 600}, {660, 420}, {475, 420}, {475, 600}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10, 11},
        .LevelSkipAlsoLaunches = true,
    };
}

// A level rail with a circle round each end and a large one round its middle.
LevelLayout level48() {
    // The rail's ends, x = 210 and x = 540, lie close to the centres of the small circles, 201 and
    // 551, so the rail comet cuts through both rings. A small circle turns once in 2, as long as
    // the rail's round trip. The large one has 8 for the same angle, so its turn takes 4. The
    // negative angles reverse the direction of level 42's circles.
    return {
        .LevelNumber = 48,
        .CommetCount = 4,
        .CountdownThreshold = 3,
        .Lines = {
            {.Picture = 1, .Position = {376, 513}},
            {.Picture = 2, .Position = {551, 513}},
            {.Picture = 2, .Position = {201, 513}},
            {.Picture = 3, .Position = {386, 513}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {210, 515}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{540, 515}, {210, 515}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 180,
             .OrbitAnchor = Vec2{2.6, 0.5}, .Motion = OrbitMotion{4, -720}},
            {.LineIndex = 3, .ShadowPicture = 2, .Start = centreOfLine(3), .GlowRotation = 180,
             .OrbitAnchor = Vec2{2.6, 0.5}, .Motion = OrbitMotion{4, -720}},
            {.LineIndex = 4, .ShadowPicture = 3, .Start = centreOfLine(4), .GlowRotation = 170,
             .OrbitAnchor = Vec2{4.3, 0.5}, .Motion = OrbitMotion{8, -720}},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A face: two small circles and a level rail on a large circle.
LevelLayout level49() {
    return {
        .LevelNumber = 49,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {382, 380}},
            {.Picture = 2, .Position = {515, 580}},
            {.Picture = 2, .Position = {270, 580}},
            {.Picture = 3, .Position = {393, 512}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {67, 380}, .GlowRotation = 90,
             .Motion = evenLegs(2, {{690, 380}, {67, 380}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 180,
             .OrbitAnchor = Vec2{2.2, 0.5}, .Motion = OrbitMotion{4, -720}},
            {.LineIndex = 3, .ShadowPicture = 2, .Start = centreOfLine(3), .GlowRotation = 180,
             .OrbitAnchor = Vec2{2.2, 0.5}, .Motion = OrbitMotion{4, -720}},
            {.LineIndex = 4, .ShadowPicture = 3, .Start = centreOfLine(4), .GlowRotation = 180,
             .OrbitAnchor = Vec2{4.2, 0.5}, .Motion = OrbitMotion{4, -720}},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A flag: a triangle on a pole that stands in a flat rectangle. The pole's two comets differ in pace.
LevelLayout level50() {
    // Both comets on the pole need 3 for a lap, 1.2 + 0.3 + 1.2 + 0.3 and 1 + 0.5 + 1 + 0.5.
    // Launched together, the second reaches the far end at 1 and the first at 1.2, and both are at
    // the next corner at 1.5, so the lead comes and goes twice a lap. The flat rectangle also
    // takes 3 and the triangle 3 x 0.5 = 1.5, so keep each sum when changing single legs.
    return {
        .LevelNumber = 50,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {295, 640}},
            {.Picture = 2, .Position = {387, 308}},
            {.Picture = 3, .Position = {384, 478}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {248, 643}, .GlowRotation = 50,
             .Motion = evenLegs(0.5, {{345, 720}, {345, 570}, {248, 643}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {530, 375}, .GlowRotation = -90,
             .Motion = PathMotion{{{240, 375}, 1}, {{240, 250}, 0.5}, {{530, 250}, 1}, {{530, 375}, 0.5}}},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {344, 715}, .GlowRotation = 180,
             .Motion = PathMotion{{{344, 245}, 1.2}, {{420, 245}, 0.3},
                                  {{420, 715}, 1.2}, {{344, 715}, 0.3}}},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {344, 715}, .GlowRotation = 180,
             .Motion = PathMotion{{{344, 245}, 1}, {{420, 245}, 0.5}, {{420, 715}, 1}, {{344, 715}, 0.5}}},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// clang-format on

} // namespace

// This is the one way out of the file for the records, since the level functions are local to it.
// The order follows LevelNumber, with level 41 at index 0 and level 50 at index 9, and each call
// makes a new vector.
std::vector<LevelLayout> levels41To50() {
    return {level41(), level42(), level43(), level44(), level45(),
            level46(), level47(), level48(), level49(), level50()};
}

} // namespace game::records

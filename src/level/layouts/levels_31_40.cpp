// The records of levels 31 to 40.
#include "level/layouts/level_records.h"

namespace game::records {
namespace {

// The formatter would give every field a line of its own, and the rows would no longer read as a table.
// clang-format off

// A square, a level rail and a tall rectangle, joined by a bent rail.
LevelLayout level31() {
    // The square and the level rail repeat after 2, from 4 x 0.5 and 2 x 1. The rectangle and the
    // bent rail take 0.5 + 1.5 + 0.5 + 1.5 = 4 and 0.5 + 1.5 + 1.5 + 0.5 = 4, exactly twice as
    // long. The bent rail is open, so its comet returns through the corner {170, 528}. The four
    // starts are all different, so no comets are stacked before launch.
    return {
        .LevelNumber = 31,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {283, 628}},
            {.Picture = 2, .Position = {334, 431}},
            {.Picture = 3, .Position = {573, 514}},
            {.Picture = 4, .Position = {450, 383}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {167, 738}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{388, 735}, {397, 522}, {170, 522}, {170, 737}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {90, 433}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{578, 433}, {90, 433}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {500, 740}, .GlowRotation = 90,
             .Motion = PathMotion{{{643, 742}, 0.5}, {{650, 295}, 1.5},
                                  {{500, 295}, 0.5}, {{500, 740}, 1.5}}},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {170, 280},
             .Motion = PathMotion{{{170, 528}, 0.5}, {{716, 254}, 1.5},
                                  {{170, 528}, 1.5}, {{170, 280}, 0.5}}},
        },
        .LevelSkipAlsoLaunches = true,
    };
}

// An L with a square round its corner.
LevelLayout level32() {
    // Both comets on the square are copies of this spec, so they share start, path and pace. A lap
    // is 4 x 0.5 = 2, and the moment of launch is what sets them apart.
    const CommetSpec onSquare{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {247, 488}, .GlowRotation = 90,
        .Motion = evenLegs(0.5, {{427, 488}, {427, 310}, {250, 310}, {250, 488}})};
    // The L is walked out and back, so its corner {325, 400} is listed twice and lies inside the
    // square. The round takes 4 x 1 = 4, in which a comet on the square makes two laps. The two
    // copies of onSquare overlap before launch, hence the bodies stay off until then.
    return {
        .LevelNumber = 32,
        .CommetCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {338, 398}},
            {.Picture = 2, .Position = {480, 594}},
        },
        .Commets = {
            onSquare, onSquare,
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {326, 786}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{325, 400}, {622, 400}, {325, 400}, {325, 786}})},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Five comets on one hexagon, and a ball through its lower side.
LevelLayout level33() {
    // Six waypoints for six corners, the last being the start itself, so the lap closes without a
    // jump. It takes 6 x 0.25 = 1.5.
    const CommetSpec onHexagon{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {300, 820}, .GlowRotation = 90,
        .Motion = evenLegs(0.25, {{453, 820}, {538, 684}, {462, 543}, {297, 542}, {227, 684}, {300, 820}})};
    // The ball's round trip, 2 x 0.75 = 1.5, equals a lap of the hexagon, so a comet meets it in
    // the same phase each time round. Going down from y = 700, the ball crosses the lower side at
    // y = 543 after about a third of its leg, (700 - 543) / 475. All five comets are one spec on
    // one point, which is why bodies wait for the launch.
    return {
        .LevelNumber = 33,
        .CommetCount = 5,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.7,
        .Lines = {{.Picture = 1, .Position = {380, 680}}},
        .Commets = {onHexagon, onHexagon, onHexagon, onHexagon, onHexagon},
        .Hurdles = {
            .Tracks = {{.Picture = "Level33_HardlesLine.png", .Position = {386, 454}}},
            .Balls = {{.Start = {386, 700}, .Legs = evenLegs(0.75, {{386, 225}, {386, 700}})}},
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
        .HurdlesBelowOverlay = true,
    };
}

// A circle with an X through it.
LevelLayout level34() {
    // The anchor lies 3 sprite widths to the side of the middle (3.5 - 0.5), and this distance is
    // the radius of the ring. Changing the circle's picture size means adjusting the anchor, while
    // moving the circle needs no change here because Start comes from centreOfLine.
    const CommetSpec onCircle{
        .LineIndex = 1, .ShadowPicture = 1, .Start = centreOfLine(1), .GlowRotation = 10,
        .OrbitAnchor = Vec2{3.5, 0.5}, .Motion = OrbitMotion{4, 720}};
    // A turn of the circle takes 2, half of the 4 given for 720 degrees, and each diagonal there
    // and back takes 2 x 1 = 2. The diagonals cross near {386, 501}, about halfway along both, so
    // two comets that leave their ends together reach the crossing together, at about 0.5.
    return {
        .LevelNumber = 34,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {386, 496}},
            {.Picture = 2, .Position = {386, 503}},
            {.Picture = 3, .Position = {392, 497}},
        },
        .Commets = {
            onCircle, onCircle,
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {615, 735}, .GlowRotation = 225,
             .Motion = evenLegs(1, {{146, 270}, {615, 735}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {152, 731}, .GlowRotation = 135,
             .Motion = evenLegs(1, {{624, 270}, {152, 731}})},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// Two Ls that meet corner to corner, inside the square of a ball.
LevelLayout level35() {
    // Both Ls turn at {390, 490} and pass it twice a round, at 0.5 and 1.5, so comets launched
    // together meet there. The four ends of the Ls lie at the middles of the sides of the ball's
    // square. The ball gets to those middles at about 0.25, 0.75, 1.25 and 1.75 of its lap of 2,
    // while the comets are at their ends at 0 and 1. DotCount is set apart from CommetCount here:
    // 3 against 2.
    return {
        .LevelNumber = 35,
        .CommetCount = 2,
        .DotCount = 3,
        .Lines = {
            {.Picture = 1, .Position = {300, 583}},
            {.Picture = 2, .Position = {480, 395}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {390, 675}, .GlowRotation = 180,
             .Motion = evenLegs(0.5, {{390, 490}, {200, 490}, {390, 490}, {390, 675}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {390, 300},
             .Motion = evenLegs(0.5, {{390, 490}, {580, 490}, {390, 490}, {390, 300}})},
        },
        .Hurdles = {
            .Tracks = {{.Picture = "Level35_HardleLine.png", .Position = {390, 487}}},
            .Balls = {
                {.Start = {195, 680},
                 .Legs = evenLegs(0.5, {{580, 680}, {580, 300}, {200, 300}, {200, 680}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A triangle, and two balls on a cross through it.
LevelLayout level36() {
    // Three legs of 0.6666 make a lap of about 2, the same as a ball's round trip of 2 x 1 in this
    // level.
    const CommetSpec onTriangle{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {365, 635}, .GlowRotation = 135,
        .Motion = evenLegs(0.6666, {{547, 344}, {190, 344}, {365, 635}})};
    // The balls' tracks cross at {368, 497}. The upright ball gets there after (745 - 497) / 489,
    // about 0.51 of its leg, and the level one after (600 - 368) / 480, about 0.48, so they pass
    // the middle almost together. The distinct BodyTag values tell the two bodies apart.
    return {
        .LevelNumber = 36,
        .CommetCount = 2,
        .Lines = {{.Picture = 1, .Position = {370, 495}}},
        .Commets = {onTriangle, onTriangle},
        .Hurdles = {
            .Tracks = {{.Picture = "Level36_HardleLine.png", .Position = {368, 497}}},
            .Balls = {
                {.BodyTag = 10, .Start = {368, 745}, .Legs = evenLegs(1, {{368, 256}, {368, 745}})},
                {.BodyTag = 11, .Start = {600, 497}, .Legs = evenLegs(1, {{120, 497}, {600, 497}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A grid of three level and three upright rails.
LevelLayout level37() {
    return {
        .LevelNumber = 37,
        .CommetCount = 6,
        .BackPartPicture = SecondBackPart,
        .BarScaleX = 0.8,
        .Lines = {
            {.Picture = 1, .Position = {395, 620}},
            {.Picture = 1, .Position = {395, 460}},
            {.Picture = 1, .Position = {395, 300}},
            {.Picture = 2, .Position = {240, 470}},
            {.Picture = 2, .Position = {400, 470}},
            {.Picture = 2, .Position = {560, 470}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {135, 620}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{655, 620}, {135, 620}})},
            {.LineIndex = 2, .ShadowPicture = 1, .Start = {135, 460}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{655, 460}, {135, 460}})},
            {.LineIndex = 3, .ShadowPicture = 1, .Start = {135, 300}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{655, 300}, {135, 300}})},
            {.LineIndex = 4, .ShadowPicture = 2, .Start = {240, 777}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{240, 150}, {240, 777}})},
            {.LineIndex = 5, .ShadowPicture = 2, .Start = {400, 777}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{400, 150}, {400, 777}})},
            {.LineIndex = 6, .ShadowPicture = 2, .Start = {560, 777}, .GlowRotation = 180,
             .Motion = evenLegs(1, {{560, 150}, {560, 777}})},
        },
        .LevelSkipAlsoLaunches = true,
    };
}

// A hexagon crossed by two short diagonals and a long one.
LevelLayout level38() {
    // The hexagon takes 6 x 0.333333, about 2, the long diagonal 2 x 1 = 2, and each short one 2 x
    // 0.5 = 1. The whole figure therefore repeats every 2, and changing one leg time breaks that.
    return {
        .LevelNumber = 38,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {389, 503}},
            {.Picture = 2, .Position = {471, 356}},
            {.Picture = 3, .Position = {292, 676}},
            {.Picture = 4, .Position = {376, 486}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {197, 505}, .GlowRotation = 25,
             .Motion = evenLegs(0.333333, {{293, 674}, {476, 674}, {578, 507},
                                           {484, 332}, {291, 339}, {198, 506}})},
            {.LineIndex = 2, .ShadowPicture = 2, .Start = {414, 431}, .GlowRotation = 135,
             .Motion = evenLegs(0.5, {{521, 283}, {414, 431}})},
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {235, 754}, .GlowRotation = 135,
             .Motion = evenLegs(0.5, {{344, 602}, {235, 754}})},
            {.LineIndex = 4, .ShadowPicture = 4, .Start = {519, 737}, .GlowRotation = 210,
             .Motion = evenLegs(1, {{228, 228}, {519, 737}})},
        },
        .LevelSkipAlsoLaunches = true,
    };
}

// Three nested squares that share their top edge; a ball runs the outer one.
LevelLayout level39() {
    // A lap is 4 x 0.5 = 2. The last leg runs along y = 740, the edge that all three squares
    // share.
    const CommetSpec onInner{
        .LineIndex = 1, .ShadowPicture = 1, .Start = {515, 740}, .GlowRotation = 180,
        .Motion = evenLegs(0.5, {{515, 510}, {290, 510}, {285, 740}, {515, 740}})};
    // The leg time is the same as on the inner square although the sides are longer, so these
    // comets move faster: about 335 against 230 in each 0.5.
    const CommetSpec onMiddle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = {563, 740}, .GlowRotation = 180,
        .Motion = evenLegs(0.5, {{565, 400}, {230, 400}, {230, 740}, {563, 740}})};
    // One comet rides the inner square and four copies ride the middle one, which fills the
    // CommetCount of 5. The ball needs 4 x 1 = 4 for its lap, two laps of a comet. Ball and comets
    // all travel towards greater x on the shared edge, so there they overtake instead of meeting
    // head on.
    return {
        .LevelNumber = 39,
        .CommetCount = 5,
        .CountdownThreshold = 3,
        .BackPartPicture = SecondBackPart,
        .DotScaleX = 0.7,
        .Lines = {
            {.Picture = 1, .Position = {399, 621}},
            {.Picture = 2, .Position = {395, 568}},
        },
        .Commets = {onInner, onMiddle, onMiddle, onMiddle, onMiddle},
        .Hurdles = {
            .Tracks = {{.Picture = "Level39_HardleLine.png", .Position = {395, 515}}},
            .Balls = {
                {.Start = {175, 740}, .Legs = evenLegs(1, {{615, 740}, {615, 295}, {175, 295}, {175, 740}})},
            },
        },
        .HurdleContact = true,
        .FrozenBallTags = {10},
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// A circle with a small square on top and a level rail through its centre.
LevelLayout level40() {
    // The negative x puts the anchor on the other side of the sprite from the one in level 34. The
    // radius is 2.3 widths, from 0.5 - (-1.8).
    const CommetSpec onCircle{
        .LineIndex = 2, .ShadowPicture = 2, .Start = centreOfLine(2), .GlowRotation = 185,
        .OrbitAnchor = Vec2{-1.8, 0.5}, .Motion = OrbitMotion{4, 720}};
    return {
        .LevelNumber = 40,
        .CommetCount = 4,
        .Lines = {
            {.Picture = 1, .Position = {390, 645}},
            {.Picture = 2, .Position = {390, 482}},
            {.Picture = 3, .Position = {390, 480}},
        },
        .Commets = {
            {.LineIndex = 1, .ShadowPicture = 1, .Start = {326, 713}, .GlowRotation = 90,
             .Motion = evenLegs(0.5, {{445, 710}, {445, 585}, {330, 585}, {330, 710}})},
            onCircle, onCircle,
            {.LineIndex = 3, .ShadowPicture = 3, .Start = {105, 480}, .GlowRotation = 90,
             .Motion = evenLegs(1, {{670, 480}, {105, 480}})},
        },
        .LevelSkipAlsoLaunches = true,
        .BodiesDisabledUntilLaunch = true,
    };
}

// clang-format on

} // namespace

// The functions above have internal linkage, so a level that is left out of this list is never
// built. Keep the entries in order of LevelNumber: level 31 is at index 0 and level 35 at index 4.
std::vector<LevelLayout> levels31To40() {
    return {level31(), level32(), level33(), level34(), level35(),
            level36(), level37(), level38(), level39(), level40()};
}

} // namespace game::records

// Holds the built pictures against the level records, by a route that shares no code with the drawing tool.
#include "level/layouts/level_table.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace game {
namespace {

using engine::Rect;
using Points = std::vector<Vec2>;

// The tests turn the level records into sampled path points and the pictures into stroke points,
// both in layer coordinates, and ask whether each set lies along the other. One direction finds
// strokes without a path, the other paths without a stroke, so most checks come in pairs. Pixel
// colour sorts strokes into dim, lit and pink ones. The level tests run once per level, while the
// last few look at single pictures.
constexpr float Tolerance = 15;
// An orbit's anchor is given in fractions of this size, so it sets the radius of the sampled
// orbits.
constexpr Vec2 CommetPictureSize{74, 80};

// The PNG reader writes straight into an array of these, so the four bytes have to stay in the
// order of PNG_FORMAT_RGBA.
struct Pixel {
    std::uint8_t red, green, blue, alpha;
};

// Counts a pixel from about half opacity on, which leaves out the faint edge of a smoothed line.
bool isStroke(Pixel pixel) {
    return pixel.alpha >= 128;
}
bool isLit(Pixel pixel) {
    return isStroke(pixel) && pixel.green > 220;
}
// Needs green below 140 where a lit pixel needs more than 220, so no pixel is both.
bool isPink(Pixel pixel) {
    return isStroke(pixel) && pixel.red > 200 && pixel.green < 140;
}

// Decodes a whole picture on construction and throws if that fails, so an existing object can be
// searched without further checks.
class Image {
public:
    explicit Image(std::string_view name) {
        const std::string file = VORLUNE_ASSET_DIR "/" + std::string(name);
        // The version has to be set before the first call; the other fields start at zero, as
        // libpng requires.
        png_image png{.version = PNG_IMAGE_VERSION};
        if (png_image_begin_read_from_file(&png, file.c_str()) != 0) {
            // The format is set between the two calls: the first has read the header and the size,
            // the second converts to what is asked for here.
            png.format = PNG_FORMAT_RGBA;
            width_ = png.width;
            height_ = png.height;
            // Sized before the read, since libpng fills the buffer without growing it. The stride
            // of 0 below means rows without padding.
            pixels_.resize(width_ * height_);
            png_image_finish_read(&png, nullptr, pixels_.data(), 0, nullptr);
        }
        // Covers both calls, since a failure in either is kept in the struct along with its
        // message.
        if (PNG_IMAGE_FAILED(png)) {
            throw std::runtime_error(file + ": " + png.message);
        }
    }

    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Where the pixels that pass `test` lie when the picture is centred on `position`.
    Points find(bool (*test)(Pixel), Vec2 position = {}) const {
        Points found;
        for (std::size_t row = 0; row < height_; ++row) {
            for (std::size_t column = 0; column < width_; ++column) {
                if (test(pixels_[row * width_ + column])) {
                    // Rows count down from the top while y grows upwards, so the row is flipped,
                    // and half a pixel leads to its middle. In a picture 4 wide and 2 high centred
                    // on (0, 0), the top left pixel lies at (-1.5, 0.5).
                    found.push_back(position - size() / 2 + Vec2{column + 0.5f, height_ - row - 0.5f});
                }
            }
        }
        return found;
    }

private:
    std::size_t width_ = 0;
    std::size_t height_ = 0;
    std::vector<Pixel> pixels_;
};

void append(Points& points, const Points& more) {
    points.insert(points.end(), more.begin(), more.end());
}

// Passes if every point has a guide point within 15 units, and names the first that has none. It
// works one way only: guide points far from all points go unnoticed, so callers swap the arguments
// for the other half. No points at all is a failure, so a blank picture cannot pass.
testing::AssertionResult liesAlong(const Points& points, Points guide) {
    if (points.empty()) {
        return testing::AssertionFailure() << "there is nothing to hold against it";
    }
    // Sorting by x lets the binary searches below narrow the guide to a strip: for a point at x =
    // 100 only guide points from 85 to 115 are measured. The guide is taken by value because of
    // this.
    std::ranges::sort(guide, {}, &Vec2::x);
    for (const Vec2 point : points) {
        const auto first = std::ranges::lower_bound(guide, point.x - Tolerance, {}, &Vec2::x);
        const auto last = std::ranges::upper_bound(guide, point.x + Tolerance, {}, &Vec2::x);
        if (std::none_of(first, last, [&](Vec2 near) { return length(near - point) <= Tolerance; })) {
            return testing::AssertionFailure() << "nothing is near (" << point.x << ", " << point.y << ")";
        }
    }
    return testing::AssertionSuccess();
}

/// The first lap, which sets out from `start`, and the second, which is like all later ones.
Points sampleLegs(Vec2 start, const PathMotion& legs) {
    constexpr int StepsPerLeg = 100;
    Points points;
    // Two laps, because the first leg starts from the start position only once; later laps enter
    // it from the end of the last leg, which may be elsewhere.
    for (std::size_t i = 0; i < 2 * legs.size(); ++i) {
        const Vec2 end = legs[i % legs.size()].To;
        for (int step = 0; step < StepsPerLeg; ++step) {
            // The end of a leg is left out, as the next leg begins with it.
            points.push_back(mix(start, end, static_cast<float>(step) / StepsPerLeg));
        }
        start = end;
    }
    return points;
}

// Pins the anchor point of a comet picture to the centre, turns the picture one degree at a time
// and notes where its middle goes. An anchor of (1.5, 0.5) lies one width from the middle, which
// gives a radius of 74.
Points sampleOrbit(Vec2 centre, Vec2 anchor) {
    Points points;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const auto commet = engine::Transform::place(anchor * CommetPictureSize, {1, 1}, degrees, centre);
        points.push_back(commet(CommetPictureSize / 2));
    }
    return points;
}

class LevelPictures : public testing::TestWithParam<int> {
protected:
    // The parameter is a level number, not an index, and has to exist in the table, as the result
    // is dereferenced at once.
    const LevelLayout& level = *findLevel(GetParam());

    // Samples the orbit if the comet has an anchor and its legs otherwise; without an anchor the
    // motion must hold a PathMotion, or std::get throws.
    Points pathOf(const CommetSpec& commet) const {
        const Vec2 start = level.startOf(commet);
        Points path = commet.OrbitAnchor ? sampleOrbit(start, *commet.OrbitAnchor)
                                         : sampleLegs(start, std::get<PathMotion>(commet.Motion));
        if (commet.Parent) {
            const LineSpec& carrier = level.Lines.at(*commet.Parent - 1);
            // The path of a carried comet is measured from the lower left corner of its line's
            // picture, while the line's position is the middle. For a picture of 222 by 115 the
            // corner is 111 to the left and 57.5 down. Parent numbers start at 1.
            const Vec2 origin = carrier.Position - Image(level.linePicture(carrier.Picture)).size() / 2;
            std::ranges::transform(path, path.begin(), [&](Vec2 point) { return origin + point; });
        }
        return path;
    }

    template <class Predicate>
    Points pathsOfCommets(Predicate wanted) const {
        Points paths;
        for (const CommetSpec& commet : level.Commets) {
            if (wanted(commet)) {
                append(paths, pathOf(commet));
            }
        }
        return paths;
    }

    Points trackStrokes() const {
        Points strokes;
        for (const TrackSpec& track : level.Hurdles.Tracks) {
            append(strokes, Image(track.Picture).find(isPink, track.Position));
        }
        return strokes;
    }

    /// In level 43 the later comets of the star name the upright line, which shows the last comet's path
    /// alone.
    bool lightsAnotherPath(const CommetSpec& commet) const {
        // Compares addresses, so the argument has to be a reference into the level's own list; a
        // copy of a comet would never match.
        return level.LevelNumber == 43 && (&commet == &level.Commets[1] || &commet == &level.Commets[2]);
    }
};

TEST_P(LevelPictures, DimLinesShowEveryPathAndNothingElse) {
    const Points paths = pathsOfCommets([](const CommetSpec&) { return true; });
    // Starts with the hurdle tracks, so a comet's path that is drawn only as a track counts as
    // shown.
    Points strokes = trackStrokes();
    for (const LineSpec& line : level.Lines) {
        const std::string name = level.linePicture(line.Picture);
        const Image picture(name);
        const Points drawn = picture.find(isStroke, line.Position);
        EXPECT_TRUE(liesAlong(drawn, paths)) << name;
        // Lit pixels belong to the shadow pictures alone.
        EXPECT_TRUE(picture.find(isLit).empty()) << name;
        append(strokes, drawn);
    }
    EXPECT_TRUE(liesAlong(paths, strokes));
}

TEST_P(LevelPictures, ACommetLightsItsOwnPathAndNoOther) {
    for (const CommetSpec& commet : level.Commets) {
        if (!commet.LineIndex || !commet.ShadowPicture || lightsAnotherPath(commet)) {
            continue;
        }
        const LineSpec& line = level.Lines.at(*commet.LineIndex - 1);
        const std::string name = level.shadowPicture(*commet.ShadowPicture);
        const Image shadow(name);
        // The shadow is placed at the position of the dim line. Both are centred there, so they
        // only cover each other if their sizes agree, which is checked at the end.
        const Points lit = shadow.find(isLit, line.Position);
        // Comets may share a line, so the lit strokes are held against the paths of all that name
        // it, not just this one's.
        const Points paths = pathsOfCommets([&](const CommetSpec& other) {
            return other.LineIndex == commet.LineIndex && !lightsAnotherPath(other);
        });
        EXPECT_TRUE(liesAlong(paths, lit)) << name;
        EXPECT_TRUE(liesAlong(lit, paths)) << name;

        const Image dim(level.linePicture(line.Picture));
        EXPECT_TRUE(liesAlong(dim.find(isStroke, line.Position), lit)) << name << " leaves a stroke out";
        EXPECT_EQ(shadow.size(), dim.size()) << name;
    }
}

TEST_P(LevelPictures, TracksShowTheBallsPathsAndNothingElse) {
    Points paths;
    for (const BallSpec& ball : level.Hurdles.Balls) {
        append(paths, sampleLegs(ball.Start, ball.Legs));
    }
    // A level without balls has nothing to compare, and an empty set of points would count as a
    // failure.
    if (!paths.empty()) {
        const Points strokes = trackStrokes();
        EXPECT_TRUE(liesAlong(paths, strokes));
        EXPECT_TRUE(liesAlong(strokes, paths));
    }
}

TEST_P(LevelPictures, TheTileShowsTheFigureAboveTheNumberAndTheTick) {
    constexpr Vec2 TileSize{160, 200};
    constexpr Rect FreeArea{{10, 52}, {150, 190}};
    const Image tile("LS_Level_" + std::to_string(level.LevelNumber) + ".png");
    ASSERT_EQ(tile.size(), TileSize);

    // Centring the tile on half its size puts its lower left corner at (0, 0), so the points can
    // be held directly against the free area.
    Points strokes = tile.find(isLit, TileSize / 2);
    const Points hurdles = tile.find(isPink, TileSize / 2);
    EXPECT_FALSE(strokes.empty());
    // Pink shows on the tile exactly when the level has hurdle tracks.
    EXPECT_EQ(hurdles.empty(), level.Hurdles.Tracks.empty());
    append(strokes, hurdles);
    EXPECT_TRUE(std::ranges::all_of(strokes, [&](Vec2 point) { return FreeArea.contains(point); }));
}

// The upper end of Range is left out, hence the + 1: with 90 levels the parameters run from 1 to
// 90.
INSTANTIATE_TEST_SUITE_P(Level, LevelPictures, testing::Range(1, static_cast<int>(allLevels().size()) + 1),
                         testing::PrintToStringParamName());

TEST(ItemPictures, EachShowsSomethingNearEverySideOfItsBox) {
    // A button's box takes its taps, so a wide clear strip in it would spend an item on a tap in the sky.
    constexpr float MostClearUnits = 6;
    // The plain pictures lie in the asset folder itself, those of double density in "2x/".
    for (const int density : {1, 2}) {
        const std::string folder = density == 1 ? "" : std::to_string(density) + "x/";
        for (const std::string_view name :
             {"CommetShadow.png", "Commet_Hint.png", "Commet_Skip.png", "Level_Skip.png"}) {
            SCOPED_TRACE(folder + std::string(name));
            const Image picture(folder + std::string(name));
            const Points shown = picture.find(isStroke);
            ASSERT_FALSE(shown.empty());
            // From the middle of the box, in texels; a texel's point is its middle.
            const auto [left, right] = std::ranges::minmax(shown, {}, &Vec2::x);
            const auto [bottom, top] = std::ranges::minmax(shown, {}, &Vec2::y);
            const Vec2 half = picture.size() / 2;
            // The half is there because a texel's point is its middle: behind 6 clear texels the
            // first one shown lies at 6.5. At double density the limit is 12.5.
            const float most = MostClearUnits * static_cast<float>(density) + 0.5f;
            // Adding half the size turns a coordinate counted from the middle into a distance from
            // the left edge; the other three sides work alike.
            EXPECT_LE(left.x + half.x, most) << "left";
            EXPECT_LE(half.x - right.x, most) << "right";
            EXPECT_LE(bottom.y + half.y, most) << "bottom";
            EXPECT_LE(half.y - top.y, most) << "top";
        }
    }
}

// A carried comet's path is laid out from the corner of this picture, so another size would shift
// the path away from the pivot even if the stroke looked right.
TEST(LinePictures, TheTurningLineHasTheSizeThatCentresItsPathOnThePivot) {
    EXPECT_EQ(Image("Level_21_Line_2.png").size(), (Vec2{222, 115}));
}

TEST(LinePictures, PathsThatDifferALittleShareOneStroke) {
    struct Case {
        std::string_view picture;
        float lapLength;
    };
    constexpr std::array Cases{Case{"Level_57_Line_2.png", 1005}, Case{"Level_68_Line_3.png", 465},
                               Case{"Level_86_Line_2.png", 1725}, Case{"Level_90_Line_1.png", 970}};
    constexpr float WidthOfOneStroke = 4;
    for (const auto& [picture, lapLength] : Cases) {
        EXPECT_LT(Image(picture).find(isStroke).size(), lapLength * WidthOfOneStroke) << picture;
    }
}

} // namespace
} // namespace game

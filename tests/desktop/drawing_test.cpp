// The real asset library and renderer, drawing into memory.
#include "app/layout.h"
#include "desktop/asset_library.h"
#include "desktop/bitmap.h"
#include "desktop/decode_queue.h"
#include "desktop/renderer.h"

#include "scratch_folder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <random>
#include <set>
#include <thread>

namespace desktop {
namespace {

using engine::Color;
using engine::ImageHandle;
using engine::Quad;
using engine::Rect;
using engine::Transform;
using engine::Vec2;

constexpr Color Black{0, 0, 0};
constexpr Color White{255, 255, 255};
constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 255};
constexpr Color Green{0, 255, 0};
constexpr Color Clear{0, 0, 0, 0};

Surface surfaceOver(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.values.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Transform over(const Rect& area) {
    return {{area.size().x, 0}, {0, area.size().y}, area.min};
}

/// Long enough that a busy machine gets there, so that a wait which runs out means a fault.
constexpr auto Patience = std::chrono::seconds(60);

/// Whether `happened` comes true, asked again and again until the patience runs out.
bool eventually(const std::function<bool()>& happened) {
    constexpr auto Pause = std::chrono::milliseconds(1);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!happened()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(Pause);
    }
    return true;
}

/// A design area of 100 x 100, seen two pixels to the unit between bars of 50 pixels.
class Drawing : public testing::Test {
protected:
    /// Returns how many runs that share a call the renderer drew.
    std::size_t draw(std::initializer_list<Quad> quads) {
        engine::DrawList list;
        list.reset(viewport.designArea());
        for (const Quad& quad : quads) {
            list.add(quad);
        }
        const std::size_t runs = render(canvas.get(), list, viewport);
        SDL_RenderPresent(canvas.get());
        return runs;
    }

    /// The box of pixels that are not black, after `image` is drawn at its own size in the middle.
    Rect inkOf(const ImageHandle& image) {
        draw({{image.get(), Transform::place({0.5, 0.5}, image->size, 0, {50, 50})}});
        Rect box{{300, 200}, {0, 0}};
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (screen.at(x, y) != Black) {
                    box = {{std::min<float>(box.min.x, x), std::min<float>(box.min.y, y)},
                           {std::max<float>(box.max.x, x + 1), std::max<float>(box.max.y, y + 1)}};
                }
            }
        }
        return box;
    }

    void savePicture(const std::string& name, Bitmap bitmap) const {
        IMG_SavePNG(surfaceOver(bitmap).get(), (scratch.path() / name).c_str());
    }

    Viewport viewport{{300, 200}, {1, 1}, {100, 100}};
    Bitmap screen{300, 200};
    Surface surface = surfaceOver(screen);
    Handle<SDL_Renderer, SDL_DestroyRenderer> canvas{SDL_CreateSoftwareRenderer(surface.get())};
    ScratchFolder scratch;
    AssetLibrary scratchAssets{AssetFolder(scratch.path())};
    AssetLibrary gameAssets{AssetFolder(VORLUNE_ASSET_DIR)};
};

TEST_F(Drawing, APictureStandsUprightAndNothingSpillsOntoTheBars) {
    Bitmap redOverBlue(2, 2, Red);
    redOverBlue.at(0, 1) = redOverBlue.at(1, 1) = Blue;
    savePicture("a.png", redOverBlue);
    const ImageHandle picture = scratchAssets.picture("a.png");

    draw({{.placement = over({{-90, -90}, {190, 190}})}, {picture.get(), over({{0, 0}, {50, 50}})}});
    EXPECT_EQ(screen.at(60, 110), Red);
    EXPECT_EQ(screen.at(60, 190), Blue);
    EXPECT_THAT((std::array{screen.at(49, 9), screen.at(50, 9), screen.at(249, 9), screen.at(250, 9)}),
                testing::ElementsAre(Black, White, White, Black));
}

TEST_F(Drawing, ClipsAndAddsLightForOneQuadAlone) {
    savePicture("a.png", Bitmap(2, 2, White));
    const ImageHandle white = scratchAssets.picture("a.png");
    draw({{.placement = over(viewport.designArea()), .tint = Red, .clip = Rect{{0, 75}, {100, 100}}},
          {.image = white.get(), .placement = over({{0, 0}, {50, 100}}), .tint = Blue, .additive = true}});
    EXPECT_EQ(screen.at(200, 49), Red);
    EXPECT_EQ(screen.at(200, 50), Black);
    EXPECT_EQ(screen.at(100, 49), (Color{255, 0, 255}));
    EXPECT_EQ(screen.at(100, 50), Blue);
}

TEST_F(Drawing, QuadsThatShareATextureAreDrawnTogetherOnlyWhereNoneBetweenOverlapsThem) {
    savePicture("red.png", Bitmap(2, 2, Red));
    savePicture("blue.png", Bitmap(2, 2, Blue));
    const ImageHandle red = scratchAssets.picture("red.png");
    const ImageHandle blue = scratchAssets.picture("blue.png");
    // In the lower half red, blue and red, each overlapping the next; in the upper half blue, and red over
    // it. The blues can be drawn together, and so can the last reds of both halves, but the first red must
    // come before the blue over it: five quads in three runs, where the list as it stands takes five.
    const std::size_t runs = draw({{red.get(), over({{0, 0}, {40, 50}})},
                                   {blue.get(), over({{30, 0}, {70, 50}})},
                                   {red.get(), over({{60, 0}, {100, 50}})},
                                   {blue.get(), over({{0, 60}, {40, 100}})},
                                   {red.get(), over({{30, 60}, {70, 100}})}});
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(screen.at(50 + 70, 150), Blue);
    EXPECT_EQ(screen.at(50 + 130, 150), Red);
    EXPECT_EQ(screen.at(50 + 70, 50), Red);
}

TEST(MergingOrder, KeepsTheOrderOfEveryTwoThatOverlap) {
    struct Case {
        const char* what;
        std::vector<Rect> footprints;
        std::vector<int> calls;
        std::vector<std::size_t> order;
    };
    const auto tile = [](float left, float bottom) { return Rect{{left, bottom}, {left + 50, bottom + 50}}; };
    const std::vector<Case> cases{
        {"three tiles of a frame, a comet of each tile's own and a glass",
         {tile(0, 0), tile(0, 0), tile(0, 0), tile(100, 0), tile(100, 0), tile(100, 0), tile(0, 100),
          tile(0, 100), tile(0, 100)},
         {0, 10, 1, 0, 11, 1, 0, 12, 1},
         {0, 3, 6, 1, 4, 7, 2, 5, 8}},
        {"one between that touches both", {tile(0, 0), tile(30, 0), tile(60, 0)}, {1, 2, 1}, {0, 1, 2}},
        {"one between that touches neither", {tile(0, 0), tile(100, 0), tile(200, 0)}, {1, 2, 1}, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mergingOrder(c.footprints,
                               [&](std::size_t a, std::size_t b) { return c.calls[a] == c.calls[b]; }),
                  c.order);
    }

    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 100);
    std::uniform_int_distribution kind(0, 3);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Rect> footprints;
        std::vector<int> calls;
        for (int quad = 0; quad < 30; ++quad) {
            const Vec2 corner{place(random), place(random)};
            footprints.push_back({corner, corner + Vec2{place(random), place(random)} / 4});
            calls.push_back(kind(random));
        }
        const std::vector<std::size_t> order =
            mergingOrder(footprints, [&](std::size_t a, std::size_t b) { return calls[a] == calls[b]; });
        std::vector<std::size_t> position(footprints.size(), footprints.size());
        for (std::size_t step = 0; step < order.size(); ++step) {
            position.at(order[step]) = step;
        }
        ASSERT_EQ(order.size(), footprints.size());
        for (std::size_t a = 0; a < footprints.size(); ++a) {
            ASSERT_LT(position[a], footprints.size()) << "each quad is drawn";
            for (std::size_t b = a + 1; b < footprints.size(); ++b) {
                if (footprints[a].overlaps(footprints[b])) {
                    ASSERT_LT(position[a], position[b]) << a << " and " << b << " overlap";
                }
            }
        }
    }
}

TEST_F(Drawing, FineDetailAveragesOutWhenAPictureIsShrunk) {
    Bitmap stripes(64, 64, Clear);
    for (std::size_t pixel = 0; pixel < stripes.values.size(); pixel += 4) {
        stripes.values[pixel] = White;
    }
    savePicture("a.png", stripes);
    const ImageHandle picture = scratchAssets.picture("a.png");
    draw({{picture.get(), over({{0, 96}, {4, 100}})}});
    EXPECT_NEAR(screen.at(54, 4).red, 64, 2);
}

/// One canvas that is seen at several scales, since an image keeps its textures for the canvas that made
/// them. Its textures are scaled smoothly, as the window asks for, or a stretched picture would look sharp.
class Scales : public testing::Test {
protected:
    static constexpr Vec2 CanvasSize{720, 80};

    Scales() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }
    ~Scales() override { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }
    Scales(const Scales&) = delete;
    Scales& operator=(const Scales&) = delete;

    /// The pixels of a view of `area` at this scale.
    Bitmap drawAt(float pixelsPerUnit, const Rect& area, std::initializer_list<Quad> quads) {
        const Viewport viewport(area.size() * pixelsPerUnit, area.size(), area.size());
        engine::DrawList list;
        list.reset(viewport.designArea());
        for (Quad quad : quads) {
            quad.placement = Transform{.origin = Vec2{} - area.min} * quad.placement;
            list.add(quad);
        }
        render(canvas.get(), list, viewport);
        SDL_RenderPresent(canvas.get());
        Bitmap seen(static_cast<int>(viewport.designArea().size().x * pixelsPerUnit),
                    static_cast<int>(viewport.designArea().size().y * pixelsPerUnit));
        for (int y = 0; y < seen.height; ++y) {
            std::copy_n(&screen.at(0, y), seen.width, &seen.at(0, y));
        }
        return seen;
    }

    void savePictures(const std::string& name, Bitmap plain, Bitmap dense) {
        std::filesystem::create_directory(scratch.path() / DensePictureFolder);
        IMG_SavePNG(surfaceOver(plain).get(), (scratch.path() / name).c_str());
        IMG_SavePNG(surfaceOver(dense).get(), (scratch.path() / DensePictureFolder / name).c_str());
    }

    Bitmap screen{static_cast<int>(CanvasSize.x), static_cast<int>(CanvasSize.y)};
    Surface surface = surfaceOver(screen);
    Handle<SDL_Renderer, SDL_DestroyRenderer> canvas{SDL_CreateSoftwareRenderer(surface.get())};
    ScratchFolder scratch;
    AssetLibrary scratchAssets{AssetFolder(scratch.path())};
};

/// How sharp a drawing's edges are: the spread of the Laplacian of its grey levels. A drawing made for its
/// pixels has as many edges, each as steep, at any scale, but spread over more pixels, so the spread falls
/// with the square root of the scale; that is taken out. A stretched drawing's edges are blurred as well.
double edgeContrast(const Bitmap& pixels, float pixelsPerUnit) {
    const auto grey = [&](int x, int y) {
        const Color pixel = pixels.at(x, y);
        return 0.299 * pixel.red + 0.587 * pixel.green + 0.114 * pixel.blue;
    };
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (int y = 1; y + 1 < pixels.height; ++y) {
        for (int x = 1; x + 1 < pixels.width; ++x) {
            const double laplacian =
                grey(x - 1, y) + grey(x + 1, y) + grey(x, y - 1) + grey(x, y + 1) - 4 * grey(x, y);
            sum += laplacian;
            squares += laplacian * laplacian;
            ++count;
        }
    }
    const double mean = sum / count;
    return std::sqrt(squares / count - mean * mean) * std::sqrt(pixelsPerUnit);
}

TEST_F(Scales, TheMenusHintIsAsSharpAtTwoPixelsAUnitAsAtOne) {
    AssetLibrary gameAssets{AssetFolder(VORLUNE_ASSET_DIR)};
    const ImageHandle background = gameAssets.picture("MS_BG.png");
    const Quad quad{background.get(), over({{}, background->size})};
    // "Tap to launch each comet.", in the background's own units.
    const Rect hint{{200, 204}, {560, 239}};

    const double atOne = edgeContrast(drawAt(1, hint, {quad}), 1);
    const double atTwo = edgeContrast(drawAt(2, hint, {quad}), 2);
    EXPECT_GT(atOne, 20) << "there is text to measure";
    EXPECT_GT(atTwo, 0.9 * atOne);
}

TEST_F(Scales, AWindowOfMoreThanOnePointTwoPixelsAUnitGetsTheDensePicturesAndSwitchesBack) {
    // A large picture is decoded ahead, a small one when it is first drawn.
    savePictures("small.png", Bitmap(2, 2, Red), Bitmap(4, 4, Blue));
    savePictures("large.png", Bitmap(250, 250, Red), Bitmap(500, 500, Blue));
    savePictures("wrong.png", Bitmap(2, 2, Red), Bitmap(3, 4, Blue));
    testing::internal::CaptureStderr();
    const std::array pictures{scratchAssets.picture("small.png"), scratchAssets.picture("large.png"),
                              scratchAssets.picture("wrong.png")};
    const Rect view{{0, 0}, {30, 10}};
    struct Step {
        float pixelsPerUnit;
        bool dense;
    };
    for (const Step step : {Step{1, false}, {1.15f, false}, {1.25f, true}, {2, true}, {1, false}}) {
        const Bitmap seen = drawAt(step.pixelsPerUnit, view,
                                   {{pictures[0].get(), over({{0, 0}, {10, 10}})},
                                    {pictures[1].get(), over({{10, 0}, {20, 10}})},
                                    {pictures[2].get(), over({{20, 0}, {30, 10}})}});
        const auto middleOf = [&](int column) {
            return seen.at(static_cast<int>((10 * column + 5) * step.pixelsPerUnit), seen.height / 2);
        };
        SCOPED_TRACE(step.pixelsPerUnit);
        EXPECT_EQ(middleOf(0), step.dense ? Blue : Red);
        EXPECT_EQ(middleOf(1), step.dense ? Blue : Red);
        EXPECT_EQ(middleOf(2), Red) << "a dense picture of the wrong size is left out";
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("wrong.png"));
    EXPECT_EQ(log.find("wrong.png"), log.rfind("wrong.png"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("small.png")));
}

TEST(Bitmap, ClearPixelsAtAnEdgeTakeItsColourAndStayClear) {
    Bitmap dot(3, 3, Clear);
    dot.at(1, 1) = Red;
    dot = scalableSizes(dot).front();
    EXPECT_EQ(dot.at(1, 1), Red);
    EXPECT_EQ(std::ranges::count(dot.values, Color{255, 0, 0, 0}), 8);
}

TEST(Bitmap, EachSmallerSizeAveragesFourPixelsByHowOpaqueTheyAre) {
    struct Case {
        std::array<Color, 4> block;
        Color half;
    };
    for (const auto& [block, half] : {
             Case{{Color{10, 20, 30, 255}, {11, 21, 31, 255}, {12, 22, 32, 255}, {14, 25, 36, 255}},
                  {12, 22, 32, 255}},
             Case{{Color{200, 0, 0, 255}, {0, 0, 200, 85}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {150, 0, 50, 85}},
         }) {
        Bitmap picture(2, 2);
        std::ranges::copy(block, picture.values.begin());
        const std::vector<Bitmap> sizes = scalableSizes(picture);
        ASSERT_EQ(sizes.size(), 3U);
        EXPECT_EQ(sizes[1].values, std::vector{half});
        EXPECT_EQ(sizes[2].values, std::vector{half});
    }
}

/// Colours and opacities that differ from pixel to pixel, in `shown`; clear around it.
Bitmap blobIn(int width, int height, const Rect& shown) {
    Bitmap bitmap(width, height, Clear);
    for (auto y = static_cast<int>(shown.min.y); y < static_cast<int>(shown.max.y); ++y) {
        for (auto x = static_cast<int>(shown.min.x); x < static_cast<int>(shown.max.x); ++x) {
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11), 100,
                               static_cast<std::uint8_t>(50 + x * y % 200)};
        }
    }
    return bitmap;
}

TEST(Bitmap, ClearMarginsAreCutOnTheQuarterSizesPixelsAndEachSizeKeepsItsTexels) {
    struct Case {
        int width;
        int height;
        Rect shown; ///< In pixels, from the top left.
        Rect kept;
    };
    for (const auto& [width, height, shown, kept] : {
             Case{37, 29, {{9, 6}, {20, 13}}, {{4, 0}, {24, 20}}},
             Case{37, 29, {{30, 20}, {37, 29}}, {{24, 16}, {37, 29}}},
             Case{8, 8, {{1, 1}, {7, 7}}, {{0, 0}, {8, 8}}},
             Case{10, 10, {{0, 0}, {0, 0}}, {{0, 0}, {10, 10}}},
         }) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << " showing " << shown.min.x);
        const Bitmap whole = blobIn(width, height, shown);
        const auto [part, area] = withoutClearMargins(whole);
        EXPECT_EQ(area, (Rect{{kept.min.x / width, 1 - kept.max.y / height},
                              {kept.max.x / width, 1 - kept.min.y / height}}));
        const std::vector<Bitmap> wholeSizes = scalableSizes(whole);
        const std::vector<Bitmap> partSizes = scalableSizes(part);
        ASSERT_EQ(partSizes.size(), wholeSizes.size());
        for (std::size_t size = 0; size < partSizes.size(); ++size) {
            const Bitmap& texels = partSizes[size];
            const auto left = static_cast<int>(kept.min.x) >> size;
            const auto top = static_cast<int>(kept.min.y) >> size;
            ASSERT_EQ(texels.width, ((static_cast<int>(kept.max.x) + (1 << size) - 1) >> size) - left);
            ASSERT_EQ(texels.height, ((static_cast<int>(kept.max.y) + (1 << size) - 1) >> size) - top);
            for (int y = 0; y < texels.height; ++y) {
                for (int x = 0; x < texels.width; ++x) {
                    ASSERT_EQ(texels.at(x, y), wholeSizes[size].at(left + x, top + y))
                        << size << ": " << x << ", " << y;
                }
            }
        }
    }
}

/// A picture drawn from all of its file, clear margins and all.
class WholePicture : public LazyImage {
public:
    explicit WholePicture(std::filesystem::path file) : LazyImage({64, 48}), file_(std::move(file)) {}

private:
    float densityFor(float /*pixelsPerUnit*/) const override { return 1; }
    Raster rasterise(float /*density*/) const override { return {scalableSizes(decodePicture(file_))}; }

    std::filesystem::path file_;
};

TEST_F(Drawing, APictureLooksTheSameWithoutItsClearMarginsAtEverySize) {
    savePicture("blob.png", blobIn(64, 48, {{21, 5}, {41, 12}}));
    const ImageHandle trimmed = scratchAssets.picture("blob.png");
    const WholePicture whole(scratch.path() / "blob.png");

    // The full size stretched, and the half and the quarter at two texels a pixel. The software renderer
    // rounds a quad's corners to whole pixels and texels, so they are placed where no rounding is needed.
    for (const Rect place : {Rect{{3, 5}, {67, 53}}, Rect{{20, 10}, {28, 16}}, Rect{{50, 50}, {54, 53}}}) {
        SCOPED_TRACE(place.size().x);
        const Quad backdrop{.placement = over(viewport.designArea()), .tint = Blue};
        draw({backdrop, {&whole, over(place)}});
        const Bitmap seenWhole = screen;
        draw({backdrop, {trimmed.get(), over(place)}});
        EXPECT_TRUE(screen.values == seenWhole.values);
        EXPECT_GT(
            std::ranges::count_if(screen.values, [](Color pixel) { return pixel != Blue && pixel != Black; }),
            0)
            << "the picture shows";
    }
    EXPECT_EQ(static_cast<const LazyImage&>(*trimmed).area().size().x, 0.5f) << "its margins were cut";
}

TEST_F(Drawing, DigitsAreCentredInTheirImageInEveryFontAndStyle) {
    for (const std::string_view name : {game::CounterFont, game::DisplayFont, game::PlainFont}) {
        SCOPED_TRACE(name);
        const std::string font(name);
        const ImageHandle plain = gameAssets.text("808", {font, 40});
        const ImageHandle glowing = gameAssets.text("808", {font, 40, true, White, Red});
        ASSERT_TRUE(plain && glowing);
        EXPECT_EQ(plain->size, glowing->size);

        const Rect letters = inkOf(plain);
        const Rect glow = inkOf(glowing);
        EXPECT_LE(length(letters.centre() - Vec2{150, 100}), 2);
        EXPECT_NEAR(letters.size().y, 0.73 * 40 * 2, 4) << "a digit is about three quarters of an em tall";
        EXPECT_TRUE(glow.covers({letters.min - Vec2{6, 6}, letters.max + Vec2{6, 6}}));
    }
}

TEST_F(Drawing, ImagesAreSharedWhileHeldAndReleasedAfterwards) {
    ImageHandle picture = gameAssets.picture("Icon.png");
    ImageHandle text = gameAssets.text("7", {"arial.ttf", 30});
    EXPECT_EQ(gameAssets.picture("Icon.png"), picture);
    EXPECT_EQ(gameAssets.text("7", {"arial.ttf", 30}), text);
    EXPECT_NE(gameAssets.text("7", {"arial.ttf", 30, false, Red}), text);
    EXPECT_EQ(picture.use_count(), 1);
    EXPECT_EQ(text.use_count(), 1);
}

TEST_F(Drawing, ASmallPictureIsDecodedAgainOnlyAfterItHasBeenOutOfSight) {
    savePicture("a.png", Bitmap(2, 2, Red));
    const ImageHandle picture = scratchAssets.picture("a.png");
    const Quad quad{picture.get(), over(viewport.designArea())};
    const auto playASecond = [&](std::initializer_list<Quad> quads) {
        for (int frame = 0; frame < 60; ++frame) {
            draw(quads);
            scratchAssets.releaseUnseen();
        }
        return screen.at(150, 100);
    };
    playASecond({quad});
    savePicture("a.png", Bitmap(2, 2, Blue));
    EXPECT_EQ(playASecond({quad}), Red);
    playASecond({});
    EXPECT_EQ(playASecond({quad}), Blue);
}

TEST_F(Drawing, LargeImagesAreMadeAheadAndTheLargestBecomeTexturesBeforeTheyAreFirstDrawn) {
    // A library for this window makes its label ahead; one for a window half the size makes it when drawn.
    AssetLibrary ahead{AssetFolder(VORLUNE_ASSET_DIR), viewport.pixelsPerUnit()};
    AssetLibrary onTheSpot{AssetFolder(VORLUNE_ASSET_DIR), viewport.pixelsPerUnit() / 2};
    const engine::TextStyle style{"arial.ttf", 40, true, White};
    savePicture("huge.png", Bitmap(1100, 1000, Red));
    savePicture("large.png", Bitmap(250, 250, Red));
    savePicture("small.png", Bitmap(2, 2, Red));
    const ImageHandle huge = scratchAssets.picture("huge.png");
    const std::array madeAhead{scratchAssets.picture("large.png"), ahead.text("Spin!", style)};
    const std::array madeWhenDrawn{scratchAssets.picture("small.png"), ahead.text("7", {"arial.ttf", 20})};
    const auto& lazy = [](const ImageHandle& image) -> const LazyImage& {
        return static_cast<const LazyImage&>(*image);
    };
    const auto hasTextures = [&](const ImageHandle& image) {
        return lazy(image).textureFor(image->size) != nullptr;
    };

    // The threads take their time; a frame is never kept waiting for them.
    EXPECT_TRUE(eventually([&] {
        scratchAssets.prepareAhead(canvas.get(), viewport.pixelsPerUnit());
        ahead.prepareAhead(canvas.get(), viewport.pixelsPerUnit());
        return hasTextures(huge);
    }));
    for (const ImageHandle& image : madeAhead) {
        EXPECT_TRUE(lazy(image).awaitsAhead()) << "made ahead, but quick to make into a texture when drawn";
        EXPECT_FALSE(hasTextures(image));
    }
    for (const ImageHandle& image : madeWhenDrawn) {
        EXPECT_FALSE(lazy(image).awaitsAhead() || hasTextures(image)) << "quick to make when drawn";
    }

    // What was made ahead is what is drawn: the file has changed since, and is not read again.
    savePicture("huge.png", Bitmap(1100, 1000, Blue));
    draw({{huge.get(), over(viewport.designArea())}});
    EXPECT_EQ(screen.at(150, 100), Red);

    // And the label made ahead looks exactly like one made as it is drawn.
    EXPECT_THAT(inkOf(madeAhead[1]).size().x, testing::AllOf(testing::Gt(150), testing::Lt(200)))
        << "there is a whole label to compare";
    EXPECT_FALSE(lazy(madeAhead[1]).awaitsAhead());
    const Bitmap labelMadeAhead = screen;
    inkOf(onTheSpot.text("Spin!", style));
    EXPECT_TRUE(screen.values == labelMadeAhead.values);
}

/// Red at one pixel a unit, blue at two; made ahead at two, it is green, once it is let through or has waited
/// so long that a frame which waits for it fails rather than hangs.
class SlowImage : public LazyImage {
public:
    SlowImage(DecodeQueue& queue, const std::shared_future<void>& letThrough) : LazyImage({10, 10}) {
        rasteriseAhead(queue, 2, 1e6, [letThrough] {
            letThrough.wait_for(Patience);
            return Raster{{Bitmap(1, 1, Green)}};
        });
    }

    /// How many times a frame has made it.
    int madeWhenDrawn() const { return madeWhenDrawn_; }

private:
    float densityFor(float pixelsPerUnit) const override { return pixelsPerUnit; }
    Raster rasterise(float density) const override {
        ++madeWhenDrawn_;
        return {{Bitmap(1, 1, density == 1 ? Red : Blue)}};
    }
    std::optional<float> standInFor(float /*density*/) const override { return 1.f; }

    mutable int madeWhenDrawn_ = 0;
};

TEST_F(Drawing, AFrameDrawsAStandInRatherThanWaitForWhatIsMadeAhead) {
    DecodeQueue queue;
    std::promise<void> letThrough;
    const SlowImage image(queue, letThrough.get_future().share());
    const Quad quad{&image, over(viewport.designArea())};
    const auto shown = [&] {
        draw({quad});
        return screen.at(150, 100);
    };

    EXPECT_EQ(shown(), Red);
    EXPECT_FALSE(image.prepareAhead(canvas.get()));
    EXPECT_EQ(shown(), Red);
    EXPECT_EQ(image.madeWhenDrawn(), 1) << "the stand-in is made once, not again in each frame";

    letThrough.set_value();
    EXPECT_TRUE(eventually([&] { return image.prepareAhead(canvas.get()); }));
    EXPECT_EQ(shown(), Green);
    EXPECT_EQ(image.madeWhenDrawn(), 1);
}

TEST_F(Drawing, AMissingOrDamagedAssetShowsNothingAndIsLoggedOnce) {
    savePicture("cut.png", Bitmap(64, 64, Red));
    scratch.write("cut.png", scratch.read("cut.png").substr(0, 50));
    scratch.write("junk.ttf", "junk");
    const ImageHandle cut = scratchAssets.picture("cut.png");

    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(scratchAssets.picture("missing.png"));
        EXPECT_FALSE(scratchAssets.text("7", {"junk.ttf", 30}));
        EXPECT_FALSE(scratchAssets.particles("missing.plist"));
        draw({{cut.get(), over(viewport.designArea())}});
        EXPECT_EQ(screen.at(150, 100), Black);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* name : {"missing.png", "junk.ttf", "missing.plist", "cut.png"}) {
        EXPECT_THAT(log, testing::HasSubstr(name));
        EXPECT_EQ(log.find(name), log.rfind(name));
    }
}

/// How far a picture at twice the size looks from `plain`: the mean difference of their channels out of 255,
/// with each pixel of `plain` held against the four that cover it.
double differenceOfDense(const Bitmap& dense, const Bitmap& plain) {
    using Channels = std::array<double, 4>;
    const auto premultiplied = [](Color pixel) {
        const double opacity = pixel.alpha / 255.0;
        return Channels{pixel.red * opacity, pixel.green * opacity, pixel.blue * opacity, pixel.alpha * 1.0};
    };
    double sum = 0;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            Channels covering{};
            for (const Color pixel : {dense.at(2 * x, 2 * y), dense.at(2 * x + 1, 2 * y),
                                      dense.at(2 * x, 2 * y + 1), dense.at(2 * x + 1, 2 * y + 1)}) {
                std::ranges::transform(covering, premultiplied(pixel), covering.begin(), std::plus{});
            }
            const Channels alone = premultiplied(plain.at(x, y));
            for (std::size_t channel = 0; channel < alone.size(); ++channel) {
                sum += std::abs(covering[channel] / 4 - alone[channel]);
            }
        }
    }
    return sum / (4.0 * static_cast<double>(plain.values.size()));
}

/// The largest change of any channel from a pixel to its right or lower neighbour.
int steepestStep(const Bitmap& picture) {
    int steepest = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            for (const Color neighbour : {picture.at(std::min(x + 1, picture.width - 1), y),
                                          picture.at(x, std::min(y + 1, picture.height - 1))}) {
                const Color pixel = picture.at(x, y);
                for (const auto channel : {&Color::red, &Color::green, &Color::blue, &Color::alpha}) {
                    steepest = std::max(steepest, std::abs(pixel.*channel - neighbour.*channel));
                }
            }
        }
    }
    return steepest;
}

TEST_F(Drawing, EveryPictureDecodesAndEveryParticleFileLoadsWithItsOwn) {
    const std::filesystem::path folder(VORLUNE_ASSET_DIR);
    std::set<std::string> particlePictures;
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".plist") {
            const auto definition = gameAssets.particles(entry.path().filename().string());
            EXPECT_TRUE(definition && gameAssets.picture(definition->picture)) << entry;
            particlePictures.insert(definition ? definition->picture : "");
        } else if (entry.path().extension() == ".png") {
            EXPECT_FALSE(decodePicture(entry.path()).empty()) << entry;
            pictures.push_back(entry.path().filename());
        }
    }
    EXPECT_FALSE(particlePictures.empty());

    // Particles are soft on purpose, and a picture with no edge looks the same stretched. Every other picture
    // has a dense twin of twice its size.
    const AssetFolder assets(folder);
    for (const std::string& name : pictures) {
        const auto plain = assets.pictureInfo(name);
        const auto dense = assets.pictureInfo(std::string(DensePictureFolder) + "/" + name);
        if (particlePictures.contains(name)) {
            EXPECT_FALSE(dense) << name;
        } else if (!dense) {
            EXPECT_LE(steepestStep(decodePicture(folder / name)), 2) << name;
        } else {
            EXPECT_TRUE(plain && dense->size == plain->size * 2 && dense->opaque == plain->opaque) << name;
        }
    }
}

TEST(DensePictures, ShowWhatThePlainOnesShow) {
    // One of each kind: stretched, opaque, see-through; a line, its lit shadow, a hurdle track and a tile.
    for (const char* name : {"MS_BG.png", "LS_BG.png", "MS_Play.png", "Commet_3.png", "Level_21_Line_2.png",
                             "Level_12_LineShadow_2.png", "Level24_HardlesLine.png", "LS_Level_49.png"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder(VORLUNE_ASSET_DIR);
        const Bitmap plain = decodePicture(folder / name);
        const Bitmap dense = decodePicture(folder / DensePictureFolder / name);
        ASSERT_EQ(dense.width, 2 * plain.width);
        ASSERT_EQ(dense.height, 2 * plain.height);
        EXPECT_LT(differenceOfDense(dense, plain), 4);
    }
}

} // namespace
} // namespace desktop

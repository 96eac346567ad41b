// The real asset library and renderer, drawing into memory.
#include "desktop/asset_library.h"
#include "desktop/bitmap.h"
#include "desktop/renderer.h"

#include "scratch_folder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>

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
constexpr Color Clear{0, 0, 0, 0};

Surface surfaceOver(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.values.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Transform over(const Rect& area) {
    return {{area.size().x, 0}, {0, area.size().y}, area.min};
}

/// A design area of 100 x 100, seen two pixels to the unit between bars of 50 pixels.
class Drawing : public testing::Test {
protected:
    void draw(std::initializer_list<Quad> quads) {
        engine::DrawList list;
        list.reset(viewport.designArea());
        for (const Quad& quad : quads) {
            list.add(quad);
        }
        render(canvas.get(), list, viewport);
        SDL_RenderPresent(canvas.get());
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

TEST(Bitmap, ClearPixelsAtAnEdgeTakeItsColourAndStayClear) {
    Bitmap dot(3, 3, Clear);
    dot.at(1, 1) = Red;
    dot = scalableSizes(dot).front();
    EXPECT_EQ(dot.at(1, 1), Red);
    EXPECT_EQ(std::ranges::count(dot.values, Color{255, 0, 0, 0}), 8);
}

TEST_F(Drawing, DigitsAreCentredInTheirImageInEveryFontAndStyle) {
    for (const char* font : {"seguihis.ttf", "arial.ttf"}) {
        SCOPED_TRACE(font);
        const ImageHandle plain = gameAssets.text("808", {font, 40});
        const ImageHandle glowing = gameAssets.text("808", {font, 40, true, White, Red});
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

TEST_F(Drawing, EveryPictureDecodesAndEveryParticleFileLoadsWithItsOwn) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VORLUNE_ASSET_DIR)) {
        if (entry.path().extension() == ".plist") {
            const auto definition = gameAssets.particles(entry.path().filename().string());
            EXPECT_TRUE(definition && gameAssets.picture(definition->picture)) << entry;
            ++files;
        } else if (entry.path().extension() == ".png") {
            EXPECT_FALSE(decodePicture(entry.path()).empty()) << entry;
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace desktop

/*
 * Writes small PNG headers and particle files into a scratch folder and checks what AssetFolder
 * reads from them. Well-formed input must yield exact values; damaged, missing or out-of-range
 * input must yield an empty optional. The helpers write and read back in one step, using the same
 * file name each time.
 */
#include "desktop/files/asset_folder.h"

#include "scratch_folder.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using namespace std::string_literals;
using engine::Color;
using engine::Vec2;

class AssetFolderTest : public testing::Test {
protected:
    std::optional<PictureInfo> pictureOf(const std::string& bytes) {
        scratch.write("a.png", bytes);
        return folder.pictureInfo("a.png");
    }

    std::optional<engine::ParticleDefinition> particlesOf(const std::string& entries) {
        // The given entries follow a picture and a life of 2, so the file is complete without
        // them, and a case that sets life or picture repeats the key.
        scratch.write("a.plist", "<plist><dict><key>picture</key><string>dot.png</string>" +
                                     entry("life", "2") + entries + "</dict></plist>");
        return folder.particles("a.plist");
    }

    static std::string entry(const std::string& key, const std::string& number) {
        return "<key>" + key + "</key><real>" + number + "</real>";
    }

    // Declared before folder, whose initialiser needs its path.
    ScratchFolder scratch;
    AssetFolder folder{scratch.path()};
};

TEST_F(AssetFolderTest, ReadsSizeAndOpacityFromAPicturesHeader) {
    // The PNG signature, then the IHDR chunk's length, 13, and its name. The s suffix keeps the
    // zero bytes; a plain literal would end at the first.
    const std::string opening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
    // Width and height, high byte first: 0x0380 is 896 and 0xc8 is 200.
    const std::string sides = "\0\0\x03\x80\0\0\0\xc8"s;
    // Bit depth 8 and colour type 2, which is RGB without alpha; type 6 below has alpha.
    const PictureInfo rgb = pictureOf(opening + sides + "\x08\x02").value_or(PictureInfo{});
    EXPECT_EQ(rgb.size, (Vec2{896, 200}));
    EXPECT_TRUE(rgb.opaque);
    // Falls back on rgb, which is opaque, so a refused header fails this check too.
    EXPECT_FALSE(pictureOf(opening + sides + "\x08\x06").value_or(rgb).opaque);

    EXPECT_FALSE(folder.pictureInfo("missing.png"));
    EXPECT_FALSE(pictureOf(opening + sides));
    EXPECT_FALSE(pictureOf(std::string(opening.size(), 'x') + sides + "\x08\x02"));
    // A width of 0 here, and a height of 0xffffffff in the next check.
    EXPECT_FALSE(pictureOf(opening + "\0\0\0\0\0\0\0\x01\x08\x02"s));
    EXPECT_FALSE(pictureOf(opening + "\0\0\0\x01\xff\xff\xff\xff\x08\x02"s));
}

TEST_F(AssetFolderTest, ReadsAParticleFile) {
    const auto definition =
        particlesOf(entry("rate", "12.5") + entry("speedSpread", "4") + entry("gravityY", "-90") +
                    "<key>burst</key><integer>7</integer><!-- a remark --><key>additive</key><true/>"
                    "<key>colors</key><array><string>#ff800140</string><string>#00000000</string></array>")
            .value_or(engine::ParticleDefinition{});
    EXPECT_EQ(definition.picture, "dot.png");
    EXPECT_TRUE(definition.additive);
    EXPECT_EQ(definition.burst, 7);
    EXPECT_EQ(definition.rate, 12.5f);
    EXPECT_EQ(definition.life.mean, 2);
    EXPECT_EQ(definition.speed.spread, 4);
    EXPECT_EQ(definition.gravity, (Vec2{0, -90}));
    // Two hex digits each for red, green, blue and alpha: 80 is 128 and 40 is 64.
    EXPECT_THAT(definition.colors, testing::ElementsAre(Color{255, 128, 1, 64}, Color{0, 0, 0, 0}));
}

TEST_F(AssetFolderTest, RefusesDamagedAndAbsurdParticleFiles) {
    // The undamaged file must load, or the refusals below would prove nothing about the damage.
    ASSERT_TRUE(particlesOf(""));
    for (const std::string& damage : {
             entry("speed", "nan"),
             entry("speed", "inf"),
             entry("speed", "1e30"),
             entry("speed", "12 or so"),
             entry("sped", "12"),
             entry("rate", "9000"),
             entry("rate", "-1"),
             entry("rate", "100") + entry("lifeSpread", "-500"),
             entry("life", "0"),
             entry("burst", "2000000000"),
             entry("additive", "1"),
             "<key>speed</key>"s,
             "<key>picture</key><string/>"s,
             "<key>colors</key><array/>"s,
             "<key>colors</key><array><string>#fff</string></array>"s,
             "<key>colors</key><array><string>#ffffffgg</string></array>"s,
             "<unclosed>"s,
         }) {
        EXPECT_FALSE(particlesOf(damage)) << damage;
    }
    EXPECT_FALSE(folder.particles("missing.plist"));
}

} // namespace
} // namespace desktop

/*
 * Encodes small generated pictures with libpng in memory and checks that readPlainPng gives back
 * the same pixels, or nothing for kinds and files it does not take. Those go to decodePicture as
 * files in a ScratchFolder, which must read the palette picture and give an empty bitmap for the
 * damaged one. The pictures come from noise, and encoded turns them into the bytes of a PNG.
 */
#include "desktop/bitmap.h"
#include "desktop/png_reader.h"
#include "scratch_folder.h"

#include <gmock/gmock.h>
#include <png.h>

#include <csetjmp>
#include <vector>

namespace desktop {
namespace {

using engine::Color;

using Bytes = std::vector<std::uint8_t>;

struct Encoding {
    int colourType = PNG_COLOR_TYPE_RGBA;
    int filter = PNG_FILTER_NONE;
    // Takes precedence over colourType, and makes encoded use the picture's size but not its
    // colours.
    bool palette = false;
};

/// A picture with every kind of neighbour, in the given kind of PNG, as another encoder writes it.
Bytes encoded(const Bitmap& picture, Encoding encoding) {
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point with a value other than 0, so it must
    // be set up before the first call that writes.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the picture";
        return {};
    }
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t size) {
            // The callback is a plain function pointer and cannot capture, so the output travels
            // as libpng's io pointer.
            auto* out = static_cast<Bytes*>(png_get_io_ptr(writer));
            out->insert(out->end(), data, data + size);
        },
        nullptr);
    const int colourType = encoding.palette ? PNG_COLOR_TYPE_PALETTE : encoding.colourType;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours;
    std::vector<png_byte> clearness;
    // Four palette entries whose alpha rises in steps of 85, from clear to opaque. Shade 1 is (80,
    // 40, 150) with alpha 85, shade 3 is (240, 40, 50) with alpha 255.
    for (std::uint8_t shade = 0; shade < 4; ++shade) {
        colours.push_back({static_cast<png_byte>(shade * 80), 40, static_cast<png_byte>(200 - shade * 50)});
        clearness.push_back(static_cast<png_byte>(shade * 85));
    }
    if (encoding.palette) {
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, clearness.data(), static_cast<int>(clearness.size()), nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filter);
    png_write_info(png, info);
    std::vector<png_byte> row;
    for (int y = 0; y < picture.height; ++y) {
        row.clear();
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.at(x, y);
            if (encoding.palette) {
                // One byte for each index, as the depth is 8 bits. The entries run in diagonals:
                // pixel (3, 0) has shade 3, pixel (3, 1) has shade 0 again.
                row.push_back(static_cast<png_byte>((x + y) % 4));
            } else if (encoding.colourType == PNG_COLOR_TYPE_RGB) {
                // Alpha is lost here, so only an opaque picture can come back equal.
                row.insert(row.end(), {pixel.red, pixel.green, pixel.blue});
            } else {
                row.insert(row.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

Bitmap noise(int width, int height, bool opaque) {
    Bitmap picture(width, height);
    // A fixed seed gives the same picture in every run, so a failure can be repeated.
    unsigned state = 12345;
    const auto next = [&] {
        state = state * 1103515245 + 12345;
        // Takes bits 16 to 23, because the lowest bits of such a generator repeat after a few
        // steps.
        return static_cast<std::uint8_t>(state >> 16);
    };
    for (Color& pixel : picture.values) {
        pixel = {next(), next(), next(), opaque ? std::uint8_t{255} : next()};
    }
    return picture;
}

TEST(PngReader, ReadsEveryRowFilterOfTruecolourPicturesExactly) {
    for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH,
                             PNG_ALL_FILTERS}) {
        for (const int colourType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA}) {
            SCOPED_TRACE(testing::Message() << "filter " << filter << ", colour type " << colourType);
            // An RGB file has no alpha, and the reader must fill in 255 for the comparison of the
            // pixels to hold.
            const bool opaque = colourType == PNG_COLOR_TYPE_RGB;
            const Bitmap picture = noise(37, 23, opaque);
            const std::optional<Bitmap> read = readPlainPng(encoded(picture, {colourType, filter}));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->width, 37);
            EXPECT_EQ(read->height, 23);
            EXPECT_TRUE(read->values == picture.values);
        }
    }
}

TEST(PngReader, LeavesOtherKindsAndDamagedFilesToTheGeneralDecoder) {
    const Bytes plain = encoded(noise(9, 7, false), {});
    // Shows that the undamaged file is accepted, so that a refusal below comes from the change
    // made to it.
    ASSERT_TRUE(readPlainPng(plain));

    const Bytes palette = encoded(noise(9, 7, false), {.palette = true});
    Bytes flipped = plain;
    flipped[flipped.size() - 20] ^= 0x10; // inside the pixels, which the chunk's checksum covers
    // The file ends with 12 bytes of IEND and, before them, the 4 bytes of the pixel chunk's
    // checksum. Cutting 30 bytes thus removes both and 14 bytes of that chunk's data.
    const Bytes cut(plain.begin(), plain.end() - 30);
    // The last entry is the 8 bytes of the PNG signature with nothing after them.
    for (const Bytes& file : {palette, flipped, cut, Bytes{}, Bytes(plain.begin(), plain.begin() + 8)}) {
        EXPECT_FALSE(readPlainPng(file));
    }

    // A picture still decodes from the palette, with its clear shades, and a damaged one not at all.
    const ScratchFolder folder;
    folder.write("palette.png", {palette.begin(), palette.end()});
    folder.write("flipped.png", {flipped.begin(), flipped.end()});
    const Bitmap fromPalette = decodePicture(folder.path() / "palette.png");
    ASSERT_EQ(fromPalette.width, 9);
    // Shade 0 keeps its colour although its alpha is 0, so the decoder must not multiply colours
    // by alpha.
    EXPECT_EQ(fromPalette.at(0, 0), (Color{0, 40, 200, 0}));
    EXPECT_EQ(fromPalette.at(3, 0), (Color{240, 40, 50, 255}));
    EXPECT_TRUE(decodePicture(folder.path() / "flipped.png").empty());
}

} // namespace
} // namespace desktop

// The pictures' writer keeps every pixel that cairo's own writer would, in both formats.
#include "../desktop/scratch_folder.h"

#include <png_writer.h>

#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using SurfaceHandle = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Writes the same drawing once with the project's writer and once with cairo's, reads both files
// back through libpng and compares them as plain RGBA bytes. The files themselves may differ, in
// compression for instance, as only decoded pixels count. The format found in the file is kept
// beside the pixels, because decoding to RGBA would otherwise hide whether an alpha channel was
// written.
struct Decoded {
    png_uint_32 format = 0;
    std::vector<png_byte> rgba;
};

Decoded decode(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_NE(png_image_begin_read_from_file(&png, file.c_str()), 0) << file;
    // The file's own format has to be saved before the next line replaces it with the one wanted
    // for the output.
    Decoded decoded{png.format, {}};
    png.format = PNG_FORMAT_RGBA;
    // The size follows from the format just set: 61 by 37 pixels at 4 bytes each make 9028 bytes.
    decoded.rgba.resize(PNG_IMAGE_SIZE(png));
    EXPECT_NE(png_image_finish_read(&png, nullptr, decoded.rgba.data(), 0, nullptr), 0) << file;
    return decoded;
}

/// Soft, see-through gradients over a clear background, so that every alpha from clear to opaque and the
/// rounding of the unpremultiplied colours are met.
SurfaceHandle drawing(cairo_format_t format) {
    SurfaceHandle surface(cairo_image_surface_create(format, 61, 37), cairo_surface_destroy);
    cairo_t* context = cairo_create(surface.get());
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 61, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, 0.9, 0.2, 0.4, 0);
    cairo_pattern_add_color_stop_rgba(across, 1, 0.1, 0.8, 0.7, 1);
    cairo_set_source(context, across);
    cairo_paint(context);
    // The context holds its own reference to its source, so only the local one is given up here.
    cairo_pattern_destroy(across);
    cairo_set_source_rgba(context, 0.3, 0.5, 1, 0.37);
    // An angle of 7 radians is more than a full turn, about 6.28, so the disc is closed.
    cairo_arc(context, 30, 18, 14, 0, 7);
    cairo_fill(context);
    cairo_destroy(context);
    return surface;
}

TEST(PngWriter, DecodesToCairosOwnPixelsWithAndWithoutAlpha) {
    const desktop::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    for (const auto& [format, expected] : {std::pair{CAIRO_FORMAT_ARGB32, png_uint_32{PNG_FORMAT_RGBA}},
                                           {CAIRO_FORMAT_RGB24, PNG_FORMAT_RGB}}) {
        SCOPED_TRACE(format);
        const SurfaceHandle picture = drawing(format);
        png_writer::writePng(picture.get(), folder / "ours.png");
        // Without cairo's file there is nothing to compare with, so a failure here ends the test.
        ASSERT_EQ(cairo_surface_write_to_png(picture.get(), (folder / "cairo.png").c_str()),
                  CAIRO_STATUS_SUCCESS);
        const Decoded ours = decode(folder / "ours.png");
        EXPECT_EQ(ours.format, expected);
        EXPECT_EQ(ours.rgba, decode(folder / "cairo.png").rgba);
    }
}

TEST(PngWriter, ThrowsWhenTheFileCannotBeWrittenOrThePictureHasAnotherFormat) {
    const SurfaceHandle picture = drawing(CAIRO_FORMAT_ARGB32);
    EXPECT_THROW(png_writer::writePng(picture.get(), "/nonexistent-folder/picture.png"), std::runtime_error);
    const SurfaceHandle grey(cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4), cairo_surface_destroy);
    const desktop::ScratchFolder scratch;
    // The folder exists and can be written in, which leaves the alpha-only format as the reason to
    // throw.
    EXPECT_THROW(png_writer::writePng(grey.get(), scratch.path() / "grey.png"), std::runtime_error);
}

} // namespace

/*
 * Chooses the PNG's channels by looking at the pixels: a single one whose alpha is below 255 keeps
 * the alpha channel. The choice is passed on as a surface format, which png_writer turns into
 * three or four channels.
 */
#include "png_file.h"

#include "handles.h"

#include <png_writer.h>

#include <algorithm>
#include <cstdint>
#include <span>

namespace pictures {
namespace {

constexpr std::uint32_t alpha_mask = 0xff000000;

bool is_opaque(cairo_surface_t* picture) {
    // Rows of four-byte pixels carry no padding.
    const std::size_t width = cairo_image_surface_get_width(picture);
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture)),
                           width * cairo_image_surface_get_height(picture));
    return std::ranges::all_of(pixels,
                               [](std::uint32_t pixel) { return (pixel & alpha_mask) == alpha_mask; });
}

// The same pixels, read in another format.
Surface view_as(cairo_format_t format, cairo_surface_t* picture) {
    // No pixel is copied. Both formats use four bytes a pixel, so the stride still fits, but the
    // view borrows the memory and `picture` must outlive it.
    return Surface(cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(picture), format, cairo_image_surface_get_width(picture),
        cairo_image_surface_get_height(picture), cairo_image_surface_get_stride(picture)));
}

} // namespace

void write_png(cairo_surface_t* picture, const std::filesystem::path& file) {
    const Surface view = view_as(is_opaque(picture) ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, picture);
    png_writer::writePng(view.get(), file);
}

} // namespace pictures

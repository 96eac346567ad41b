/*
 * Writes a cairo image in two stages: the pixel words are unpacked into plain bytes, which libpng
 * then encodes. The bytes, the row pointers and the open file all belong to writePng, so they are
 * released properly even when libpng leaves the encoder by a jump.
 */
#include "png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace png_writer {
namespace {

// Eight-bit samples in the order red, green, blue and, with four channels, alpha. Rows follow one
// another without padding.
struct Rows {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<png_byte> bytes;
};

// Adding half of alpha rounds to the nearest value: channel 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. Alpha must not be 0, and the channel must not exceed it, or the result would not fit
// in a byte.
std::uint8_t unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

/// Cairo keeps a pixel in a native 32-bit word, alpha in the top byte and the colours premultiplied by it.
Rows rowsOf(cairo_surface_t* picture) {
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(picture);
    const cairo_format_t format = cairo_image_surface_get_format(picture);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        throw std::runtime_error("only ARGB32 and RGB24 pictures can be written");
    }
    Rows rows{cairo_image_surface_get_width(picture),
              cairo_image_surface_get_height(picture),
              format == CAIRO_FORMAT_ARGB32 ? 4 : 3,
              {}};
    rows.bytes.reserve(static_cast<std::size_t>(rows.width) * rows.height * rows.channels);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < rows.height; ++y) {
        // The stride counts bytes and may be larger than the pixels of a row need, so each row is
        // located by it and not by the width.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < rows.width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t red = (pixel >> 16) & 0xff;
            const std::uint32_t green = (pixel >> 8) & 0xff;
            const std::uint32_t blue = pixel & 0xff;
            // The top byte of an RGB24 pixel carries no meaning, so it is left unread.
            if (rows.channels == 3) {
                rows.bytes.insert(rows.bytes.end(), {static_cast<png_byte>(red), static_cast<png_byte>(green),
                                                     static_cast<png_byte>(blue)});
                continue;
            }
            const std::uint32_t alpha = pixel >> 24;
            // A fully see-through pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (alpha == 0) {
                rows.bytes.insert(rows.bytes.end(), {0, 0, 0, 0});
            } else {
                rows.bytes.insert(rows.bytes.end(),
                                  {unpremultiplied(red, alpha), unpremultiplied(green, alpha),
                                   unpremultiplied(blue, alpha), static_cast<png_byte>(alpha)});
            }
        }
    }
    return rows;
}

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// libpng reports a failure by jumping back here, so nothing in this function may need a destructor.
bool encode(std::FILE* out, const Rows& rows, std::vector<png_bytep>& rowStarts) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, since `info` is also null when `png` could not be created.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A later libpng error comes back here with a non-zero value, so this must precede the first
    // call that can fail. Neither pointer changes after this line, so both are still valid for the
    // clean-up.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 rows.channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rowStarts.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void writePng(cairo_surface_t* picture, const std::filesystem::path& file) {
    Rows rows = rowsOf(picture);
    std::vector<png_bytep> rowStarts;
    rowStarts.reserve(static_cast<std::size_t>(rows.height));
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * rows.channels;
    for (int y = 0; y < rows.height; ++y) {
        // The pointers lead into `rows.bytes`, which must not grow or move until the encoding is
        // done.
        rowStarts.push_back(rows.bytes.data() + y * rowBytes);
    }
    const std::unique_ptr<std::FILE, Closer> out(std::fopen(file.c_str(), "wb"));
    // Encoded bytes may still wait in the stream's buffer, so a full disk may only show up at the
    // flush.
    if (!out || !encode(out.get(), rows, rowStarts) || std::fflush(out.get()) != 0) {
        throw std::runtime_error(file.string() + ": the picture could not be written");
    }
}

} // namespace png_writer

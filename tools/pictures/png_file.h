// Writes a rendered picture as a PNG file.
#pragma once

#include <cairo.h>
#include <filesystem>

namespace pictures {

/// A picture with no see-through pixel is written without an alpha channel: that is how the game knows that
/// it can skip whatever the picture hides. Throws std::runtime_error when the file cannot be written.
void write_png(cairo_surface_t* picture, const std::filesystem::path& file);

} // namespace pictures

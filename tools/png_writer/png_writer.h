// Writes a cairo picture as a PNG file that is quick to decode.
#pragma once

#include <cairo.h>
#include <filesystem>

namespace png_writer {

/// An ARGB32 picture is written with an alpha channel, straight rather than premultiplied, and an RGB24 one
/// without. The rows are stored unfiltered: the game's flat art packs as tightly that way, and a photo-like
/// background only a little looser, yet it decodes in about half the time that rows filtered each their own
/// way would take. Throws std::runtime_error when the picture has another format or the file cannot be
/// written.
void writePng(cairo_surface_t* picture, const std::filesystem::path& file);

} // namespace png_writer

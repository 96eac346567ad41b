// A clear picture to paint figures on and save as a PNG file: the only code here that sees cairo.
#pragma once

#include "figure.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace level_pictures {

struct Ink {
    std::uint32_t rgb = 0;
    float opacity = 1;
};

struct RoundedRect {
    Rect box;
    float radius = 0;
};

/// The origin is the picture's centre, y points up, and a unit spans `density` pixels.
class Canvas {
public:
    Canvas(Vec2 size, int density);

    int density() const { return density_; }

    /// With round ends and corners. Where strokes overlap, the ink is laid on once.
    void stroke(const Figure& figure, float width, Ink ink);
    void stroke(const RoundedRect& shape, float width, Ink ink);
    void fill(const RoundedRect& shape, Ink top, Ink bottom);

    /// Throws if the file cannot be written.
    void save(const std::filesystem::path& file) const;

private:
    void trace(const RoundedRect& shape);
    void strokeTraced(float width, Ink ink);

    int density_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace level_pictures

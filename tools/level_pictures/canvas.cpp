/*
 * Paints figures and rounded boxes through cairo in centred coordinates with y up. Each drawing
 * call traces a path and then strokes or fills it, which also empties cairo's path, so the next
 * call starts afresh.
 */
#include "canvas.h"

#include <png_writer.h>

#include <numbers>

namespace level_pictures {
namespace {

constexpr double QuarterTurn = std::numbers::pi / 2;

struct Channels {
    double red;
    double green;
    double blue;
};

Channels channelsOf(Ink ink) {
    // 0xff8000 gives 1, about 0.5 and 0.
    const auto channel = [&](int shift) { return ((ink.rgb >> shift) & 0xff) / 255.0; };
    return {channel(16), channel(8), channel(0)};
}

void addStop(cairo_pattern_t* gradient, double offset, Ink ink) {
    const auto [red, green, blue] = channelsOf(ink);
    cairo_pattern_add_color_stop_rgba(gradient, offset, red, green, blue, ink.opacity);
}

} // namespace

Canvas::Canvas(Vec2 size, int density)
    : density_(density),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.x) * density,
                                          static_cast<int>(size.y) * density),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // Cairo applies the later translation to a point first. In a 200 by 100 picture at density 2,
    // the point (0, 50) moves to (100, 0) and scales to pixel (200, 0), the middle of the top
    // edge.
    cairo_scale(context_.get(), density, -density);
    cairo_translate(context_.get(), size.x / 2, -size.y / 2);
    cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::stroke(const Figure& figure, float width, Ink ink) {
    for (const auto& [from, to] : figure.segments()) {
        cairo_move_to(context_.get(), from.x, from.y);
        cairo_line_to(context_.get(), to.x, to.y);
    }
    for (const auto& [centre, radius] : figure.circles()) {
        // Without a new sub-path, cairo would draw a line from the current point to the start of
        // the arc.
        cairo_new_sub_path(context_.get());
        cairo_arc(context_.get(), centre.x, centre.y, radius, 0, 4 * QuarterTurn);
    }
    strokeTraced(width, ink);
}

void Canvas::stroke(const RoundedRect& shape, float width, Ink ink) {
    trace(shape);
    strokeTraced(width, ink);
}

void Canvas::fill(const RoundedRect& shape, Ink top, Ink bottom) {
    // Runs from the top edge down, so offset 0 is the top ink. The context holds its own reference
    // to the pattern, so this one may be released on return.
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> gradient(
        cairo_pattern_create_linear(0, shape.box.max.y, 0, shape.box.min.y), cairo_pattern_destroy);
    addStop(gradient.get(), 0, top);
    addStop(gradient.get(), 1, bottom);
    cairo_set_source(context_.get(), gradient.get());
    trace(shape);
    cairo_fill(context_.get());
}

void Canvas::save(const std::filesystem::path& file) const {
    png_writer::writePng(surface_.get(), file);
}

void Canvas::trace(const RoundedRect& shape) {
    const Vec2 low = shape.box.min + Vec2{shape.radius, shape.radius};
    const Vec2 high = shape.box.max - Vec2{shape.radius, shape.radius};
    double angle = 0;
    // Goes anticlockwise from the top right corner, a quarter turn each. Cairo joins each arc to
    // the one before with a straight line, which makes three sides; closing the path draws the
    // right one.
    for (const Vec2 centre : {high, Vec2{low.x, high.y}, low, Vec2{high.x, low.y}}) {
        cairo_arc(context_.get(), centre.x, centre.y, shape.radius, angle, angle + QuarterTurn);
        angle += QuarterTurn;
    }
    cairo_close_path(context_.get());
}

void Canvas::strokeTraced(float width, Ink ink) {
    const auto [red, green, blue] = channelsOf(ink);
    cairo_set_source_rgba(context_.get(), red, green, blue, ink.opacity);
    // Measured in units, so a width of 3 covers 6 pixels at density 2.
    cairo_set_line_width(context_.get(), width);
    cairo_stroke(context_.get());
}

} // namespace level_pictures

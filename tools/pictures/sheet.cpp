/*
 * Finds a sheet's pictures by scanning its text, and renders them from the document that librsvg
 * has loaded. A rendering is first drawn at one scale for both axes and then resampled to its
 * final size, which undoes the stretch. Errors from librsvg are turned into exceptions.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace pictures {
namespace {

using Context = Handle<cairo_t, cairo_destroy>;

// Takes ownership of `error`, which must not be null. The exception copies the message before the
// handle frees it.
[[noreturn]] void fail(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    throw std::runtime_error(owned->message);
}

// `attributes` is what follows the id on its line. The pattern is tied to the start of that text,
// so width, height and the optional stretch must come in this order. The stretch needs both
// numbers; without them both factors stay 1.
Picture read_picture(const std::string& name, const std::string& attributes) {
    static const std::regex format(
        R"re(^ width="(\d+)" height="(\d+)"(?: data-stretch="([\d.]+) ([\d.]+)")?)re");
    std::smatch values;
    if (!std::regex_search(attributes, values, format)) {
        throw std::runtime_error(name + " needs a whole width and height right after its id");
    }
    Picture picture{.name = name, .width = std::stoi(values[1]), .height = std::stoi(values[2])};
    if (values[3].matched) {
        picture.stretch_x = std::stod(values[3]);
        picture.stretch_y = std::stod(values[4]);
    }
    return picture;
}

// librsvg cannot list a document's elements, so a picture's opening tag is read from the text, as the build
// reads it to learn the outputs.
std::vector<Picture> list_pictures(const std::filesystem::path& file) {
    const std::regex opening_tag(R"re(<svg id="([^"]+\.png)")re");
    std::vector<Picture> found;
    std::ifstream text(file);
    // Searching line by line finds at most one picture in a line, and its size must stand on the
    // same line as its id.
    for (std::string line; std::getline(text, line);) {
        if (std::smatch tag; std::regex_search(line, tag, opening_tag)) {
            found.push_back(read_picture(tag[1], tag.suffix()));
        }
    }
    return found;
}

Surface blank(long width, long height) {
    return Surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)));
}

void resample(cairo_surface_t* from, cairo_surface_t* to) {
    const double width = cairo_image_surface_get_width(to);
    const double height = cairo_image_surface_get_height(to);
    const Context context(cairo_create(to));
    // The scale has to be set before the source, because cairo fixes a pattern to the coordinates
    // in force when it is set.
    cairo_scale(context.get(), width / cairo_image_surface_get_width(from),
                height / cairo_image_surface_get_height(from));
    cairo_set_source_surface(context.get(), from, 0, 0);
    // Without padding, the edges of an opaque picture would come out see-through.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
    cairo_surface_flush(to);
}

} // namespace

Sheet::Sheet(const std::filesystem::path& file) : pictures_(list_pictures(file)) {
    GError* error = nullptr;
    document_.reset(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!document_) {
        fail(error);
    }
}

// librsvg sets centred text off its centre under an uneven scale, so the picture is drawn at an even one,
// fine enough for both axes, and squeezed afterwards.
Surface Sheet::render(const Picture& picture, int density) const {
    // The smaller stretch gives the larger scale. A 100 by 50 picture with stretch 2 and 1 at
    // density 2 is drawn at scale 2, as 200 by 100 pixels, and then squeezed to 100 by 100.
    const Surface drawing = draw(picture, density / std::min(picture.stretch_x, picture.stretch_y));
    // Rounding comes before the density, which keeps dense renderings exact multiples. A width of
    // 101 with stretch 2 gives 51 pixels at density 1 and 102 at density 2, where rounding last
    // would give 101.
    Surface result = blank(density * std::lround(picture.width / picture.stretch_x),
                           density * std::lround(picture.height / picture.stretch_y));
    resample(drawing.get(), result.get());
    return result;
}

Surface Sheet::draw(const Picture& picture, double scale) const {
    Surface surface = blank(std::lround(picture.width * scale), std::lround(picture.height * scale));
    const Context context(cairo_create(surface.get()));
    cairo_scale(context.get(), scale, scale);
    // The viewport stays in the picture's own units, since the context's scale already turns them
    // into pixels.
    const RsvgRectangle viewport{.width = static_cast<double>(picture.width),
                                 .height = static_cast<double>(picture.height)};
    const std::string selector = "#" + picture.name;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(document_.get(), context.get(), selector.c_str(), &viewport, &error)) {
        fail(error);
    }
    return surface;
}

} // namespace pictures

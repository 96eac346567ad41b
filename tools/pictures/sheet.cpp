#include "sheet.h"

#include <fstream>
#include <regex>
#include <stdexcept>

namespace pictures {
namespace {

[[noreturn]] void fail(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    throw std::runtime_error(owned->message);
}

// librsvg cannot list a document's elements, so a picture's opening tag is read from the text, as the build
// reads it to learn the outputs.
std::vector<Picture> list_pictures(const std::filesystem::path& file) {
    const std::regex opening_tag(R"re(<svg id="([^"]+\.png)"(?: width="(\d+)" height="(\d+)")?)re");
    std::vector<Picture> pictures;
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
        std::smatch tag;
        if (!std::regex_search(line, tag, opening_tag)) {
            continue;
        }
        if (!tag[2].matched) {
            throw std::runtime_error(tag.str(1) + " needs a whole width and height right after its id");
        }
        pictures.push_back({.name = tag[1], .width = std::stoi(tag[2]), .height = std::stoi(tag[3])});
    }
    return pictures;
}

} // namespace

Sheet::Sheet(const std::filesystem::path& file) : pictures_(list_pictures(file)) {
    GError* error = nullptr;
    document_.reset(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!document_) {
        fail(error);
    }
}

Surface Sheet::render(const Picture& picture) const {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{.width = static_cast<double>(picture.width),
                                 .height = static_cast<double>(picture.height)};
    const std::string selector = "#" + picture.name;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(document_.get(), context.get(), selector.c_str(), &viewport, &error)) {
        fail(error);
    }
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace pictures

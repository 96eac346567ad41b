// render_sheet <sheet.svg> <font> <density> <folder>: writes every picture of a sheet into the folder, at
// `density` pixels a unit.

#include "png_file.h"
#include "sheet.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <iostream>
#include <stdexcept>
#include <string>

namespace pictures {
namespace {

// Hides the system's fonts and font settings, so that lettering comes out the same on every computer.
void use_only_font(const std::filesystem::path& font) {
    const Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(font.c_str())) ||
        !FcConfigSetCurrent(config.get())) {
        throw std::runtime_error("cannot load the font " + font.string());
    }
}

int density_of(const std::string& text) {
    std::size_t used = 0;
    const int density = std::stoi(text, &used);
    if (used != text.size() || density < 1) {
        throw std::runtime_error("the density must be a whole number of pixels a unit, not " + text);
    }
    return density;
}

void render_sheet(const std::filesystem::path& file, int density, const std::filesystem::path& folder) {
    const Sheet sheet(file);
    for (const Picture& picture : sheet.pictures()) {
        write_png(sheet.render(picture, density).get(), folder / picture.name);
    }
}

} // namespace
} // namespace pictures

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: render_sheet <sheet.svg> <font> <density> <folder>\n";
        return EXIT_FAILURE;
    }
    try {
        pictures::use_only_font(argv[2]);
        pictures::render_sheet(argv[1], pictures::density_of(argv[3]), argv[4]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

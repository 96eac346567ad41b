#include "desktop/font.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr int RulerSize = 256;

/// How far below the top of a drawn line the middle of its digits lies.
float middleOfDigits(TTF_Font* face) {
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, '0', nullptr, nullptr, &bottom, &top, nullptr);
    return static_cast<float>(TTF_FontAscent(face)) - static_cast<float>(top + bottom) / 2;
}

} // namespace

std::shared_ptr<Font> Font::open(const std::filesystem::path& file) {
    auto font = std::make_shared<Font>(file);
    return font->ruler_ && font->pen_ ? font : nullptr;
}

Font::Font(const std::filesystem::path& file) : penSize_(RulerSize) {
    TTF_Init();
    ruler_ = openFace(file);
    pen_ = openFace(file);
}

Font::Face Font::openFace(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), RulerSize));
    if (face) {
        // Hinting fits letters to a grid of pixels that a moving, scaled label is never on.
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    }
    return face;
}

engine::Vec2 Font::measure(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(ruler_.get(), text.c_str(), &width, nullptr);
    return engine::Vec2{static_cast<float>(width), static_cast<float>(TTF_FontHeight(ruler_.get()))} /
           RulerSize;
}

Ink Font::draw(const std::string& text, int pixelsPerEm, int margin) {
    // Setting the size throws away the glyphs drawn so far.
    if (penSize_ != pixelsPerEm) {
        penSize_ = pixelsPerEm;
        TTF_SetFontSize(pen_.get(), pixelsPerEm);
    }
    // From black to white, a pixel's index into the palette is its coverage.
    const Surface line(TTF_RenderUTF8_Shaded(pen_.get(), text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line) {
        return {};
    }
    const int tooLow = static_cast<int>(std::lround(2 * middleOfDigits(pen_.get()))) - line->h;
    Ink ink(line->w + 2 * margin, line->h + std::abs(tooLow) + 2 * margin);
    const int top = margin + std::max(-tooLow, 0);
    const auto* row = static_cast<const std::uint8_t*>(line->pixels);
    for (int y = 0; y < line->h; ++y, row += line->pitch) {
        std::copy_n(row, line->w, &ink.at(margin, top + y));
    }
    return ink;
}

} // namespace desktop

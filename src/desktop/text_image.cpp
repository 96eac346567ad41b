#include "desktop/text_image.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::Color;
using engine::Vec2;

/// A label seldom lies on whole pixels. Drawn finer than the screen, it stays sharp wherever it falls.
constexpr float Oversampling = 1.8f;
/// Letters of this many pixels to the em are sharp enough without.
constexpr float LargeEm = 130;

// In ems. The fonts are heavy to begin with, so bold adds little.
constexpr float BoldGrowth = 0.01f;
constexpr float GlowReach = 0.2f;
/// A blur thins a stroke out; this brings the glow close to full strength beside it.
constexpr float GlowGain = 1.5f;

/// In pixels. Without it, smooth scaling would smear the outermost ink into a hard edge.
constexpr int ClearBorder = 2;

/// About two milliseconds' work, counted in the pixels of the label at the density that is drawn.
constexpr float PixelsOfALargeLabel = 40'000;

int pixels(float length) {
    return static_cast<int>(std::lround(length));
}

Color withCoverage(Color color, float coverage) {
    color.alpha = static_cast<std::uint8_t>(static_cast<float>(color.alpha) * std::min(coverage / 255, 1.f));
    return color;
}

Color over(Color front, Color back) {
    const int backAlpha = back.alpha * (255 - front.alpha) / 255;
    const int alpha = front.alpha + backAlpha;
    const auto mix = [&](int inFront, int behind) {
        return static_cast<std::uint8_t>((inFront * front.alpha + behind * backAlpha) / alpha);
    };
    return alpha == 0 ? back
                      : Color{mix(front.red, back.red), mix(front.green, back.green),
                              mix(front.blue, back.blue), static_cast<std::uint8_t>(alpha)};
}

Bitmap painted(const Ink& ink, Color color) {
    Bitmap bitmap(ink.width, ink.height);
    std::ranges::transform(ink.values, bitmap.values.begin(),
                           [color](float coverage) { return withCoverage(color, coverage); });
    return bitmap;
}

void layGlowBehind(Bitmap& letters, const Ink& haze, Color glow) {
    std::ranges::transform(
        letters.values, haze.values, letters.values.begin(),
        [glow](Color pixel, float coverage) { return over(pixel, withCoverage(glow, coverage * GlowGain)); });
}

/// In pixels, for letters of `em` pixels.
struct Strokes {
    float growth;
    int reach;
};

Strokes strokesOf(const engine::TextStyle& style, float em) {
    return {style.bold ? em * BoldGrowth : 0, style.glow ? pixels(em * GlowReach) : 0};
}

/// Safe on any thread: it touches neither the font nor the image.
Raster finished(Ink drawn, const engine::TextStyle& style, float density, Vec2 size) {
    const Strokes strokes = strokesOf(style, static_cast<float>(style.size) * density);
    const Ink ink = thickened(std::move(drawn), strokes.growth);
    Bitmap bitmap = painted(ink, style.color);
    if (style.glow) {
        layGlowBehind(bitmap, blurred(ink, strokes.reach), *style.glow);
    }

    const Vec2 centre{0.5, 0.5};
    const Vec2 half =
        Vec2{static_cast<float>(ink.width) / size.x, static_cast<float>(ink.height) / size.y} / (2 * density);
    return {scalableSizes(std::move(bitmap)), {centre - half, centre + half}};
}

} // namespace

TextImage::TextImage(std::shared_ptr<Font> font, std::string text, engine::TextStyle style,
                     DecodeQueue& ahead, float windowPixelsPerUnit)
    : LazyImage(font->measure(text) * static_cast<float>(style.size)), font_(std::move(font)),
      text_(std::move(text)), style_(std::move(style)) {
    const float density = densityFor(windowPixelsPerUnit);
    if (const float pixels = pixelsAt(density); pixels >= PixelsOfALargeLabel) {
        rasteriseAhead(ahead, density, pixels, [ink = inkAt(density), style = style_, density, size = size] {
            return finished(ink, style, density, size);
        });
    }
}

float TextImage::densityFor(float pixelsPerUnit) const {
    const auto em = static_cast<float>(style_.size);
    const float onScreen = em * pixelsPerUnit;
    return std::ceil(std::max(onScreen, std::min(onScreen * Oversampling, LargeEm))) / em;
}

Raster TextImage::rasterise(float density) const {
    return finished(inkAt(density), style_, density, size);
}

Ink TextImage::inkAt(float density) const {
    const float em = static_cast<float>(style_.size) * density;
    const Strokes strokes = strokesOf(style_, em);
    return font_->draw(text_, pixels(em), pixels(strokes.growth) + strokes.reach + ClearBorder);
}

} // namespace desktop

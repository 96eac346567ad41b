#include "painter.h"

#include <algorithm>
#include <cmath>

namespace level_pictures {
namespace {

/// A solid core in a halo that fades out.
struct Pen {
    Ink core;
    float width = 0;
    Ink halo;             ///< As it is beside the core.
    float haloReach = 0;  ///< From the middle of the stroke.
    float dashPeriod = 0; ///< 0 for an unbroken core.
};

constexpr std::uint32_t Lavender = 0xcdbcff;
constexpr std::uint32_t Light = 0x5ee7ff;
constexpr std::uint32_t NearWhite = 0xe6fdff;
constexpr std::uint32_t Accent = 0xff6b9d;

constexpr Pen DimPen{.core = {Lavender, 0.62}, .width = 3.5};
constexpr Pen LitPen{.core = {NearWhite}, .width = 4, .halo = {Light, 0.7}, .haloReach = 13};
constexpr Pen HostilePen{
    .core = {Accent}, .width = 5, .halo = {Accent, 0.25}, .haloReach = 10, .dashPeriod = 24};
constexpr Pen TileLinePen{.core = {NearWhite}, .width = 2.2, .halo = {Light, 0.65}, .haloReach = 6};
constexpr Pen TileTrackPen{
    .core = {Accent}, .width = 2.4, .halo = {Accent, 0.25}, .haloReach = 5, .dashPeriod = 9};

/// The share of its period that a dash takes, its round ends aside.
constexpr float DashShare = 0.42;

/// Room for the widest halo. A line and its shadow get the same, and so the same size.
constexpr float Margin = LitPen.haloReach + 1;

constexpr Vec2 TileSize{160, 200};
constexpr RoundedRect Card{.box = {{-78, -98}, {78, 98}}, .radius = 22};
constexpr Ink GlassTop{0x3d2b7d};
constexpr Ink GlassBottom{0x21164b};
constexpr Ink Rim{0xb9a4ff, 0.55};
constexpr float RimWidth = 2;
/// Above the row in which the game puts the level's number and its tick.
constexpr Rect TileFigureBox{{-60, -40}, {60, 82}};
/// Keeps a small figure from being blown up into the card's corners.
constexpr float MaxTileScale = 0.24;

const Pen& penFor(Look look) {
    switch (look) {
    case Look::Lit:
        return LitPen;
    case Look::Hostile:
        return HostilePen;
    case Look::Dim:
        break;
    }
    return DimPen;
}

/// Each side is divided evenly, with half a dash at either end, so that every corner is drawn.
Figure dashed(const Figure& figure, float period) {
    Figure dashes;
    for (const auto& [from, to] : figure.segments()) {
        const int gaps = std::max(1, static_cast<int>(std::lround(length(to - from) / period)));
        for (int dash = 0; dash <= gaps; ++dash) {
            const float begin = std::max(0.f, (dash - DashShare / 2) / gaps);
            const float end = std::min(1.f, (dash + DashShare / 2) / gaps);
            dashes.add(Segment{mix(from, to, begin), mix(from, to, end)});
        }
    }
    return dashes;
}

/// Lays ever narrower veils over one another, each of which brings the opacity up to that of its ring. A ring
/// is a pixel wide, so that a dense picture's halo fades as smoothly.
void drawHalo(Canvas& canvas, const Figure& figure, const Pen& pen) {
    const float ringWidth = 1.f / static_cast<float>(canvas.density());
    const int rings = static_cast<int>(pen.haloReach - pen.width / 2) * canvas.density();
    float covered = 0;
    for (int ring = 0; ring < rings; ++ring) {
        const float nearness = (ring + 1.f) / rings;
        const float opacity = pen.halo.opacity * nearness * nearness * (1 + nearness) / 2;
        canvas.stroke(figure, 2 * (pen.haloReach - ring * ringWidth),
                      {pen.halo.rgb, (opacity - covered) / (1 - covered)});
        covered = opacity;
    }
}

void draw(Canvas& canvas, const Figure& figure, const Pen& pen) {
    drawHalo(canvas, figure, pen);
    canvas.stroke(pen.dashPeriod > 0 ? dashed(figure, pen.dashPeriod) : figure, pen.width, pen.core);
}

/// The smallest picture that holds `figure` about its centre.
Vec2 sizeAround(const Figure& figure) {
    const auto [low, high] = figure.bounds();
    const auto side = [](float from, float to) { return 2 * std::ceil(std::max(-from, to) + Margin); };
    return {side(low.x, high.x), side(low.y, high.y)};
}

} // namespace

Canvas paintPicture(const Picture& picture, int density) {
    Canvas canvas(picture.size.value_or(sizeAround(picture.figure)), density);
    draw(canvas, picture.figure, penFor(picture.look));
    return canvas;
}

Canvas paintTile(const LevelFigures& figures, int density) {
    Canvas canvas(TileSize, density);
    canvas.fill(Card, GlassTop, GlassBottom);
    canvas.stroke(Card, RimWidth, Rim);

    const Rect bounds = figures.whole().bounds();
    const Vec2 room = TileFigureBox.size();
    const float scale = std::min({room.x / bounds.size().x, room.y / bounds.size().y, MaxTileScale});
    const Vec2 offset = TileFigureBox.centre() - bounds.centre() * scale;
    draw(canvas, combined(figures.lines).placed(offset, scale), TileLinePen);
    draw(canvas, combined(figures.tracks).placed(offset, scale), TileTrackPen);
    return canvas;
}

} // namespace level_pictures

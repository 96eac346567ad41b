#include "desktop/renderer.h"

#include "desktop/lazy_image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace desktop {
namespace {

using engine::Quad;
using engine::Rect;
using engine::Transform;
using engine::Vec2;

constexpr Rect UnitSquare{{0, 0}, {1, 1}};

SDL_BlendMode blendModeOf(const Quad& quad) {
    if (quad.additive) {
        return SDL_BLENDMODE_ADD;
    }
    const bool hidesWhatIsBehind = quad.tint.alpha == 255 && (quad.image == nullptr || quad.image->opaque);
    return hidesWhatIsBehind ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// Never beyond the view, so that the bars stay black.
void clipTo(SDL_Renderer* canvas, const Rect& area, const Viewport& viewport) {
    const Rect& view = viewport.designArea();
    const auto pixelAt = [&](float x, float y) {
        const Vec2 pixel = viewport.toPixels()(
            {std::clamp(x, view.min.x, view.max.x), std::clamp(y, view.min.y, view.max.y)});
        return SDL_Point{static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y))};
    };
    const SDL_Point upperLeft = pixelAt(area.min.x, area.max.y);
    const SDL_Point lowerRight = pixelAt(area.max.x, area.min.y);
    const SDL_Rect clip{upperLeft.x, upperLeft.y, lowerRight.x - upperLeft.x, lowerRight.y - upperLeft.y};
    SDL_RenderSetClipRect(canvas, &clip);
}

void fill(SDL_Renderer* canvas, SDL_Texture* texture, const Rect& area, const Transform& toPixels,
          engine::Color tint) {
    const auto corner = [&](float right, float up) {
        const Vec2 pixel = toPixels(area.min + area.size() * Vec2{right, up});
        return SDL_Vertex{{pixel.x, pixel.y}, {tint.red, tint.green, tint.blue, tint.alpha}, {right, 1 - up}};
    };
    const std::array corners{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(canvas, texture, corners.data(), corners.size(), Triangles.data(), Triangles.size());
}

void draw(SDL_Renderer* canvas, const Quad& quad, const Viewport& viewport) {
    const Transform toPixels = viewport.toPixels() * quad.placement;
    if (quad.image == nullptr) {
        SDL_SetRenderDrawBlendMode(canvas, blendModeOf(quad));
        fill(canvas, nullptr, UnitSquare, toPixels, quad.tint);
        return;
    }
    const auto& image = static_cast<const LazyImage&>(*quad.image);
    image.prepare(canvas, viewport.pixelsPerUnit());
    if (SDL_Texture* texture = image.textureFor({length(toPixels.xAxis), length(toPixels.yAxis)})) {
        SDL_SetTextureBlendMode(texture, blendModeOf(quad));
        fill(canvas, texture, image.area(), toPixels, quad.tint);
    }
}

} // namespace

void render(SDL_Renderer* canvas, const engine::DrawList& list, const Viewport& viewport) {
    SDL_RenderSetClipRect(canvas, nullptr);
    SDL_SetRenderDrawColor(canvas, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(canvas);

    std::optional<Rect> clip;
    for (const Quad& quad : list.quads()) {
        if (const Rect wanted = quad.clip.value_or(viewport.designArea()); clip != wanted) {
            clip = wanted;
            clipTo(canvas, wanted, viewport);
        }
        draw(canvas, quad, viewport);
    }
}

} // namespace desktop

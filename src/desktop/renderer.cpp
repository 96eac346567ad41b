#include "desktop/renderer.h"

#include "desktop/lazy_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>

namespace desktop {
namespace {

using engine::Quad;
using engine::Rect;
using engine::Transform;
using engine::Vec2;

constexpr Rect UnitSquare{{0, 0}, {1, 1}};

/// Finding the order takes time that grows with the square of the quads. A screen has a few dozen, and a busy
/// level a few hundred; beyond this many, they are drawn as they come.
constexpr std::size_t MostQuadsToReorder = 512;

SDL_BlendMode blendModeOf(const Quad& quad) {
    if (quad.additive) {
        return SDL_BLENDMODE_ADD;
    }
    const bool hidesWhatIsBehind = quad.tint.alpha == 255 && (quad.image == nullptr || quad.image->opaque);
    return hidesWhatIsBehind ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// A quad as the canvas draws it.
struct Stroke {
    SDL_Texture* texture = nullptr; ///< Null for a plain fill.
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    Rect clip;
    Transform fromUnitSquare; ///< To the canvas's pixels.
    engine::Color tint;

    bool sharesACallWith(const Stroke& other) const {
        return texture == other.texture && blending == other.blending && clip == other.clip;
    }
    /// The pixels that it may touch, with one more all round, as smooth scaling and rounding reach that far.
    Rect footprint() const {
        const Rect box = fromUnitSquare.bounds({1, 1});
        return {box.min - Vec2{1, 1}, box.max + Vec2{1, 1}};
    }
};

/// Null where the quad's image has no texture to draw.
std::optional<Stroke> strokeOf(SDL_Renderer* canvas, const Quad& quad, const Viewport& viewport) {
    const Transform toPixels = viewport.toPixels() * quad.placement;
    Stroke stroke{.blending = blendModeOf(quad),
                  .clip = quad.clip.value_or(viewport.designArea()),
                  .fromUnitSquare = toPixels,
                  .tint = quad.tint};
    if (quad.image == nullptr) {
        return stroke;
    }
    const auto& image = static_cast<const LazyImage&>(*quad.image);
    image.prepare(canvas, viewport.pixelsPerUnit());
    stroke.texture = image.textureFor({length(toPixels.xAxis), length(toPixels.yAxis)});
    if (stroke.texture == nullptr) {
        return std::nullopt;
    }
    const Rect& area = image.area();
    stroke.fromUnitSquare = toPixels * Transform{{area.size().x, 0}, {0, area.size().y}, area.min};
    return stroke;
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

void draw(SDL_Renderer* canvas, const Stroke& stroke) {
    const auto corner = [&](float right, float up) {
        const Vec2 pixel = stroke.fromUnitSquare({right, up});
        const engine::Color tint = stroke.tint;
        return SDL_Vertex{{pixel.x, pixel.y}, {tint.red, tint.green, tint.blue, tint.alpha}, {right, 1 - up}};
    };
    const std::array corners{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    if (stroke.texture != nullptr) {
        SDL_SetTextureBlendMode(stroke.texture, stroke.blending);
    } else {
        SDL_SetRenderDrawBlendMode(canvas, stroke.blending);
    }
    SDL_RenderGeometry(canvas, stroke.texture, corners.data(), corners.size(), Triangles.data(),
                       Triangles.size());
}

} // namespace

std::vector<std::size_t> mergingOrder(std::span<const Rect> footprints,
                                      const std::function<bool(std::size_t, std::size_t)>& shareACall) {
    const std::size_t count = footprints.size();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (count > MostQuadsToReorder) {
        return order;
    }
    order.clear();

    // Which call each quad can share, by the first quad of it, and how many of each call are yet to draw.
    std::vector<std::size_t> call(count);
    std::vector<std::size_t> undrawnOfCall(count);
    for (std::size_t quad = 0; quad < count; ++quad) {
        call[quad] = quad;
        for (std::size_t earlier = 0; earlier < quad; ++earlier) {
            if (call[earlier] == earlier && shareACall(earlier, quad)) {
                call[quad] = earlier;
                break;
            }
        }
        ++undrawnOfCall[call[quad]];
    }
    // A quad is ready once every earlier quad that it overlaps is drawn.
    std::vector<std::vector<std::size_t>> coveredBy(count);
    std::vector<std::size_t> waitingFor(count);
    for (std::size_t quad = 0; quad < count; ++quad) {
        for (std::size_t later = quad + 1; later < count; ++later) {
            if (footprints[quad].overlaps(footprints[later])) {
                coveredBy[quad].push_back(later);
                ++waitingFor[later];
            }
        }
    }
    std::set<std::size_t> ready;
    std::vector<std::size_t> readyOfCall(count);
    const auto becomesReady = [&](std::size_t quad) {
        ready.insert(quad);
        ++readyOfCall[call[quad]];
    };
    for (std::size_t quad = 0; quad < count; ++quad) {
        if (waitingFor[quad] == 0) {
            becomesReady(quad);
        }
    }

    // The call in hand goes on while it can. Otherwise a call that can be drawn whole comes first, as drawing
    // it only lets others go ahead, and failing that, the earliest quad.
    std::optional<std::size_t> inHand;
    while (!ready.empty()) {
        auto next = ready.begin();
        if (const auto sameCall =
                std::ranges::find_if(ready, [&](std::size_t quad) { return call[quad] == inHand; });
            sameCall != ready.end()) {
            next = sameCall;
        } else if (const auto whole = std::ranges::find_if(ready,
                                                           [&](std::size_t quad) {
                                                               return readyOfCall[call[quad]] ==
                                                                      undrawnOfCall[call[quad]];
                                                           });
                   whole != ready.end()) {
            next = whole;
        }
        const std::size_t quad = *next;
        ready.erase(next);
        --readyOfCall[call[quad]];
        --undrawnOfCall[call[quad]];
        inHand = call[quad];
        order.push_back(quad);
        for (const std::size_t later : coveredBy[quad]) {
            if (--waitingFor[later] == 0) {
                becomesReady(later);
            }
        }
    }
    return order;
}

void render(SDL_Renderer* canvas, const engine::DrawList& list, const Viewport& viewport) {
    SDL_RenderSetClipRect(canvas, nullptr);
    SDL_SetRenderDrawColor(canvas, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(canvas);

    std::vector<Stroke> strokes;
    strokes.reserve(list.quads().size());
    for (const Quad& quad : list.quads()) {
        if (const std::optional<Stroke> stroke = strokeOf(canvas, quad, viewport)) {
            strokes.push_back(*stroke);
        }
    }
    std::vector<Rect> footprints(strokes.size());
    std::ranges::transform(strokes, footprints.begin(), &Stroke::footprint);
    const auto shareACall = [&](std::size_t a, std::size_t b) {
        return strokes[a].sharesACallWith(strokes[b]);
    };

    std::optional<Rect> clip;
    for (const std::size_t index : mergingOrder(footprints, shareACall)) {
        const Stroke& stroke = strokes[index];
        if (clip != stroke.clip) {
            clip = stroke.clip;
            clipTo(canvas, stroke.clip, viewport);
        }
        draw(canvas, stroke);
    }
}

} // namespace desktop

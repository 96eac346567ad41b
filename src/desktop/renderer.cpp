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

/// None where the quad's image has no texture to draw.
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

/// Puts each quad after every earlier quad that it overlaps, and picks the next among those that are ready.
class Merger {
public:
    Merger(std::span<const Rect> footprints, const std::function<bool(std::size_t, std::size_t)>& shareACall)
        : call_(footprints.size()), undrawnOfCall_(footprints.size()), readyOfCall_(footprints.size()),
          coveredBy_(footprints.size()), waitingFor_(footprints.size()) {
        const std::size_t count = footprints.size();
        for (std::size_t quad = 0; quad < count; ++quad) {
            call_[quad] = firstOfItsCall(quad, shareACall);
            ++undrawnOfCall_[call_[quad]];
            for (std::size_t later = quad + 1; later < count; ++later) {
                if (footprints[quad].overlaps(footprints[later])) {
                    coveredBy_[quad].push_back(later);
                    ++waitingFor_[later];
                }
            }
        }
        for (std::size_t quad = 0; quad < count; ++quad) {
            if (waitingFor_[quad] == 0) {
                becomesReady(quad);
            }
        }
    }

    /// The call in hand goes on while it can. Otherwise a call that can be drawn whole comes first, as
    /// drawing it only lets others go ahead, and failing that, the earliest quad. Each quad once, while any
    /// is left.
    std::size_t next() {
        auto pick = std::ranges::find_if(ready_, [&](std::size_t quad) { return call_[quad] == inHand_; });
        if (pick == ready_.end()) {
            pick = std::ranges::find_if(ready_, [&](std::size_t quad) {
                return readyOfCall_[call_[quad]] == undrawnOfCall_[call_[quad]];
            });
        }
        if (pick == ready_.end()) {
            pick = ready_.begin();
        }
        const std::size_t quad = *pick;
        ready_.erase(pick);
        inHand_ = call_[quad];
        --readyOfCall_[call_[quad]];
        --undrawnOfCall_[call_[quad]];
        for (const std::size_t later : coveredBy_[quad]) {
            if (--waitingFor_[later] == 0) {
                becomesReady(later);
            }
        }
        return quad;
    }

private:
    /// Calls are known by their first quad.
    std::size_t firstOfItsCall(std::size_t quad,
                               const std::function<bool(std::size_t, std::size_t)>& shareACall) const {
        for (std::size_t earlier = 0; earlier < quad; ++earlier) {
            if (call_[earlier] == earlier && shareACall(earlier, quad)) {
                return earlier;
            }
        }
        return quad;
    }

    void becomesReady(std::size_t quad) {
        ready_.insert(quad);
        ++readyOfCall_[call_[quad]];
    }

    std::vector<std::size_t> call_;
    std::vector<std::size_t> undrawnOfCall_;
    std::vector<std::size_t> readyOfCall_;
    std::vector<std::vector<std::size_t>> coveredBy_; ///< The later quads that each overlaps.
    std::vector<std::size_t> waitingFor_; ///< How many earlier quads that each overlaps are undrawn.
    std::set<std::size_t> ready_;
    std::optional<std::size_t> inHand_;
};

/// Draws the strokes in the merging order, and counts the runs of them that share a call.
std::size_t drawMerged(SDL_Renderer* canvas, const std::vector<Stroke>& strokes, const Viewport& viewport) {
    std::vector<Rect> footprints(strokes.size());
    std::ranges::transform(strokes, footprints.begin(), &Stroke::footprint);
    const auto shareACall = [&](std::size_t a, std::size_t b) {
        return strokes[a].sharesACallWith(strokes[b]);
    };

    std::optional<Rect> clip;
    const Stroke* previous = nullptr;
    std::size_t runs = 0;
    for (const std::size_t index : mergingOrder(footprints, shareACall)) {
        const Stroke& stroke = strokes[index];
        if (clip != stroke.clip) {
            clip = stroke.clip;
            clipTo(canvas, stroke.clip, viewport);
        }
        draw(canvas, stroke);
        runs += previous == nullptr || !previous->sharesACallWith(stroke) ? 1 : 0;
        previous = &stroke;
    }
    return runs;
}

} // namespace

std::vector<std::size_t> mergingOrder(std::span<const Rect> footprints,
                                      const std::function<bool(std::size_t, std::size_t)>& shareACall) {
    std::vector<std::size_t> order(footprints.size());
    std::iota(order.begin(), order.end(), 0);
    if (footprints.size() > MostQuadsToReorder) {
        return order;
    }
    Merger merger(footprints, shareACall);
    std::ranges::generate(order, [&] { return merger.next(); });
    return order;
}

std::size_t render(SDL_Renderer* canvas, const engine::DrawList& list, const Viewport& viewport) {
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
    return drawMerged(canvas, strokes, viewport);
}

} // namespace desktop

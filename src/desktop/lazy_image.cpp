#include "desktop/lazy_image.h"

#include "desktop/decode_queue.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

/// Smooth scaling looks at two texels each way. Shrunk further than that, thin lines break up and shimmer.
constexpr float MostTexelsPerPixel = 2.1f;
constexpr int MostFramesUnseen = 20;
/// About a quarter of a frame's upload, as of a background or a popup. A smaller texture is quick enough to
/// make in the frame that first draws it, and is left until then, so that a screen's textures pile up less
/// beside those of the one that fades out.
constexpr double PixelsWorthATextureAhead = 500'000;

Texture textureOf(SDL_Renderer* canvas, const Bitmap& bitmap) {
    Texture texture(SDL_CreateTexture(canvas, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                      bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.values.data(),
                      bitmap.width * int{sizeof(engine::Color)});
    return texture;
}

} // namespace

void LazyImage::prepare(SDL_Renderer* canvas, float pixelsPerUnit) const {
    framesUnseen_ = 0;
    const float density = densityFor(pixelsPerUnit);
    if (density_ == density) {
        return;
    }
    if (ahead_ && aheadDensity_ == density) {
        const std::optional<float> standIn = ahead_->isDone() ? std::nullopt : standInFor(density);
        if (!standIn) {
            makeTextures(canvas, std::exchange(ahead_, nullptr)->take(), density);
        } else if (density_ != standIn) {
            makeTextures(canvas, rasterise(*standIn), *standIn);
        }
        return;
    }
    ahead_.reset();
    makeTextures(canvas, rasterise(density), density);
}

bool LazyImage::prepareAhead(SDL_Renderer* canvas) const {
    if (!ahead_ || aheadPixels_ < PixelsWorthATextureAhead || !ahead_->isDone()) {
        return false;
    }
    makeTextures(canvas, std::exchange(ahead_, nullptr)->take(), aheadDensity_);
    return true;
}

void LazyImage::rasteriseAhead(DecodeQueue& queue, float density, double pixels,
                               std::function<Raster()> work) {
    aheadDensity_ = density;
    aheadPixels_ = pixels;
    ahead_ = queue.post(std::move(work), pixels);
}

void LazyImage::makeTextures(SDL_Renderer* canvas, Raster raster, float density) const {
    density_ = density;
    area_ = raster.area;
    textures_.clear();
    // Each size is let go of once it is a texture, so that the picture is not held twice over at full size.
    for (Bitmap& bitmap : raster.sizes) {
        textures_.push_back(textureOf(canvas, std::exchange(bitmap, {})));
    }
}

SDL_Texture* LazyImage::textureFor(engine::Vec2 pixels) const {
    if (textures_.empty()) {
        return nullptr;
    }
    float texelsPerPixel = density_.value_or(1) * std::min(size.x / pixels.x, size.y / pixels.y);
    std::size_t halvings = 0;
    for (; texelsPerPixel > MostTexelsPerPixel && halvings + 1 < textures_.size(); ++halvings) {
        texelsPerPixel /= 2;
    }
    return textures_[halvings].get();
}

void LazyImage::releaseIfUnseen() const {
    if (!textures_.empty() && ++framesUnseen_ > MostFramesUnseen) {
        textures_.clear();
        density_.reset();
    }
}

} // namespace desktop

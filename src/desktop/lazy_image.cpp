#include "desktop/lazy_image.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

/// Smooth scaling looks at two texels each way. Shrunk further than that, thin lines break up and shimmer.
constexpr float MostTexelsPerPixel = 2.1f;
constexpr std::size_t TextureSizes = 3;

Texture textureOf(SDL_Renderer* canvas, const Bitmap& bitmap) {
    Texture texture(SDL_CreateTexture(canvas, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                      bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.values.data(),
                      bitmap.width * int{sizeof(engine::Color)});
    return texture;
}

} // namespace

void LazyImage::prepare(float pixelsPerUnit) const {
    const float density = densityFor(pixelsPerUnit);
    if (density_ != density) {
        density_ = density;
        rasters_ = std::async(wantsThread() ? std::launch::async : std::launch::deferred,
                              &LazyImage::rasteriseAllSizes, this, density);
    }
}

std::vector<Raster> LazyImage::rasteriseAllSizes(float density) const {
    std::vector<Raster> sizes;
    Raster raster = rasterise(density);
    while (!raster.bitmap.empty()) {
        if (!opaque) {
            bleedEdges(raster.bitmap);
        }
        Raster next{sizes.size() + 1 < TextureSizes ? halved(raster.bitmap) : Bitmap{}, raster.area};
        sizes.push_back(std::exchange(raster, std::move(next)));
    }
    return sizes;
}

void LazyImage::upload(SDL_Renderer* canvas) const {
    textures_.clear();
    for (const Raster& raster : rasters_.get()) {
        textures_.push_back(textureOf(canvas, raster.bitmap));
        area_ = raster.area;
    }
}

SDL_Texture* LazyImage::textureFor(SDL_Renderer* canvas, engine::Vec2 pixels) const {
    if (rasters_.valid()) {
        upload(canvas);
    }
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

} // namespace desktop

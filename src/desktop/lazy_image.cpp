#include "desktop/lazy_image.h"

#include <algorithm>

namespace desktop {
namespace {

/// Smooth scaling looks at two texels each way. Shrunk further than that, thin lines break up and shimmer.
constexpr float MostTexelsPerPixel = 2.1f;
constexpr std::size_t TextureSizes = 3;

Texture upload(SDL_Renderer* canvas, const Bitmap& bitmap) {
    Texture texture(SDL_CreateTexture(canvas, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                      bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.values.data(),
                      bitmap.width * int{sizeof(engine::Color)});
    return texture;
}

} // namespace

void LazyImage::prepare(SDL_Renderer* canvas, float pixelsPerUnit) const {
    const float density = densityFor(pixelsPerUnit);
    if (density_ == density) {
        return;
    }
    density_ = density;
    textures_.clear();

    auto [bitmap, area] = rasterise(density);
    area_ = area;
    while (!bitmap.empty()) {
        if (!opaque) {
            bleedEdges(bitmap);
        }
        textures_.push_back(upload(canvas, bitmap));
        bitmap = textures_.size() < TextureSizes ? halved(bitmap) : Bitmap{};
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

} // namespace desktop

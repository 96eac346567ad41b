// An image that gets its pixels when it is first drawn, so that what is never in sight costs nothing, and
// gives them back when the last node lets go of it.
#pragma once

#include "desktop/bitmap.h"
#include "desktop/sdl_handles.h"
#include "engine/platform.h"

#include <future>
#include <optional>
#include <vector>

namespace desktop {

struct Raster {
    Bitmap bitmap;
    /// Where the bitmap lies on the image's unit square. A glow reaches beyond it.
    engine::Rect area{{0, 0}, {1, 1}};
};

class LazyImage : public engine::Image {
public:
    using Image::Image;

    /// Starts making pixels, unless there are some that suit a window of this scale. `textureFor` must follow
    /// within the frame; in between, other images can be started, so that they are made side by side.
    void prepare(float pixelsPerUnit) const;
    /// The texture to draw where the unit square spans `pixels` on the screen. Null if there is none.
    SDL_Texture* textureFor(SDL_Renderer* canvas, engine::Vec2 pixels) const;
    /// Where that texture lies on the unit square.
    const engine::Rect& area() const { return area_; }

private:
    /// The bitmap's pixels for each design unit.
    virtual float densityFor(float pixelsPerUnit) const = 0;
    virtual Raster rasterise(float density) const = 0;
    /// Whether `rasterise` is slow, and safe to run on a thread of its own.
    virtual bool wantsThread() const { return false; }

    std::vector<Raster> rasteriseAllSizes(float density) const;
    void upload(SDL_Renderer* canvas) const;

    // A cache: nodes share an image as a constant, and none of this changes what it shows.
    mutable std::optional<float> density_;
    mutable std::future<std::vector<Raster>> rasters_;
    mutable engine::Rect area_;
    mutable std::vector<Texture> textures_; ///< Each half the size of the one before.
};

} // namespace desktop

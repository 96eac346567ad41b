// An image that gets its pixels when it is first drawn, so that what is never in sight costs nothing, and
// gives them back when the last node lets go of it.
#pragma once

#include "desktop/bitmap.h"
#include "desktop/sdl_handles.h"
#include "engine/platform.h"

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

    /// Makes the textures, unless there are some that suit a window of this scale.
    void prepare(SDL_Renderer* canvas, float pixelsPerUnit) const;
    /// The texture to draw where the unit square spans `pixels` on the screen. Null if there is none.
    SDL_Texture* textureFor(engine::Vec2 pixels) const;
    const engine::Rect& area() const { return area_; }

private:
    /// The bitmap's pixels for each design unit.
    virtual float densityFor(float pixelsPerUnit) const = 0;
    virtual Raster rasterise(float density) const = 0;

    // A cache: nodes share an image as a constant, and none of this changes what it shows.
    mutable std::optional<float> density_;
    mutable engine::Rect area_;
    mutable std::vector<Texture> textures_; ///< Each half the size of the one before.
};

} // namespace desktop

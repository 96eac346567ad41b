// An image that gets its texture when it is first drawn, so that what is never in sight costs little, and
// gives it back when the last node lets go of it.
#pragma once

#include "desktop/bitmap.h"
#include "desktop/sdl_handles.h"
#include "engine/platform.h"

#include <optional>
#include <vector>

namespace desktop {

struct Raster {
    std::vector<Bitmap> sizes; ///< Each half as large as the one before.
    /// Where they lie on the image's unit square. A glow reaches beyond it.
    engine::Rect area{{0, 0}, {1, 1}};
};

class LazyImage : public engine::Image {
public:
    using Image::Image;

    /// Makes the textures, unless there are some that suit a window of this scale.
    void prepare(SDL_Renderer* canvas, float pixelsPerUnit) const;
    /// The texture to draw where the unit square spans `pixels` on the screen. Null if there is none.
    SDL_Texture* textureFor(engine::Vec2 pixels) const;
    /// Where that texture lies on the unit square.
    const engine::Rect& area() const { return area_; }
    /// Counts a frame, and drops the textures if the image has not been drawn for a while.
    void releaseIfUnseen() const;

private:
    /// Pixels to the design unit, in the largest size.
    virtual float densityFor(float pixelsPerUnit) const = 0;
    virtual Raster rasterise(float density) const = 0;

    // A cache: nodes share an image as a constant, and none of this changes what it shows.
    mutable std::optional<float> density_;
    mutable int framesUnseen_ = 0;
    mutable engine::Rect area_;
    mutable std::vector<Texture> textures_;
};

} // namespace desktop

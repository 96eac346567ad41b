// An image that gets its texture when it is first drawn, so that what is never in sight costs little, and
// gives it back when the last node lets go of it.
#pragma once

#include "desktop/bitmap.h"
#include "desktop/sdl_handles.h"
#include "engine/platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace desktop {

struct Raster {
    std::vector<Bitmap> sizes; ///< Each half as large as the one before.
    /// Where they lie on the image's unit square. A glow reaches beyond it.
    engine::Rect area{{0, 0}, {1, 1}};
};

class DecodeJob;
class DecodeQueue;

class LazyImage : public engine::Image {
public:
    using Image::Image;

    /// Makes the textures, unless there are some that suit a window of this scale, or a stand-in is shown
    /// until the raster made ahead for it is ready.
    void prepare(SDL_Renderer* canvas, float pixelsPerUnit) const;
    /// Makes the textures from the raster made ahead, once it is ready, if they are large enough that the
    /// frame which first shows the image would be slow to make them. True if it made them.
    bool prepareAhead(SDL_Renderer* canvas) const;
    /// Whether a raster made ahead is yet to become textures.
    bool awaitsAhead() const { return ahead_ != nullptr; }
    /// The texture to draw where the unit square spans `pixels` on the screen. Null if there is none.
    SDL_Texture* textureFor(engine::Vec2 pixels) const;
    /// Where that texture lies on the unit square.
    const engine::Rect& area() const { return area_; }
    /// Counts a frame, and drops the textures if the image has not been drawn for a while.
    void releaseIfUnseen() const;

protected:
    /// How many the largest size has at this density.
    float pixelsAt(float density) const { return size.x * size.y * density * density; }
    /// Has the raster at this density made on the queue's threads, by `work`, which takes its own copy of all
    /// that it needs. Unheeded if the image is first drawn at another density.
    void rasteriseAhead(DecodeQueue& queue, float density, double pixels, std::function<Raster()> work);

private:
    /// Pixels to the design unit, in the largest size.
    virtual float densityFor(float pixelsPerUnit) const = 0;
    virtual Raster rasterise(float density) const = 0;
    /// A density to draw at meanwhile, quicker to make, if the raster made ahead at `density` is not ready
    /// when the image is first drawn. None if the frame had better wait for it.
    virtual std::optional<float> standInFor(float /*density*/) const { return std::nullopt; }

    void makeTextures(SDL_Renderer* canvas, Raster raster, float density) const;

    // A cache: nodes share an image as a constant, and none of this changes what it shows.
    mutable std::shared_ptr<DecodeJob> ahead_;
    float aheadDensity_ = 0;
    double aheadPixels_ = 0; ///< In the largest size.
    mutable std::optional<float> density_;
    mutable int framesUnseen_ = 0;
    mutable engine::Rect area_;
    mutable std::vector<Texture> textures_;
};

} // namespace desktop

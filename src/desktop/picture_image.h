// A picture file. It measures its pixels in design units, whichever of its densities is drawn.
#pragma once

#include "desktop/decode_queue.h"
#include "desktop/files/asset_folder.h"
#include "desktop/lazy_image.h"

#include <memory>

namespace desktop {

inline constexpr int DenseDensity = 2;

/// The plain file has a pixel a unit. The build draws most pictures a second time, at two pixels a unit, for
/// windows in which a plain one would be stretched and soft.
struct PictureFiles {
    std::filesystem::path plain;
    std::optional<std::filesystem::path> dense;
};

/// The scale of the window as its library last saw it. Shared by all pictures of a library, so that a new one
/// is decoded ahead at the density at which it is going to be drawn.
struct WindowScale {
    float pixelsPerUnit = 1;
};

/// Which of a picture's densities suits a window of this scale.
int pictureDensityFor(float windowPixelsPerUnit);

class PictureImage : public LazyImage {
public:
    /// A large picture is decoded from now on, on the queue's threads: a screen's pictures are then decoded
    /// side by side, and mostly before the fade shows them. A small one waits until it is drawn.
    PictureImage(PictureFiles files, PictureInfo info, std::shared_ptr<const WindowScale> window,
                 DecodeQueue& ahead);

    bool isLarge() const;

private:
    float densityFor(float pixelsPerUnit) const override;
    Raster rasterise(float density) const override;
    std::optional<float> standInFor(float density) const override;
    /// The density that this picture has closest to what the window asks for.
    int availableDensity(int wanted) const;
    /// The density of this picture that suits the window as its library last saw it.
    int windowDensity() const;
    const std::filesystem::path& fileAt(int density) const;

    PictureFiles files_;
    std::shared_ptr<const WindowScale> window_;
};

} // namespace desktop

// A picture file. One of its pixels is one design unit.
#pragma once

#include "desktop/files/asset_folder.h"
#include "desktop/lazy_image.h"

#include <future>

namespace desktop {

class PictureImage : public LazyImage {
public:
    /// A large picture is decoded from now on, on a thread of its own: a screen's pictures are then decoded
    /// side by side, and mostly before the fade shows them. A small one waits until it is drawn.
    PictureImage(std::filesystem::path file, PictureInfo info);

    bool isLarge() const;

private:
    float densityFor(float /*pixelsPerUnit*/) const override { return 1; }
    Raster rasterise(float /*density*/) const override;

    std::filesystem::path file_;
    mutable std::future<Raster> decoded_;
};

} // namespace desktop

// A picture file. One of its pixels is one design unit.
#pragma once

#include "desktop/files/asset_folder.h"
#include "desktop/lazy_image.h"

namespace desktop {

class PictureImage : public LazyImage {
public:
    PictureImage(std::filesystem::path file, PictureInfo info)
        : LazyImage(info.size, info.opaque), file_(std::move(file)) {}

private:
    float densityFor(float /*pixelsPerUnit*/) const override { return 1; }
    Raster rasterise(float density) const override;
    bool wantsThread() const override;

    std::filesystem::path file_;
};

} // namespace desktop

#include "desktop/picture_image.h"

#include "desktop/files/report.h"

namespace desktop {
namespace {

/// About a millisecond's decoding.
constexpr float PixelsWorthAThread = 60'000;

} // namespace

Raster PictureImage::rasterise(float /*density*/) const {
    Bitmap bitmap = decodePicture(file_);
    if (bitmap.empty()) {
        reportBadAsset(file_);
    }
    return {std::move(bitmap)};
}

bool PictureImage::wantsThread() const {
    return size.x * size.y >= PixelsWorthAThread;
}

} // namespace desktop

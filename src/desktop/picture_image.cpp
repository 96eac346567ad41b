#include "desktop/picture_image.h"

#include "desktop/files/report.h"

namespace desktop {
namespace {

/// About a millisecond's decoding.
constexpr float PixelsOfALargePicture = 60'000;

Raster decode(const std::filesystem::path& file) {
    Bitmap bitmap = decodePicture(file);
    if (bitmap.empty()) {
        reportBadAsset(file);
    }
    return {scalableSizes(std::move(bitmap))};
}

} // namespace

PictureImage::PictureImage(std::filesystem::path file, PictureInfo info)
    : LazyImage(info.size, info.opaque), file_(std::move(file)) {
    if (isLarge()) {
        decoded_ = std::async(std::launch::async, decode, file_);
    }
}

bool PictureImage::isLarge() const {
    return size.x * size.y >= PixelsOfALargePicture;
}

Raster PictureImage::rasterise(float /*density*/) const {
    return decoded_.valid() ? decoded_.get() : decode(file_);
}

} // namespace desktop

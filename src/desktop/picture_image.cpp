#include "desktop/picture_image.h"

#include "desktop/files/report.h"

#include <algorithm>

namespace desktop {
namespace {

/// About a millisecond's decoding.
constexpr float PixelsOfALargePicture = 60'000;

bool isOneColor(const Bitmap& bitmap) {
    return std::ranges::adjacent_find(bitmap.values, std::not_equal_to{}) == bitmap.values.end();
}

Raster decode(const std::filesystem::path& file) {
    Bitmap bitmap = decodePicture(file);
    if (bitmap.empty()) {
        reportBadAsset(file);
    } else if (isOneColor(bitmap)) {
        // The dims are as large as the window, and one pixel stretched over it looks the same.
        bitmap = Bitmap(1, 1, bitmap.at(0, 0));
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

#include "desktop/picture_image.h"

#include "desktop/files/report.h"

namespace desktop {

Raster PictureImage::rasterise(float /*density*/) const {
    Bitmap bitmap = decodePicture(file_);
    if (bitmap.empty()) {
        reportBadAsset(file_);
    }
    return {std::move(bitmap)};
}

} // namespace desktop

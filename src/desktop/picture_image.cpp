#include "desktop/picture_image.h"

#include <utility>

namespace desktop {
namespace {

/// About a millisecond's decoding, counted in the pixels of the density that is decoded.
constexpr float PixelsOfALargePicture = 60'000;

/// About a frame's decoding. A popup that shows at once draws a picture this large at the plain density for
/// the few frames until the dense one is ready, rather than keep the player waiting for it.
constexpr float PixelsOfAPictureWorthAStandIn = 1'000'000;

/// Beyond this, a plain picture is stretched far enough to look soft beside the labels, which are drawn for
/// the window. Below it, the plain ones look as good and cost a quarter of the memory.
constexpr float DenseAbovePixelsPerUnit = 1.2f;

} // namespace

int pictureDensityFor(float windowPixelsPerUnit) {
    return windowPixelsPerUnit > DenseAbovePixelsPerUnit ? DenseDensity : 1;
}

PictureImage::PictureImage(PictureFiles files, PictureInfo info, std::shared_ptr<const WindowScale> window,
                           DecodeQueue& ahead)
    : LazyImage(info.size, info.opaque), files_(std::move(files)), window_(std::move(window)) {
    if (isLarge()) {
        const int density = windowDensity();
        rasteriseAhead(ahead, static_cast<float>(density), pixelsAt(static_cast<float>(density)),
                       [file = fileAt(density)] { return decodeRaster(file); });
    }
}

bool PictureImage::isLarge() const {
    return pixelsAt(static_cast<float>(windowDensity())) >= PixelsOfALargePicture;
}

float PictureImage::densityFor(float pixelsPerUnit) const {
    return static_cast<float>(availableDensity(pictureDensityFor(pixelsPerUnit)));
}

Raster PictureImage::rasterise(float density) const {
    return decodeRaster(fileAt(static_cast<int>(density)));
}

std::optional<float> PictureImage::standInFor(float density) const {
    if (density > 1 && pixelsAt(density) >= PixelsOfAPictureWorthAStandIn) {
        return 1.f;
    }
    return std::nullopt;
}

int PictureImage::windowDensity() const {
    return availableDensity(pictureDensityFor(window_->pixelsPerUnit));
}

int PictureImage::availableDensity(int wanted) const {
    return files_.dense ? wanted : 1;
}

const std::filesystem::path& PictureImage::fileAt(int density) const {
    return density == 1 ? files_.plain : *files_.dense;
}

} // namespace desktop

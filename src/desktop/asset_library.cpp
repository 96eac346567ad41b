/*
 * Keeps track of each image only as long as something holds it: the maps have weak pointers, so a
 * second request finds the living image, and a request after its end makes a new one. Fonts that
 * open, by contrast, stay loaded as long as the library. Pictures and texts are given the same
 * decode queue; at the end of a frame `prepareAhead` turns what is ready into textures, while
 * `releaseUnseen` takes back those of small pictures out of sight.
 */
#include "desktop/asset_library.h"

#include "desktop/files/font_files.h"
#include "desktop/files/report.h"
#include "desktop/picture_image.h"
#include "desktop/text_image.h"

#include <chrono>

namespace desktop {
namespace {

using engine::ImageHandle;

/// The image under `key` if a node still holds it, or else a new one from `make`.
template <class Images, class Make>
ImageHandle share(Images& images, const typename Images::key_type& key, Make make) {
    if (ImageHandle inUse = images[key].lock()) {
        return inUse;
    }
    // This also drops the empty entry that the lookup above has just made or found for `key`.
    // Without that, `emplace` would find the key taken and leave the new image unrecorded.
    std::erase_if(images, [](const auto& entry) { return entry.second.expired(); });
    ImageHandle made = make();
    // A null image is recorded as an expired entry, so the next request tries again.
    images.emplace(key, made);
    return made;
}

/// Makes the textures of those images whose rasters are ready, until the time is up.
template <class Images>
void prepareAheadWithin(const Images& images, SDL_Renderer* canvas,
                        std::chrono::steady_clock::time_point end) {
    for (const auto& [key, held] : images) {
        // The clock is read only between images, so one slow texture can overrun the end.
        if (std::chrono::steady_clock::now() >= end) {
            return;
        }
        if (const auto image = std::static_pointer_cast<const LazyImage>(held.lock())) {
            image->prepareAhead(canvas);
        }
    }
}

} // namespace

AssetLibrary::AssetLibrary(AssetFolder folder, float windowPixelsPerUnit)
    : folder_(std::move(folder)), window_(std::make_shared<WindowScale>(WindowScale{windowPixelsPerUnit})) {}

ImageHandle AssetLibrary::picture(std::string_view name) {
    return share(pictures_, std::string(name), [&]() -> ImageHandle {
        if (const std::optional<PictureInfo> info = folder_.pictureInfo(name)) {
            return std::make_shared<PictureImage>(filesOf(name, *info), *info, window_, ahead_);
        }
        reportOnce(name);
        return nullptr;
    });
}

ImageHandle AssetLibrary::text(const std::string& text, const engine::TextStyle& style) {
    return share(texts_, {text, style}, [&]() -> ImageHandle {
        std::shared_ptr<Font> face = font(style.font);
        return face
                   ? std::make_shared<TextImage>(std::move(face), text, style, ahead_, window_->pixelsPerUnit)
                   : nullptr;
    });
}

std::optional<engine::ParticleDefinition> AssetLibrary::particles(std::string_view name) {
    std::optional<engine::ParticleDefinition> definition = folder_.particles(name);
    if (!definition) {
        reportOnce(name);
    }
    return definition;
}

void AssetLibrary::releaseUnseen() const {
    for (const auto& [name, held] : pictures_) {
        const auto picture = std::static_pointer_cast<const PictureImage>(held.lock());
        // Large pictures keep their textures, as making one again could hold up a frame.
        if (picture && !picture->isLarge()) {
            picture->releaseIfUnseen();
        }
    }
}

void AssetLibrary::prepareAhead(SDL_Renderer* canvas, float windowPixelsPerUnit) {
    // About a quarter of a frame. A background's texture takes longer, and is then the only one.
    constexpr std::chrono::milliseconds Budget(4);
    window_->pixelsPerUnit = windowPixelsPerUnit;
    const auto end = std::chrono::steady_clock::now() + Budget;
    // Pictures go first; labels get what time is left and may have to wait for a later frame.
    prepareAheadWithin(pictures_, canvas, end);
    prepareAheadWithin(texts_, canvas, end);
}

/// A dense picture of another size or opacity than the plain one's would be misplaced, and is left out.
PictureFiles AssetLibrary::filesOf(std::string_view name, const PictureInfo& plain) {
    PictureFiles files{folder_.pathOf(name)};
    const std::string denseName = (std::filesystem::path(DensePictureFolder) / name).string();
    if (const std::optional<PictureInfo> dense = folder_.pictureInfo(denseName)) {
        // At a density of 2, a plain picture of 100 by 50 needs a dense one of 200 by 100.
        if (dense->size == plain.size * DenseDensity && dense->opaque == plain.opaque) {
            files.dense = folder_.pathOf(denseName);
        } else {
            reportOnce(denseName);
        }
    }
    return files;
}

std::shared_ptr<Font> AssetLibrary::font(const std::string& name) {
    const std::string file(fontFileOf(name));
    std::shared_ptr<Font>& font = fonts_[file];
    if (!font) {
        // A font that fails to open stays null in the map, so each later request tries the file
        // again, though it is reported once.
        font = Font::open(folder_.pathOf(file));
    }
    if (!font) {
        reportOnce(file);
    }
    return font;
}

void AssetLibrary::reportOnce(std::string_view name) {
    if (reported_.emplace(name).second) {
        reportBadAsset(folder_.pathOf(name));
    }
}

} // namespace desktop

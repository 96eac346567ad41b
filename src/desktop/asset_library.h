// Hands the engine its pictures, texts and particles. Nodes that show the same thing share one image.
#pragma once

#include "desktop/files/asset_folder.h"
#include "desktop/font.h"
#include "desktop/picture_image.h"
#include "engine/platform.h"

#include <map>
#include <set>

namespace desktop {

/// Every image that it gives out is a LazyImage, and must be gone before the window is.
class AssetLibrary : public engine::Assets {
public:
    /// Large pictures and labels are made ahead for a window of this scale, until `prepareAhead` gives
    /// another.
    explicit AssetLibrary(AssetFolder folder, float windowPixelsPerUnit = 1);

    engine::ImageHandle picture(std::string_view name) override;
    engine::ImageHandle text(const std::string& text, const engine::TextStyle& style) override;
    std::optional<engine::ParticleDefinition> particles(std::string_view name) override;

    /// For the end of each frame. Small pictures that have gone out of sight give up their textures, or a
    /// list would hold those of every tile that was ever scrolled past. They are quick to make again.
    void releaseUnseen() const;
    /// For the end of each frame, too: turns the large pictures and labels made ahead into textures, a few
    /// milliseconds' worth a frame, so that a screen finds its slowest ones ready when the fade shows it.
    /// What is made ahead from now on suits the window's present scale.
    void prepareAhead(SDL_Renderer* canvas, float windowPixelsPerUnit);

private:
    template <class Key>
    using ImagesInUse = std::map<Key, std::weak_ptr<const engine::Image>>;

    std::shared_ptr<Font> font(const std::string& name);
    PictureFiles filesOf(std::string_view name, const PictureInfo& plain);
    void reportOnce(std::string_view name);

    AssetFolder folder_;
    std::shared_ptr<WindowScale> window_;
    DecodeQueue ahead_;
    ImagesInUse<std::string> pictures_;
    ImagesInUse<std::pair<std::string, engine::TextStyle>> texts_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
    std::set<std::string> reported_;
};

} // namespace desktop

// The flat folder of built assets, and what can be learnt from it without decoding a picture or a sound.
#pragma once

#include "engine/geometry.h"
#include "engine/particle_definition.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace desktop {

/// No picture of the game comes near it, so a header that claims more is damaged.
inline constexpr std::uint32_t LongestPictureSide = 8192;

struct PictureInfo {
    engine::Vec2 size;
    bool opaque = false; ///< The file has no way of saying that a pixel is see-through.
};

/// The folder, inside the assets' own, that holds the pictures drawn at two pixels a unit, under the same
/// names as the plain ones.
inline constexpr std::string_view DensePictureFolder = "2x";

/// A missing or damaged file yields nothing.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path pathOf(std::string_view name) const { return folder_ / name; }
    std::optional<PictureInfo> pictureInfo(std::string_view name) const;
    std::optional<engine::ParticleDefinition> particles(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

} // namespace desktop

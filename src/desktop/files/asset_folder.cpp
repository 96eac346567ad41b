/*
 * Answers questions about assets from the folder's files. A picture's size and opacity come from
 * the first 26 bytes of its PNG, and particle definitions from readParticleFile.
 */
#include "desktop/files/asset_folder.h"

#include "desktop/files/particle_file.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace desktop {
namespace {

using namespace std::string_view_literals;

/// The signature, then the length and the name of the chunk that must come first.
constexpr std::string_view PngOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
// The signature takes 8 bytes and the chunk's length and name 4 each, so the width starts at 16.
// The colour type follows the height and one byte of bit depth: 20 + 4 + 1 = 25.
constexpr std::size_t WidthOffset = 16;
constexpr std::size_t HeightOffset = 20;
constexpr std::size_t ColorTypeOffset = 25;
constexpr char GreyColorType = 0;
constexpr char RgbColorType = 2;

std::optional<float> readSide(std::string_view header, std::size_t offset) {
    std::uint32_t side = 0;
    for (const unsigned char byte : header.substr(offset, sizeof side)) {
        // The highest byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
        side = side << 8 | byte;
    }
    return side == 0 || side > LongestPictureSide ? std::nullopt : std::optional(static_cast<float>(side));
}

} // namespace

std::optional<PictureInfo> AssetFolder::pictureInfo(std::string_view name) const {
    std::string header(ColorTypeOffset + 1, '\0');
    std::ifstream file(pathOf(name), std::ios::binary);
    // A file shorter than the header fails the read.
    if (!file.read(header.data(), std::ssize(header)) || !header.starts_with(PngOpening)) {
        return std::nullopt;
    }
    const std::optional<float> width = readSide(header, WidthOffset);
    const std::optional<float> height = readSide(header, HeightOffset);
    if (!width || !height) {
        return std::nullopt;
    }
    const char colorType = header[ColorTypeOffset];
    return PictureInfo{{*width, *height}, colorType == GreyColorType || colorType == RgbColorType};
}

std::optional<engine::ParticleDefinition> AssetFolder::particles(std::string_view name) const {
    return readParticleFile(pathOf(name));
}

} // namespace desktop

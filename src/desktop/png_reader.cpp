#include "desktop/png_reader.h"

#include "desktop/files/asset_folder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace desktop {
namespace {

using engine::Color;

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t ChunkFraming = 12; // length, type and CRC around the data
constexpr std::uint8_t TrueColour = 2;
constexpr std::uint8_t TrueColourWithAlpha = 6;

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0;
};

/// What the header says, if it is a kind that this reader reads.
std::optional<Header> readableHeader(std::span<const std::uint8_t> data) {
    constexpr std::uint8_t EightBits = 8;
    if (data.size() != 13) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(&data[0]);
    const std::uint32_t height = bigEndian(&data[4]);
    const std::uint8_t colourType = data[9];
    const bool plain = data[8] == EightBits &&
                       (colourType == TrueColour || colourType == TrueColourWithAlpha) && data[10] == 0 &&
                       data[11] == 0 && data[12] == 0;
    if (!plain || width == 0 || height == 0 || width > LongestPictureSide || height > LongestPictureSide) {
        return std::nullopt;
    }
    return Header{static_cast<int>(width), static_cast<int>(height), colourType == TrueColour ? 3 : 4};
}

std::uint8_t paeth(std::uint8_t left, std::uint8_t up, std::uint8_t upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes a row's filter in place. `above` is the row before, already unfiltered, or zeros for the first.
bool unfilter(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
              std::size_t pixelBytes) {
    enum Filter : std::uint8_t { None, Sub, Up, Average, Paeth };
    const std::size_t size = row.size();
    switch (filter) {
    case None:
        return true;
    case Sub:
        for (std::size_t i = pixelBytes; i < size; ++i) {
            row[i] = static_cast<std::uint8_t>(row[i] + row[i - pixelBytes]);
        }
        return true;
    case Up:
        for (std::size_t i = 0; i < size; ++i) {
            row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        }
        return true;
    case Average:
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned left = i >= pixelBytes ? row[i - pixelBytes] : 0;
            row[i] = static_cast<std::uint8_t>(row[i] + ((left + above[i]) >> 1));
        }
        return true;
    case Paeth:
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint8_t left = i >= pixelBytes ? row[i - pixelBytes] : 0;
            const std::uint8_t upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
            row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, above[i], upLeft));
        }
        return true;
    default:
        return false;
    }
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

/// What a file of the readable kind holds: its header and its pixels, compressed.
struct Contents {
    Header header;
    std::vector<std::uint8_t> compressed;
};

/// The chunks, each with a sound checksum, up to the end. Nothing if the file is of another kind or damaged.
/// The pixels' chunks are gathered in the file's own memory, over what has been read, so that a screen's
/// pictures decoded side by side hold no second copy of their files.
std::optional<Contents> chunksOf(std::vector<std::uint8_t> file) {
    if (file.size() < Signature.size() || !std::equal(Signature.begin(), Signature.end(), file.begin())) {
        return std::nullopt;
    }
    std::optional<Header> header;
    std::size_t gathered = 0;
    for (std::size_t at = Signature.size(); file.size() - at >= ChunkFraming;) {
        const std::uint32_t length = bigEndian(&file[at]);
        if (length > file.size() - at - ChunkFraming) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> typeAndData(&file[at + 4], 4 + std::size_t{length});
        const std::span<const std::uint8_t> data = typeAndData.subspan(4);
        if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != bigEndian(data.data() + length)) {
            return std::nullopt;
        }
        // Kept apart, as gathering the pixels may write over the chunk's own heading.
        std::array<char, 4> name{};
        std::memcpy(name.data(), typeAndData.data(), name.size());
        const std::string_view type(name.data(), name.size());
        if (type == "IEND" && header) {
            file.resize(gathered);
            return Contents{*header, std::move(file)};
        }
        if (type == "IHDR") {
            header = readableHeader(data);
        } else if (type == "IDAT") {
            std::memmove(&file[gathered], data.data(), data.size());
            gathered += data.size();
        }
        // A palette or a clear colour would change what the pixels mean, as would any other critical chunk.
        const bool critical = (type[0] & 0x20) == 0;
        if ((type == "IHDR" && !header) || type == "PLTE" || type == "tRNS" ||
            (critical && type != "IHDR" && type != "IDAT")) {
            return std::nullopt;
        }
        at += ChunkFraming + length;
    }
    return std::nullopt;
}

/// The rows as they were before the encoder filtered them, each led by its filter's number.
std::optional<std::vector<std::uint8_t>> inflated(const Contents& contents, std::size_t stride) {
    std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(contents.header.height));
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), contents.compressed.data(), contents.compressed.size(),
                                   rows.data(), rows.size(), nullptr) != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }
    return rows;
}

} // namespace

std::optional<Bitmap> readPlainPng(std::vector<std::uint8_t> file) {
    std::optional<Contents> contents = chunksOf(std::move(file));
    if (!contents) {
        return std::nullopt;
    }
    const Header& header = contents->header;
    const auto pixelBytes = static_cast<std::size_t>(header.channels);
    const std::size_t rowBytes = pixelBytes * static_cast<std::size_t>(header.width);
    const std::size_t stride = 1 + rowBytes;
    std::optional<std::vector<std::uint8_t>> rows = inflated(*contents, stride);
    if (!rows) {
        return std::nullopt;
    }
    contents->compressed = {};

    Bitmap bitmap(header.width, header.height);
    const std::vector<std::uint8_t> noRow(rowBytes);
    std::span<const std::uint8_t> above(noRow);
    for (int y = 0; y < header.height; ++y) {
        const std::span<std::uint8_t> row(&(*rows)[static_cast<std::size_t>(y) * stride], stride);
        const std::span<std::uint8_t> bytes = row.subspan(1);
        if (!unfilter(row[0], bytes, above, pixelBytes)) {
            return std::nullopt;
        }
        above = bytes;
        Color* pixel = &bitmap.at(0, y);
        if (pixelBytes == sizeof(Color)) {
            std::memcpy(pixel, bytes.data(), rowBytes);
            continue;
        }
        const std::uint8_t* from = bytes.data();
        for (Color* const end = pixel + header.width; pixel != end; ++pixel, from += 3) {
            *pixel = {from[0], from[1], from[2], 255};
        }
    }
    return bitmap;
}

} // namespace desktop

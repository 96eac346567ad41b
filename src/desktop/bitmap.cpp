#include "desktop/bitmap.h"

#include "desktop/png_reader.h"
#include "desktop/sdl_handles.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <fstream>

namespace desktop {
namespace {

using engine::Color;

constexpr std::size_t SizeCount = 3;

static_assert(sizeof(Color) == 4, "a Color must be laid out as SDL_PIXELFORMAT_RGBA32");

bool isOpaque(Color pixel) {
    return pixel.alpha == 255;
}

/// The sums of a mean of four weighted pixels stay below 2^18, and their weights reach 4 * 255.
constexpr unsigned MostWeight = 4 * 255;

/// For each weight, a multiplier that divides by it: (sum * it) >> 32 is sum / weight, rounded down, for
/// every sum below 2^18, as the error stays below 2^18 / 2^32 and a quotient's fraction below 1 - 1 / 1020.
constexpr auto Reciprocals = [] {
    std::array<std::uint64_t, MostWeight + 1> reciprocals{};
    for (std::uint64_t weight = 1; weight <= MostWeight; ++weight) {
        reciprocals[weight] = (std::uint64_t{1} << 32) / weight + 1;
    }
    return reciprocals;
}();

std::uint8_t share(unsigned sum, unsigned weight) {
    return static_cast<std::uint8_t>(((sum + weight / 2) * Reciprocals[weight]) >> 32);
}

/// A pixel's four channels in the four 16-bit lanes of a word, where they can be summed side by side.
std::uint64_t spread(Color pixel) {
    return std::uint64_t{pixel.red} | std::uint64_t{pixel.green} << 16 | std::uint64_t{pixel.blue} << 32 |
           std::uint64_t{pixel.alpha} << 48;
}

Color gathered(std::uint64_t lanes) {
    return {static_cast<std::uint8_t>(lanes), static_cast<std::uint8_t>(lanes >> 16),
            static_cast<std::uint8_t>(lanes >> 32), static_cast<std::uint8_t>(lanes >> 48)};
}

/// Where no pixel is clear, all weigh the same: each channel is the rounded mean of four, and all four
/// channels are summed at once.
Color averageOfOpaque(Color a, Color b, Color c, Color d) {
    constexpr std::uint64_t Half = 0x0002'0002'0002'0002;
    constexpr std::uint64_t LowBytes = 0x00ff'00ff'00ff'00ff;
    const std::uint64_t sum = spread(a) + spread(b) + spread(c) + spread(d) + Half;
    return gathered((sum >> 2) & LowBytes);
}

/// Each pixel counts as much as it is opaque.
Color average(Color a, Color b, Color c, Color d) {
    if ((a.alpha & b.alpha & c.alpha & d.alpha) == 255) {
        return averageOfOpaque(a, b, c, d);
    }
    const unsigned alpha = a.alpha + b.alpha + c.alpha + d.alpha;
    if (alpha == 0) {
        return a;
    }
    const auto weighted = [&](std::uint8_t Color::*channel) {
        return share(
            a.*channel * a.alpha + b.*channel * b.alpha + c.*channel * c.alpha + d.*channel * d.alpha, alpha);
    };
    return {weighted(&Color::red), weighted(&Color::green), weighted(&Color::blue),
            static_cast<std::uint8_t>((alpha + 2) / 4)};
}

void bleedAround(Bitmap& bitmap, int x, int y) {
    Color clear = bitmap.at(x, y);
    clear.alpha = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (Color& neighbour = bitmap.at(column, row); neighbour.alpha == 0) {
                neighbour = clear;
            }
        }
    }
}

/// Each pixel of the half is the `mean` of the two by two that it covers.
template <class Mean>
Bitmap halved(const Bitmap& bitmap, Mean mean) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    const int lastColumn = bitmap.width - 1;
    for (int y = 0; y < half.height; ++y) {
        const Color* top = &bitmap.at(0, 2 * y);
        const Color* bottom = &bitmap.at(0, std::min(2 * y + 1, bitmap.height - 1));
        Color* out = &half.at(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, lastColumn);
            out[x] = mean(top[left], top[right], bottom[left], bottom[right]);
        }
    }
    return half;
}

/// A pixel is on an edge if it shows and one of its four neighbours is clear. That is enough to find every
/// edge, and spares the inside of a shape.
void bleedEdges(Bitmap& bitmap) {
    const int lastColumn = bitmap.width - 1;
    for (int y = 0; y < bitmap.height; ++y) {
        const Color* row = &bitmap.at(0, y);
        const Color* above = &bitmap.at(0, std::max(y - 1, 0));
        const Color* below = &bitmap.at(0, std::min(y + 1, bitmap.height - 1));
        for (int x = 0; x <= lastColumn; ++x) {
            if (row[x].alpha != 0 &&
                (row[std::max(x - 1, 0)].alpha == 0 || row[std::min(x + 1, lastColumn)].alpha == 0 ||
                 above[x].alpha == 0 || below[x].alpha == 0)) {
                bleedAround(bitmap, x, y);
            }
        }
    }
}

bool isOneColor(const Bitmap& bitmap) {
    return !bitmap.empty() && std::ranges::all_of(bitmap.values, [first = bitmap.values.front()](
                                                                     Color pixel) { return pixel == first; });
}

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (in.seekg(0, std::ios::end)) {
        bytes.resize(static_cast<std::size_t>(in.tellg()));
        in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return in ? bytes : std::vector<std::uint8_t>{};
}

/// Any other kind of picture that SDL_image reads.
Bitmap decodedBySdl(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->palette != nullptr) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return {};
    }
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.values.data(), bitmap.width * int{sizeof(Color)});
    return bitmap;
}

/// The columns or rows that show lie in [first, last); one of the smallest size's pixels is kept around them.
struct Span {
    int first;
    int last;
};

struct Shown {
    Span columns;
    Span rows;
};

/// Where any pixel shows; none if all are clear. Once a side is found, only what lies beyond it is looked at,
/// so that of an opaque picture just a few pixels a row are.
std::optional<Shown> shownPart(const Bitmap& bitmap) {
    const auto shows = [&](int x, int y) { return bitmap.at(x, y).alpha != 0; };
    const auto rowShows = [&](int y) {
        const Color* row = &bitmap.at(0, y);
        return std::any_of(row, row + bitmap.width, [](Color pixel) { return pixel.alpha != 0; });
    };
    Span rows{0, bitmap.height};
    while (rows.first < rows.last && !rowShows(rows.first)) {
        ++rows.first;
    }
    if (rows.first == rows.last) {
        return std::nullopt;
    }
    while (!rowShows(rows.last - 1)) {
        --rows.last;
    }
    Span columns{bitmap.width, 0};
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = 0; x < columns.first; ++x) {
            if (shows(x, y)) {
                columns.first = x;
                break;
            }
        }
        for (int x = bitmap.width - 1; x >= columns.last; --x) {
            if (shows(x, y)) {
                columns.last = x + 1;
                break;
            }
        }
    }
    return Shown{columns, rows};
}

Span keptAround(Span shown, int length) {
    constexpr int Block = 1 << (SizeCount - 1);
    const int first = std::max(0, (shown.first / Block - 1) * Block);
    const int last = std::min(length, ((shown.last + Block - 1) / Block + 1) * Block);
    return {first, last};
}

} // namespace

Bitmap decodePicture(const std::filesystem::path& file) {
    std::optional<Bitmap> read = readPlainPng(contentsOf(file));
    if (!read) {
        read = decodedBySdl(file);
    }
    if (isOneColor(*read)) {
        // A new one, as a shrunk one would keep its memory.
        read = Bitmap(1, 1, read->values.front());
    }
    return std::move(*read);
}

Trimmed withoutClearMargins(Bitmap bitmap) {
    const std::optional<Shown> shown = shownPart(bitmap);
    if (!shown) {
        return {std::move(bitmap)};
    }
    Span columns = shown->columns;
    Span rows = shown->rows;
    columns = keptAround(columns, bitmap.width);
    rows = keptAround(rows, bitmap.height);
    if (columns.last - columns.first == bitmap.width && rows.last - rows.first == bitmap.height) {
        return {std::move(bitmap)};
    }
    Bitmap kept(columns.last - columns.first, rows.last - rows.first);
    for (int y = 0; y < kept.height; ++y) {
        std::copy_n(&bitmap.at(columns.first, rows.first + y), kept.width, &kept.at(0, y));
    }
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    return {std::move(kept),
            {{static_cast<float>(columns.first) / width, 1 - static_cast<float>(rows.last) / height},
             {static_cast<float>(columns.last) / width, 1 - static_cast<float>(rows.first) / height}}};
}

std::vector<Bitmap> scalableSizes(Bitmap bitmap) {
    if (bitmap.empty()) {
        return {};
    }
    // Halving an opaque picture leaves it opaque, and then there is no edge to bleed.
    const bool opaque = std::ranges::all_of(bitmap.values, isOpaque);
    std::vector<Bitmap> sizes;
    sizes.push_back(std::move(bitmap));
    while (sizes.size() < SizeCount) {
        sizes.push_back(opaque ? halved(sizes.back(), averageOfOpaque) : halved(sizes.back(), average));
    }
    if (!opaque) {
        std::ranges::for_each(sizes, bleedEdges);
    }
    return sizes;
}

} // namespace desktop

#include "desktop/bitmap.h"

#include "desktop/sdl_handles.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>

namespace desktop {
namespace {

using engine::Color;

constexpr std::size_t SizeCount = 3;

static_assert(sizeof(Color) == 4, "a Color must be laid out as SDL_PIXELFORMAT_RGBA32");

bool isOpaque(Color pixel) {
    return pixel.alpha == 255;
}

Color average(const std::array<Color, 4>& pixels) {
    if (std::ranges::all_of(pixels, isOpaque)) {
        // What the weighted sums below come to, without their divisions.
        const auto mean = [&](std::uint8_t Color::*channel) {
            return static_cast<std::uint8_t>(
                (pixels[0].*channel + pixels[1].*channel + pixels[2].*channel + pixels[3].*channel + 2) / 4);
        };
        return {mean(&Color::red), mean(&Color::green), mean(&Color::blue), 255};
    }
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    unsigned alpha = 0;
    for (const Color pixel : pixels) {
        red += pixel.red * pixel.alpha;
        green += pixel.green * pixel.alpha;
        blue += pixel.blue * pixel.alpha;
        alpha += pixel.alpha;
    }
    const auto share = [](unsigned sum, unsigned weight) {
        return static_cast<std::uint8_t>((sum + weight / 2) / weight);
    };
    return alpha == 0 ? pixels[0]
                      : Color{share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, 4)};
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

/// Looks at four neighbours only, which is enough to find every edge and spares the inside of a shape.
bool isOnEdge(const Bitmap& bitmap, int x, int y) {
    const auto isClear = [&](int column, int row) { return bitmap.at(column, row).alpha == 0; };
    return !isClear(x, y) &&
           (isClear(std::max(x - 1, 0), y) || isClear(std::min(x + 1, bitmap.width - 1), y) ||
            isClear(x, std::max(y - 1, 0)) || isClear(x, std::min(y + 1, bitmap.height - 1)));
}

/// Each pixel counts as much as it is opaque.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y;
        const int bottom = std::min(top + 1, bitmap.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, bitmap.width - 1);
            half.at(x, y) = average({bitmap.at(left, top), bitmap.at(right, top), bitmap.at(left, bottom),
                                     bitmap.at(right, bottom)});
        }
    }
    return half;
}

void bleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (isOnEdge(bitmap, x, y)) {
                bleedAround(bitmap, x, y);
            }
        }
    }
}

bool isOneColor(const SDL_Surface& surface) {
    const auto* first = static_cast<const std::uint8_t*>(surface.pixels);
    const std::ptrdiff_t pixelBytes = surface.format->BytesPerPixel;
    const std::uint8_t* firstEnd = first + surface.w * pixelBytes;
    for (std::ptrdiff_t row = 1; row < surface.h; ++row) {
        if (!std::equal(first, firstEnd, first + row * surface.pitch)) {
            return false;
        }
    }
    return std::equal(first + pixelBytes, firstEnd, first);
}

} // namespace

Bitmap decodePicture(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->palette != nullptr) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return {};
    }
    Bitmap bitmap = isOneColor(*surface) ? Bitmap(1, 1) : Bitmap(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.values.data(), bitmap.width * int{sizeof(Color)});
    return bitmap;
}

std::vector<Bitmap> scalableSizes(Bitmap bitmap) {
    if (bitmap.empty()) {
        return {};
    }
    std::vector<Bitmap> sizes;
    sizes.push_back(std::move(bitmap));
    while (sizes.size() < SizeCount) {
        sizes.push_back(halved(sizes.back()));
    }
    // Halving an opaque picture leaves it opaque, and then there is no edge to bleed.
    if (!std::ranges::all_of(sizes.front().values, isOpaque)) {
        std::ranges::for_each(sizes, bleedEdges);
    }
    return sizes;
}

} // namespace desktop

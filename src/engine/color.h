// A colour with straight (not premultiplied) alpha.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend constexpr auto operator<=>(Color, Color) = default;
};

} // namespace engine

// Which file draws each font that the screens ask for by name. The game installs one, under its own name.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace desktop {

inline constexpr std::string_view InstalledFont = "Quicksand-Bold.ttf";

/// The names that the screens give their fonts (`app/layout.h`), and the file of each.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> FontFiles{{
    {"seguihis.ttf", InstalledFont},
    {"monbaiti.ttf", InstalledFont},
    {"arial.ttf", InstalledFont},
}};

/// The file of the font called `name`. Any other name is taken for a file's own, which shows nothing if it
/// is missing, as any asset does.
std::string_view fontFileOf(std::string_view name);

} // namespace desktop

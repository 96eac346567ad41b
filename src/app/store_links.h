// The game's two pages in the app store. Both are placeholders.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view ReviewPage = "https://example.org/vorlune/review";
inline constexpr std::string_view DeveloperPage = "https://example.org/vorlune/more-games";

} // namespace game

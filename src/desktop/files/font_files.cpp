/*
 * Looks a font's name up in the FontFiles table and hands an unlisted name back unchanged.
 */
#include "desktop/files/font_files.h"

#include <algorithm>

namespace desktop {

std::string_view fontFileOf(std::string_view name) {
    const auto* const found = std::ranges::find(FontFiles, name, &decltype(FontFiles)::value_type::first);
    return found != FontFiles.end() ? found->second : name;
}

} // namespace desktop

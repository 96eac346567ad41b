// The one way in which the desktop host speaks to whoever started it.
#pragma once

#include <filesystem>
#include <string_view>

namespace desktop {

/// Writes one line on stderr. Safe from any thread.
void report(std::string_view line);
void reportBadAsset(const std::filesystem::path& file);

} // namespace desktop

// The one way in which the desktop host speaks to whoever started it.
#pragma once

#include <string_view>

namespace desktop {

/// Writes one line on stderr. Safe from any thread.
void report(std::string_view line);

} // namespace desktop

// For each level, taps that win it without an item. `find_taps` prints the rows.
#pragma once

#include <span>

namespace headless {

/// Ticks counted from the level's build; empty for a level that has no row.
std::span<const int> winningTaps(int level);

} // namespace headless

// Looks for ticks at which to launch a level's comets so that none is hit before the countdown is over.
#pragma once

#include "flights.h"

#include <optional>
#include <vector>

namespace taps {

/// The taps are at least 0.2 s apart, and each is sought so that it could come up to `slack` ticks early or
/// late. Gives up, with nothing, after a bounded effort.
std::optional<std::vector<int>> search(const game::LevelLayout& layout, const Flights& flights, int slack);

} // namespace taps

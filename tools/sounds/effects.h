// The four effects. Each starts with its first sample and ends in silence.
#pragma once

#include "track.h"

namespace sounds {

/// A small bright drop.
Track buttonEffect();
/// Two dull knocks, the second lower: "uh-uh".
Track lockEffect();
/// A rising whistle on a puff of air.
Track launchEffect();
/// A thud, a burst, and splinters of ice falling.
Track crashEffect();

} // namespace sounds

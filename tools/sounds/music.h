// The two pieces of music, as seamless loops. Both have two sharps, so the effects are in tune with either.
#pragma once

#include "track.h"

namespace sounds {

Track menuMusic();
Track levelMusic();

} // namespace sounds

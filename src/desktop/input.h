// Turns the mouse and the keyboard into the touches and keys of a phone. SDL reports a finger as the mouse.
#pragma once

#include "desktop/viewport.h"
#include "engine/director.h"

#include <SDL.h>

namespace desktop {

/// Ignores an event that is none of the game's input.
void forwardInput(const SDL_Event& event, const Viewport& viewport, engine::Director& director);

} // namespace desktop

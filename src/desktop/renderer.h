// Draws the engine's list of quads. SDL merges a run of quads with one texture into a single call.
#pragma once

#include "desktop/viewport.h"
#include "engine/draw_list.h"

#include <SDL.h>

namespace desktop {

/// The list's images must come from an AssetLibrary. The frame is seen once the canvas is presented.
void render(SDL_Renderer* canvas, const engine::DrawList& list, const Viewport& viewport);

} // namespace desktop

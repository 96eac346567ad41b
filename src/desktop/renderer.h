// Draws the engine's list of quads. SDL merges a run of quads with one texture into a single call.
#pragma once

#include "desktop/viewport.h"
#include "engine/draw_list.h"

#include <SDL.h>
#include <functional>
#include <span>
#include <vector>

namespace desktop {

/// The list's images must come from an AssetLibrary. The frame is seen once the canvas is presented. Returns
/// how many runs of quads that share a call it drew, each of which SDL draws in one.
std::size_t render(SDL_Renderer* canvas, const engine::DrawList& list, const Viewport& viewport);

/// An order in which to draw a list of quads so that more of those that can share a call follow one another.
/// Any two that overlap keep the order of the list, so the picture is the same. `footprints` are the pixels
/// that each may touch.
std::vector<std::size_t> mergingOrder(std::span<const engine::Rect> footprints,
                                      const std::function<bool(std::size_t, std::size_t)>& shareACall);

} // namespace desktop

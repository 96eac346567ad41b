// The engine as the screens use it: its nodes, actions and services, by their short names.
#pragma once

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particle_emitter.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"

namespace game {

using namespace engine;

} // namespace game

/*
 * Keeps a pointer to the one live engine, through which the free functions reach its members; they
 * may be called only while it is set.
 */
#include "engine/engine.h"

#include <cassert>

namespace engine {
namespace {

Engine* running = nullptr;

} // namespace

Engine::Engine(const Platform& services) : platform(services) {
    assert(running == nullptr);
    running = this;
}

Engine::~Engine() {
    // Cleared before the members are destroyed, so the director's destruction must not call these
    // functions.
    running = nullptr;
}

Director& director() {
    return running->director;
}

Assets& assets() {
    return running->platform.assets;
}

Audio& audio() {
    return running->platform.audio;
}

System& system() {
    return running->platform.system;
}

SettingsStore& settings() {
    return running->platform.settings;
}

} // namespace engine

// The running engine, and the way from any scene to its services.
#pragma once

#include "engine/director.h"
#include "engine/platform.h"
#include "engine/settings_store.h"

namespace engine {

/// While one lives, the functions below answer. There is one at a time, and its platform outlives it.
class Engine {
public:
    explicit Engine(const Platform& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Platform platform;
    Director director;
};

Director& director();
Assets& assets();
Audio& audio();
System& system();
SettingsStore& settings();

} // namespace engine

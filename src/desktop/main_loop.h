// Runs the launched game in its window: events, ticks, a frame, and again.
#pragma once

#include "app/game_app.h"
#include "desktop/asset_library.h"
#include "desktop/frame_pacer.h"
#include "desktop/window.h"
#include "engine/director.h"

namespace desktop {

class MainLoop {
public:
    MainLoop(const Window& window, AssetLibrary& assets, engine::Director& director, game::GameApp& app)
        : window_(window), assets_(assets), director_(director), app_(app) {}

    /// Until the window is closed, or SIGTERM or SIGINT asks the program to end.
    void run();

private:
    void playFrame();
    void sleepUntilEvent();
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);

    const Window& window_;
    AssetLibrary& assets_;
    engine::Director& director_;
    game::GameApp& app_;
    FramePacer pacer_;
    bool quitting_ = false;
};

} // namespace desktop

/*
 * Plays frames while the director is animating and sleeps until an event while it is not. Both
 * paths empty SDL's queue through one handler, which sends window events to the app and passes the
 * rest on as input for the director. A quit event only sets a flag, which the loop checks between
 * rounds.
 */
#include "desktop/main_loop.h"

#include "desktop/input.h"
#include "desktop/renderer.h"

namespace desktop {
namespace {

/// A signal that lands on another thread does not wake this one, so it looks up now and then.
constexpr int LongestSleepMilliseconds = 500;

} // namespace

void MainLoop::run() {
    while (!quitting_) {
        if (director_.isAnimating()) {
            playFrame();
        } else {
            sleepUntilEvent();
        }
    }
}

void MainLoop::playFrame() {
    const int ticks = pacer_.awaitFrame();
    // Input goes in before the ticks, so that this frame can already show its effect.
    handleEvents();
    for (int tick = 0; tick < ticks; ++tick) {
        director_.tick();
    }
    render(window_.canvas(), director_.draw(), window_.pixelViewport());
    SDL_RenderPresent(window_.canvas());
    assets_.releaseUnseen();
    assets_.prepareAhead(window_.canvas(), window_.pixelViewport().pixelsPerUnit());
}

void MainLoop::sleepUntilEvent() {
    // With a null event SDL leaves what arrived in the queue, for handleEvents to take.
    SDL_WaitEventTimeout(nullptr, LongestSleepMilliseconds);
    handleEvents();
    // The time in the background does not count.
    pacer_ = {};
}

void MainLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            quitting_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window);
        } else {
            forwardInput(event, window_.pointerViewport(), director_);
        }
    }
}

void MainLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        app_.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        app_.enterForeground();
        break;
    default:
        break;
    }
}

} // namespace desktop

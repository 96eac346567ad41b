#include "desktop/input.h"

namespace desktop {

void forwardInput(const SDL_Event& event, const Viewport& viewport, engine::Director& director) {
    const auto pointAt = [&](int x, int y) {
        constexpr engine::Vec2 PixelCentre{0.5, 0.5};
        return viewport.toDesign(engine::Vec2{static_cast<float>(x), static_cast<float>(y)} + PixelCentre);
    };

    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        // A touch may wander onto the bars, but cannot begin there.
        if (const engine::Vec2 point = pointAt(event.button.x, event.button.y);
            viewport.designArea().contains(point)) {
            // SDL stamps it in milliseconds from its start, a clock that runs on while the game is hidden.
            director.touchBegan(point, std::chrono::milliseconds(event.button.timestamp));
        }
    } else if (event.type == SDL_MOUSEMOTION) {
        director.touchMoved(pointAt(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        director.touchEnded(pointAt(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        director.wheelTurned(pointAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) {
        director.keyReleased(engine::BackKey);
    }
}

} // namespace desktop

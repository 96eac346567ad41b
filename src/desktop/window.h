// The game's one window. SDL runs for as long as it lives, so it is made first and destroyed last.
#pragma once

#include "app/game_app.h"
#include "desktop/sdl_handles.h"
#include "desktop/viewport.h"

#include <SDL_image.h>
#include <filesystem>

namespace desktop {

class Window {
public:
    /// As tall as fits the display. Throws std::runtime_error if there is none.
    Window(const game::ViewAttributes& view, const std::filesystem::path& icon);

    SDL_Renderer* canvas() const { return canvas_.get(); }
    /// For drawing, in real pixels.
    Viewport pixelViewport() const;
    /// For the pointer, whose steps span several pixels on a dense display.
    Viewport pointerViewport() const;

private:
    Viewport viewportOf(SDL_Point size) const;

    QuitAtEnd<SDL_Quit> sdl_;
    QuitAtEnd<IMG_Quit> pictureDecoders_;
    engine::Vec2 shape_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> canvas_;
};

} // namespace desktop

#include "desktop/window.h"

#include "desktop/files/report.h"
#include "desktop/quiet_stderr.h"

#include <stdexcept>
#include <string>

namespace desktop {
namespace {

using engine::Vec2;

/// Left free above and below, since the frame's size is not known before the window is shown.
constexpr int RoomForTitleBar = 40;
constexpr Vec2 SmallestRoom{240, 240};

SDL_Point toPoint(Vec2 size) {
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

Vec2 toVec2(SDL_Point size) {
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

/// Without a display SDL falls back on drawing into nothing. That will do only if it was asked for.
bool isShownToNobody() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

void startVideo(const game::ViewAttributes& view) {
    SDL_SetHint(SDL_HINT_APP_NAME, view.name);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL's defaults suit a game that takes over the screen; this one shares the desktop.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const QuietStderr quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || isShownToNobody()) {
        throw std::runtime_error("there is no display to open a window on; check DISPLAY or WAYLAND_DISPLAY");
    }
    SDL_StopTextInput();
    // Now, because the first use would do it on whichever thread decodes a picture.
    IMG_Init(IMG_INIT_PNG);
}

void askForGlAttributes(const game::ViewAttributes& view) {
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, view.bitsPerColorChannel);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, view.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, view.stencilBits);
}

SDL_Window* openWindow(const game::ViewAttributes& view) {
    SDL_Rect desk{0, 0, toPoint(view.shape).x, toPoint(view.shape).y};
    SDL_GetDisplayUsableBounds(0, &desk);
    const SDL_Point size = toPoint(largestFit(view.shape, toVec2({desk.w, desk.h - 2 * RoomForTitleBar})));
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(view.name, desk.x + (desk.w - size.x) / 2, desk.y + (desk.h - size.y) / 2,
                                size.x, size.y, flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // On a machine without OpenGL, SDL draws by itself.
    SDL_Window* const window = open(SDL_WINDOW_OPENGL);
    return window != nullptr ? window : open(0);
}

void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (const Surface icon{IMG_Load(file.c_str())}) {
        SDL_SetWindowIcon(window, icon.get());
    } else {
        reportBadAsset(file);
    }
}

} // namespace

Window::Window(const game::ViewAttributes& view, const std::filesystem::path& icon) : shape_(view.shape) {
    startVideo(view);
    askForGlAttributes(view);
    window_.reset(openWindow(view));
    if (window_) {
        canvas_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    }
    if (!canvas_) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    const SDL_Point smallest = toPoint(largestFit(shape_, SmallestRoom));
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    setIcon(window_.get(), icon);
}

Viewport Window::pixelViewport() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(canvas_.get(), &size.x, &size.y);
    return viewportOf(size);
}

Viewport Window::pointerViewport() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return viewportOf(size);
}

Viewport Window::viewportOf(SDL_Point size) const {
    return {toVec2(size), shape_, game::DesignSize};
}

} // namespace desktop

// Owners for what SDL hands out, so that everything is given back in the reverse order of its making.
#pragma once

#include <SDL.h>
#include <memory>

namespace desktop {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class Resource, auto Release>
using Handle = std::unique_ptr<Resource, Releaser<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Shuts a library down at the end of its owner's life.
template <auto Quit>
struct QuitAtEnd {
    QuitAtEnd() = default;
    ~QuitAtEnd() { Quit(); }
    QuitAtEnd(const QuitAtEnd&) = delete;
    QuitAtEnd& operator=(const QuitAtEnd&) = delete;
};

} // namespace desktop

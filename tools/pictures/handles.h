// Owning pointers to the objects of the C libraries that draw the pictures.
#pragma once

#include <cairo.h>
#include <memory>

namespace pictures {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

} // namespace pictures

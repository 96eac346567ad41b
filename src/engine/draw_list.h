// One frame as the host is to draw it: a flat list of rectangles, back to front.
#pragma once

#include "engine/platform.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Quad {
    const Image* image = nullptr; ///< Null for a plain fill. Valid until the next tick or input event.
    Transform placement;          ///< From the unit square, (0, 0) at the lower left, to the design area.
    Color tint;
    bool additive = false;
    std::optional<Rect> clip; ///< In the design area.
};

class DrawList {
public:
    /// Starts a new frame, which shows `window`.
    void reset(const Rect& window);
    /// Keeps only what can be seen: drops `quad` if it is out of sight, or all before it if it hides them.
    void add(const Quad& quad);

    std::span<const Quad> quads() const { return quads_; }

private:
    Rect window_;
    std::vector<Quad> quads_;
};

/// What a node draws with.
struct Canvas {
    DrawList& list;
    const Transform& fromNode;  ///< From the node's own units to the design area.
    const Transform& fromLayer; ///< From the units of the scene's layer to the design area.
    const std::optional<Rect>& clip;

    /// Draws `image`, or a plain fill, over `area` of the node.
    void draw(const Image* image, const Rect& area, Color tint) const;
};

} // namespace engine

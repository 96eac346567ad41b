// Moves the bodies of a scene by their velocities, and finds the moments at which two begin to touch.
#pragma once

#include "engine/node.h"

#include <span>
#include <utility>
#include <vector>

namespace engine {

class Contacts {
public:
    /// The two nodes, in the order of the tree.
    using Pair = std::pair<Node*, Node*>;

    /// Lets one tick pass for those of `nodes` that have a body; returns the pairs that have begun to touch.
    /// Distances are in the layer's units, so squeezing the layer changes nothing.
    std::span<const Pair> step(std::span<Node* const> nodes);
    void forgetRemovedNodes();

private:
    struct Circle {
        Node* node;
        Vec2 centre;
    };

    static bool touch(const Circle& a, const Circle& b);

    std::vector<Pair> touching_;
    // Kept between ticks only for their capacity.
    std::vector<Circle> circles_;
    std::vector<Pair> touchedBefore_;
    std::vector<Pair> begun_;
};

} // namespace engine

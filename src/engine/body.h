// A circle on a node's drawn centre that reports when it begins to touch another. Nothing ever bounces.
#pragma once

#include "engine/geometry.h"

#include <cstdint>

namespace engine {

struct Body {
    float radius = 0;
    int tag = 0;
    bool enabled = true;

    /// Two bodies are reported if the category of each shares a bit with the other's contact-test mask.
    std::uint32_t categoryMask = ~0U;
    /// Means nothing to the engine; the game reads a body's state from it.
    std::uint32_t collisionMask = ~0U;
    std::uint32_t contactTestMask = 0;

    /// Units a second. Carries the node away on top of whatever its actions do.
    Vec2 velocity;
    /// How far the velocity has carried the node so far.
    Vec2 drift;
};

} // namespace engine

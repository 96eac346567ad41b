// The state of a comet or a hurdle ball, kept in its body's collision mask.
#pragma once

#include "engine/node.h"

#include <cstdint>

namespace game {

enum class CollisionClass : std::uint32_t {
    Plain = 1,
    Shielded = 3,
    Blasted = 5,
    Ghost = 9,
    HurdleBody = 10,
    Parked = 50,
};

/// Comets and balls alike touch within twice this distance.
inline constexpr float BodyRadius = 20;

/// Also has the body's contacts reported; until then none of them is.
inline void setClass(engine::Node& node, CollisionClass collisionClass) {
    node.body->categoryMask = 1;
    node.body->collisionMask = static_cast<std::uint32_t>(collisionClass);
    node.body->contactTestMask = 1;
}

inline CollisionClass classOf(const engine::Node& node) {
    return static_cast<CollisionClass>(node.body->collisionMask);
}

} // namespace game

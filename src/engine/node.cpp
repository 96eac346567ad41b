/*
 * Keeps children in drawing order and chains each node's transform with those of its ancestors, up
 * to the layer or the window.
 */
#include "engine/node.h"

#include <algorithm>

namespace engine {

void Node::insertChild(std::unique_ptr<Node> child, int localZ) {
    child->parent_ = this;
    child->localZ_ = localZ;
    // upper_bound lands after equals, so a new child lies over earlier ones with the same local z.
    const auto place = std::ranges::upper_bound(children_, localZ, {}, &Node::localZ_);
    children_.insert(place, std::move(child));
}

bool Node::isRemoved() const {
    return removed_ || (parent_ != nullptr && parent_->isRemoved());
}

Transform Node::toParent() const {
    return Transform::place(anchor * size, scale, rotation, body ? position + body->drift : position);
}

Transform Node::toLayer() const {
    // Leaves out the root's own transform, which toWindow applies.
    return parent_ == nullptr ? Transform{} : parent_->toLayer() * toParent();
}

Transform Node::toWindow() const {
    return parent_ == nullptr ? toParent() : parent_->toWindow() * toParent();
}

bool Node::containsWindowPoint(Vec2 point) const {
    return Rect{{}, size}.contains(toWindow().invert(point));
}

} // namespace engine

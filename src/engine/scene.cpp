/*
 * Drives one tree of nodes: ticks it, draws it and hands it input. A tick works on a flat list of
 * nodes taken at its start, while drawing and input share a second list, sorted by depth and
 * rebuilt for each use. Both lists hold raw pointers, and callbacks only mark nodes as removed, so
 * destroyRemovedNodes has to run after such a pass, never within one.
 */
#include "engine/scene.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

void Scene::tick(const Gate& reportContacts) {
    // What a callback adds during this tick, be it node, action or timer, starts with the next.
    nodes_.clear();
    dueTimers_.clear();
    listNodes(*layer_);
    // Goes over all nodes before the first callback runs; timers that fall due are only collected
    // here and fire after the actions.
    for (Node* node : nodes_) {
        node->actions_.beginTick();
        node->timers_.advance(*node, dueTimers_);
    }

    for (Node* node : nodes_) {
        // Asked again in each pass, because an earlier callback may have removed this node or an
        // ancestor, which stays in the list until the pass is over.
        if (!node->isRemoved()) {
            node->actions_.advance(*node);
        }
    }
    runTimers();
    // The step is taken whatever the gate says. The gate is asked anew for each pair, since a
    // contact handler may close it.
    for (const auto& [a, b] : contacts_.step(nodes_)) {
        if (reportContacts() && !a->isRemoved() && !b->isRemoved()) {
            layer_->contactBegan(*a, *b);
        }
    }
    for (Node* node : nodes_) {
        if (!node->isRemoved()) {
            node->settle();
        }
    }
}

void Scene::listNodes(Node& node) {
    nodes_.push_back(&node);
    for (const auto& child : node.children_) {
        listNodes(*child);
    }
}

void Scene::runTimers() {
    // Puts the due timers of all nodes into one order by serial, in place of the order of the
    // tree.
    std::ranges::sort(dueTimers_, {}, &Timers::Due::serial);
    for (const Timers::Due& due : dueTimers_) {
        if (!due.node->isRemoved()) {
            due.node->timers_.fire(due);
        }
    }
}

const std::vector<Scene::Placed>& Scene::backToFront() {
    placed_.clear();
    place(*layer_, {}, std::nullopt);
    // The sort is not stable, so treeOrder settles equal globalZ and keeps children over their
    // parents.
    std::ranges::sort(
        placed_, {}, [](const Placed& placed) { return std::tuple(placed.node->globalZ, placed.treeOrder); });
    return placed_;
}

const std::vector<Scene::Placed>& Scene::frontToBack() {
    backToFront();
    std::reverse(placed_.begin(), placed_.end());
    return placed_;
}

void Scene::place(Node& node, const Transform& parentToWindow, const std::optional<Rect>& clip) {
    // Leaves the whole subtree out of the list, and so out of drawing, touches, wheel and keys
    // alike; ticks still reach it through listNodes.
    if (!node.visible) {
        return;
    }
    const Transform toWindow = parentToWindow * node.toParent();
    // The size before the push serves as a running number, so a parent gets a lower one than its
    // children.
    placed_.push_back({&node, placed_.size(), toWindow, clip});
    const std::optional<Rect> childClip = node.clipsChildren() ? toWindow.bounds(node.size) : clip;
    for (const auto& child : node.children_) {
        place(*child, toWindow, childClip);
    }
}

void Scene::draw(DrawList& list) {
    // The layer has no parent, so this is already its map to the window.
    const Transform fromLayer = layer_->toParent();
    for (const Placed& placed : backToFront()) {
        placed.node->draw({list, placed.toWindow, fromLayer, placed.clip});
    }
}

void Scene::touchBegan(Vec2 point, const Gate& open) {
    // One touch is followed at a time: the holders of an earlier one are told that it is cancelled
    // before new ones are gathered.
    cancelTouch();
    for (const Placed& placed : frontToBack()) {
        // The gate is asked for each node, because a handler further in front may have closed it.
        if (!open() || placed.node->isRemoved() || (placed.clip && !placed.clip->contains(point))) {
            continue;
        }
        const TouchClaim claim = placed.node->touchBegan(point);
        if (claim != TouchClaim::Ignore) {
            touchHolders_.push_back(placed.node);
        }
        if (claim == TouchClaim::Swallow) {
            return;
        }
    }
}

void Scene::touchMoved(Vec2 point, const Gate& open) {
    for (Node* node : touchHolders_) {
        if (open() && !node->isRemoved()) {
            node->touchMoved(point);
        }
    }
}

void Scene::touchEnded(Vec2 point, const Gate& open) {
    // Empties the member before the first call, so a handler that leads to cancelTouch finds no
    // holders and none is told twice.
    for (Node* node : std::exchange(touchHolders_, {})) {
        if (open() && !node->isRemoved()) {
            node->touchEnded(point);
        } else {
            node->touchCancelled();
        }
    }
}

void Scene::cancelTouch() {
    for (Node* node : std::exchange(touchHolders_, {})) {
        node->touchCancelled();
    }
}

void Scene::wheelTurned(Vec2 point, float notches) {
    for (const Placed& placed : frontToBack()) {
        if (placed.node->wheelTurned(point, notches)) {
            return;
        }
    }
}

void Scene::keyReleased(int keyCode, const Gate& open) {
    for (const Placed& placed : frontToBack()) {
        if (open() && !placed.node->isRemoved()) {
            placed.node->keyReleased(keyCode);
        }
    }
}

void Scene::destroyRemovedNodes() {
    // Pointers to removed nodes must go first: isRemoved reads the node and its ancestors, which
    // have to be alive still.
    std::erase_if(touchHolders_, [](const Node* node) { return node->isRemoved(); });
    contacts_.forgetRemovedNodes();
    destroyRemovedChildren(*layer_);
}

void Scene::destroyRemovedChildren(Node& node) {
    // Erasing a child destroys its subtree with it, so its own flag is enough here and only
    // survivors are searched further. The layer itself is never erased.
    std::erase_if(node.children_, [](const auto& child) { return child->removed_; });
    for (const auto& child : node.children_) {
        destroyRemovedChildren(*child);
    }
}

} // namespace engine

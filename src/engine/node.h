// A place in the scene tree. It owns its children, its actions, its timers and perhaps a body.
#pragma once

#include "engine/actions.h"
#include "engine/body.h"
#include "engine/geometry.h"
#include "engine/timers.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Canvas;

inline constexpr int BackKey = 6;

/// A node's answer to a touch that begins.
enum class TouchClaim {
    Ignore,
    Share,   ///< Follows the touch, and lets the nodes beneath have it too.
    Swallow, ///< Follows the touch, and keeps it from the nodes beneath.
};

class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Vec2 position; ///< Where the anchor lies in the parent.
    Vec2 size;     ///< The node's own units run from (0, 0), its lower left corner, to this.
    Vec2 anchor;   ///< The point that it scales and turns about, in fractions of its size.
    Vec2 scale{1, 1};
    float rotation = 0;
    bool visible = true;        ///< Hiding a node hides its children, also from touches.
    std::uint8_t opacity = 255; ///< Not inherited.
    float globalZ = 0;          ///< Not inherited. Among equals the order of the tree decides.
    int tag = 0;
    std::optional<Body> body;

    // The tree. Children lie over their parent, in the order of their local z and then of their arrival.

    template <std::derived_from<Node> Child>
    Child& adopt(std::unique_ptr<Child> child, int localZ = 0) {
        Child& result = *child;
        insertChild(std::move(child), localZ);
        return result;
    }
    template <std::derived_from<Node> Child, class... Arguments>
    Child& add(Arguments&&... arguments) {
        return adopt(std::make_unique<Child>(std::forward<Arguments>(arguments)...));
    }
    /// The node gets no more calls, and is destroyed once the present tick or event is over.
    void removeFromParent() { removed_ = true; }
    /// Whether it or one of its ancestors is waiting to be destroyed.
    bool isRemoved() const;
    Node* parent() const { return parent_; }
    std::span<const std::unique_ptr<Node>> children() const { return children_; }

    // Geometry. "The layer" is the root of the node's tree; "the window" is the design area.

    Transform toParent() const;
    Transform toLayer() const;
    Transform toWindow() const;
    /// In the parent's units.
    Rect boundingBox() const { return toParent().bounds(size); }
    /// Where the middle of the node is drawn, in the layer's units.
    Vec2 centreInLayer() const { return toLayer()(size / 2); }
    bool containsWindowPoint(Vec2 point) const;

    // Time.

    void run(ActionPtr action) { actions_.add(std::move(action)); }
    void stopAllActions() { actions_.stopAll(); }
    int runningActionCount() const { return actions_.count(); }

    /// A delay of 0 means the next tick. Scheduling a pending one-shot again replaces it.
    template <std::derived_from<Node> Self>
    void scheduleOnce(void (Self::*method)(), float seconds) {
        timers_.schedule(static_cast<Timers::Method>(method), fromSeconds(seconds), false);
    }
    template <std::derived_from<Node> Self>
    void scheduleEvery(void (Self::*method)(), float seconds) {
        timers_.schedule(static_cast<Timers::Method>(method), fromSeconds(seconds), true);
    }
    template <std::derived_from<Node> Self>
    void scheduleEveryTick(void (Self::*method)()) {
        timers_.schedule(static_cast<Timers::Method>(method), Tick, true);
    }
    template <std::derived_from<Node> Self>
    void unschedule(void (Self::*method)()) {
        timers_.cancel(static_cast<Timers::Method>(method));
    }
    template <std::derived_from<Node> Self>
    bool isScheduled(void (Self::*method)()) const {
        return timers_.isPending(static_cast<Timers::Method>(method));
    }

    // What the engine calls. Points are in the window.

    /// At the end of every tick, when everything has moved.
    virtual void settle() {}
    virtual void draw(const Canvas& /*canvas*/) const {}
    /// Whether children are cut off at this node's edges.
    virtual bool clipsChildren() const { return false; }

    virtual TouchClaim touchBegan(Vec2 /*point*/) { return TouchClaim::Ignore; }
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}
    /// In place of the end of a touch that will not be delivered.
    virtual void touchCancelled() {}
    /// Returns whether the nodes beneath are to be left out. Positive notches roll away from the player.
    virtual bool wheelTurned(Vec2 /*point*/, float /*notches*/) { return false; }
    virtual void keyReleased(int /*keyCode*/) {}
    /// Only the layer is told. Both nodes have a body.
    virtual void contactBegan(Node& /*a*/, Node& /*b*/) {}

private:
    friend class Scene;

    void insertChild(std::unique_ptr<Node> child, int localZ);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int localZ_ = 0;
    bool removed_ = false;
    RunningActions actions_;
    Timers timers_;
};

} // namespace engine

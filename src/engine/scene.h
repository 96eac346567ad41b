// One tree of nodes under its layer: ticks it, draws it and hands it input.
#pragma once

#include "engine/contacts.h"
#include "engine/draw_list.h"
#include "engine/node.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scene {
public:
    /// Asked before each single delivery, because one callback may shut out the next.
    using Gate = std::function<bool()>;

    explicit Scene(std::unique_ptr<Node> layer) : layer_(std::move(layer)) {}

    Node& layer() const { return *layer_; }

    /// Actions, then timers, then contacts (lost for good unless `reportContacts`), then `Node::settle`.
    void tick(const Gate& reportContacts);
    void draw(DrawList& list);

    void touchBegan(Vec2 point, const Gate& open);
    void touchMoved(Vec2 point, const Gate& open);
    void touchEnded(Vec2 point, const Gate& open);
    void cancelTouch();
    void wheelTurned(Vec2 point, float notches);
    void keyReleased(int keyCode, const Gate& open);

    /// Must not be called from within one of the scene's callbacks.
    void destroyRemovedNodes();

private:
    struct Placed {
        Node* node;
        std::size_t treeOrder;
        Transform toWindow;
        std::optional<Rect> clip;
    };

    void listNodes(Node& node);
    void runTimers();
    /// The visible nodes, in the order in which they are drawn.
    const std::vector<Placed>& backToFront();
    const std::vector<Placed>& frontToBack();
    void place(Node& node, const Transform& parentToWindow, const std::optional<Rect>& clip);
    static void destroyRemovedChildren(Node& node);

    std::unique_ptr<Node> layer_;
    Contacts contacts_;
    std::vector<Node*> touchHolders_;
    // Kept between ticks only for their capacity.
    std::vector<Node*> nodes_;
    std::vector<Timers::Due> dueTimers_;
    std::vector<Placed> placed_;
};

using ScenePtr = std::unique_ptr<Scene>;

} // namespace engine

// A clipped window on taller content, which is dragged up and down, glides on and bounces back at its ends.
#pragma once

#include "engine/node.h"

#include <optional>

namespace engine {

class ScrollView : public Node {
public:
    /// `at` is the lower left corner.
    ScrollView(Vec2 at, Vec2 viewSize);

    /// The parent of everything that scrolls.
    Node& content() const { return content_; }
    /// Also scrolls to the top.
    void setContentSize(Vec2 contentSize);
    void showScrollBar();
    bool isGliding() const;

    void settle() override;
    bool clipsChildren() const override { return true; }
    TouchClaim touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled() override;
    bool wheelTurned(Vec2 point, float notches) override;

private:
    /// The content's y when its top is shown; its bottom is shown at 0.
    float topOffset() const;
    /// How far the content is pulled past an end; 0 between them.
    float overshoot() const;
    void glide();
    void placeScrollBar();

    Node& content_;
    Node* scrollBar_ = nullptr;
    std::optional<float> fingerY_;
    float draggedThisTick_ = 0;
    float speed_ = 0;         ///< Units a tick.
    float wheelDistance_ = 0; ///< What the wheel has asked for and the content has yet to travel.
};

} // namespace engine

// A picture that swallows the touches on it and acts when one ends there; and a menu, a group of them.
#pragma once

#include "engine/sprite.h"

#include <functional>
#include <string>

namespace engine {

class ScrollView;

class Button : public Sprite {
public:
    explicit Button(std::string_view picture, Vec2 at = {}, std::function<void()> action = {});

    /// Without one, a button only keeps touches from what lies beneath it.
    std::function<void()> onClick;

    /// `pressed` shows while the button is held; until this is called, both are the same.
    void setPictures(std::string_view normal, std::string_view pressed);

    TouchClaim touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled() override;
    bool wheelTurned(Vec2 point, float notches) override;

private:
    ScrollView* scrollView() const;
    void setHeld(bool held);

    std::string normal_;
    std::string pressed_;
    bool held_ = false;
};

class Menu : public Node {
public:
    explicit Menu(Vec2 at = {}) { position = at; }

    Button& addItem(std::string_view picture, Vec2 at = {}, std::function<void()> onClick = {}) {
        return add<Button>(picture, at, std::move(onClick));
    }
    /// From now on the items swallow touches and do nothing. An item's own action may call this.
    void disable();
};

} // namespace engine

#include "engine/button.h"

#include "engine/scroll_view.h"

namespace engine {

Button::Button(std::string_view picture, Vec2 at, std::function<void()> action)
    : Sprite(picture, at), onClick(std::move(action)), normal_(picture), pressed_(picture) {}

void Button::setPictures(std::string_view normal, std::string_view pressed) {
    normal_ = normal;
    pressed_ = pressed;
    setHeld(held_);
}

void Button::setHeld(bool held) {
    held_ = held;
    setPicture(held ? pressed_ : normal_);
}

ScrollView* Button::scrollView() const {
    for (Node* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor)) {
            return view;
        }
    }
    return nullptr;
}

TouchClaim Button::touchBegan(Vec2 point) {
    const ScrollView* view = scrollView();
    // A touch on a gliding list is meant to stop it.
    if (!containsWindowPoint(point) || (view != nullptr && view->isGliding())) {
        return TouchClaim::Ignore;
    }
    setHeld(true);
    // A scroll view has to see the touch too, and swallows it in its turn.
    return view != nullptr ? TouchClaim::Share : TouchClaim::Swallow;
}

void Button::touchMoved(Vec2 point) {
    setHeld(scrollView() == nullptr && containsWindowPoint(point));
}

void Button::touchEnded(Vec2 point) {
    const bool clicked = held_ && visible && containsWindowPoint(point);
    setHeld(false);
    if (clicked && onClick) {
        // A copy, because the action may replace itself.
        const std::function<void()> action = onClick;
        action();
    }
}

void Button::touchCancelled() {
    setHeld(false);
}

bool Button::wheelTurned(Vec2 point, float /*notches*/) {
    return scrollView() == nullptr && containsWindowPoint(point);
}

void Menu::disable() {
    for (const auto& child : children()) {
        if (auto* item = dynamic_cast<Button*>(child.get())) {
            item->onClick = nullptr;
        }
    }
}

} // namespace engine

/*
 * Turns touches, key releases and button presses into the hooks and actions of the screens built
 * on it. A touch is first mapped into the layer's own units and then passed to a hook, which can
 * test it against the buttons with `isHit`. A hit may lead to one of the press methods, which run
 * the button's animation before the action.
 */
#include "app/screen.h"

namespace game {

Screen::Screen() {
    constexpr float InputDelay = 1;
    constexpr float BackKeyDelay = 2;
    scheduleOnce(&Screen::KeyBackOn, BackKeyDelay);
    suspendInput(InputDelay);
}

void Screen::Touch_Enable() {
    director().setInputEnabled(true);
}

void Screen::Touch_Disable() {
    director().setInputEnabled(false);
}

void Screen::suspendInput(float seconds) {
    Touch_Disable();
    scheduleOnce(&Screen::Touch_Enable, seconds);
}

void Screen::KeyBackOn() {
    listensToBackKey_ = true;
}

void Screen::Tap_Sound() {
    audio().playEffect("tap button.mp3");
}

TouchClaim Screen::touchBegan(Vec2 point) {
    TouchPos = toWindow().invert(point);
    onTouchBegan();
    return TouchClaim::Share;
}

void Screen::touchMoved(Vec2 point) {
    TouchPos = toWindow().invert(point);
    onTouchMoved();
}

void Screen::touchEnded(Vec2 point) {
    TouchPos = toWindow().invert(point);
    onTouchEnded();
}

void Screen::keyReleased(int keyCode) {
    if (keyCode == BackKey && listensToBackKey_) {
        // Cleared first, so that a second release cannot call the hook again.
        listensToBackKey_ = false;
        onBackKey();
    }
}

int Screen::clickedNumber(const Button& button) {
    engine::system().log("Button clicked ENDED");
    // A tag of 203 gives 3: the hundreds are dropped.
    return button.tag % 100;
}

void Screen::press(Node& button, std::function<void()> action, ActionPtr animation) {
    if (!pressed_.insert(&button).second) {
        return;
    }
    button.run(sequence(std::move(animation), call([this, &button, action = std::move(action)] {
                            // Forgotten before the action runs, so the action may press the same
                            // button again.
                            pressed_.erase(&button);
                            action();
                        })));
}

void Screen::pressToLeave(Node& button, std::function<void()> action, ActionPtr animation) {
    // Unlike `press`, this is never dropped: only its action can lift the lock.
    director().lockUntilSceneChanges();
    button.run(sequence(std::move(animation), call(std::move(action))));
}

void Screen::tapToLeave(Node& button, std::function<void()> action, ActionPtr animation) {
    Tap_Sound();
    Touch_Disable();
    pressToLeave(button, std::move(action), std::move(animation));
}

} // namespace game

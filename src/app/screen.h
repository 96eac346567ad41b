// The skeleton of every screen, popup, shop tab and level: its input timing, hit tests and button presses.
#pragma once

#include "app/animations.h"
#include "app/layout.h"
#include "app/toolkit.h"

#include <functional>
#include <set>

namespace game {

class Screen : public Node {
public:
    // The switch is the whole game's: touches, keys and contacts of every layer obey it.
    void Touch_Enable();
    void Touch_Disable();
    void KeyBackOn();
    void Tap_Sound();

    TouchClaim touchBegan(Vec2 point) final;
    void touchMoved(Vec2 point) final;
    void touchEnded(Vec2 point) final;
    void keyReleased(int keyCode) override;

protected:
    /// Building a screen switches all input off for a second, and arms the back key after two.
    Screen();

    // `TouchPos` is up to date in each of these.
    virtual void onTouchBegan() {}
    virtual void onTouchMoved() {}
    virtual void onTouchEnded() {}
    /// Called at most once.
    virtual void onBackKey() {}

    /// Whether `TouchPos` lies in the box of `button`, visible or not.
    bool isHit(const Node& button) const { return button.boundingBox().contains(TouchPos); }

    /// Logs the click on a list's button, and returns the number that its tag holds.
    static int clickedNumber(const Button& button);

    /// Runs `animation` on `button`, then `action`. Pressing it again before that does nothing.
    void press(Node& button, std::function<void()> action, ActionPtr animation = pulse());
    /// A press whose action changes the scene. No further tap or key counts, so a screen leaves once.
    void pressToLeave(Node& button, std::function<void()> action, ActionPtr animation = pulse());
    /// The common form of the above: with the tap sound, and with input switched off.
    void tapToLeave(Node& button, std::function<void()> action, ActionPtr animation = pulse());
    /// Switches input off, and on again after `seconds`.
    void suspendInput(float seconds);

    /// The last touch, in this layer's units.
    Vec2 TouchPos;

private:
    bool listensToBackKey_ = false;
    std::set<const Node*> pressed_;
};

} // namespace game

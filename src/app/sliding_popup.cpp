/*
 * Slides a popup's container in from above the window and out again the same way.
 */
#include "app/sliding_popup.h"

#include "app/layout.h"

namespace game {
namespace {

constexpr float HiddenY = 1200;

} // namespace

SlidingPopup& SlidingPopup::addTo(Node& screen, float widthScale) {
    constexpr int LocalZ = 2;
    auto& popup = screen.adopt(std::make_unique<SlidingPopup>(), LocalZ);
    popup.scale.x = widthScale;
    // Makes up for the narrowing: at 0.75, a centre x of 400 shrinks to 300, and the 100 added
    // here brings it back.
    popup.position = {WindowCentre.x * (1 - widthScale), HiddenY};
    popup.run(moveTo(0.5f, {popup.position.x, 0}, Ease::BackOut));
    return popup;
}

void SlidingPopup::slideOut(std::function<void()> then) {
    run(sequence(moveTo(1, {position.x, HiddenY}, Ease::BackIn), call(std::move(then))));
}

} // namespace game

/*
 * Moves a content node up and down inside a fixed view by finger, wheel and leftover speed. The
 * touch and wheel handlers shift the content or note what is wanted, and settle then runs the
 * motion tick by tick. While fingerY_ holds a value, settle measures the finger's speed; otherwise
 * glide spends that speed, the wheel's distance and any overshoot.
 */
#include "engine/scroll_view.h"

#include "engine/color_box.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shares are per tick, speeds in units a tick.
constexpr float SpeedKeptGliding = 0.95f;
constexpr float SpeedKeptPastEnd = 0.6f;
constexpr float SpringShare = 0.18f;
constexpr float WheelShare = 0.3f;
constexpr float FingerSpeedShare = 0.4f;
constexpr float RestingSpeed = 0.1f;
constexpr float NoticeableSpeed = 3;
constexpr float TopSpeed = 120;

constexpr float DragSharePastEnd = 0.35f;
constexpr float UnitsPerNotch = 140;

constexpr float BarWidth = 5;
constexpr float BarMargin = 16;
constexpr Color BarColor{255, 255, 255, 90};

} // namespace

ScrollView::ScrollView(Vec2 at, Vec2 viewSize) : content_(add<Node>()) {
    position = at;
    size = viewSize;
}

void ScrollView::setContentSize(Vec2 contentSize) {
    // Content shorter than the view is stretched to its height; with a view of 600 and content of
    // 1000 the offset becomes -400.
    content_.size = {contentSize.x, std::max(contentSize.y, size.y)};
    content_.position.y = topOffset();
}

void ScrollView::showScrollBar() {
    scrollBar_ = &add<ColorBox>(Rect{}, BarColor);
}

float ScrollView::topOffset() const {
    return std::min(size.y - content_.size.y, 0.f);
}

float ScrollView::overshoot() const {
    return content_.position.y - std::clamp(content_.position.y, topOffset(), 0.f);
}

bool ScrollView::isGliding() const {
    return std::abs(speed_) > NoticeableSpeed;
}

TouchClaim ScrollView::touchBegan(Vec2 point) {
    if (!containsWindowPoint(point)) {
        return TouchClaim::Ignore;
    }
    fingerY_ = toWindow().invert(point).y;
    speed_ = wheelDistance_ = draggedThisTick_ = 0;
    return TouchClaim::Swallow;
}

void ScrollView::touchMoved(Vec2 point) {
    const float y = toWindow().invert(point).y;
    const float step = y - fingerY_.value_or(y);
    const float pastEndBefore = overshoot();
    fingerY_ = y;
    draggedThisTick_ += step;
    content_.position.y += step;
    // Takes back 65% of the growth in overshoot, so a pull of 10 from the end moves the content
    // 3.5, while a step between the ends loses nothing.
    content_.position.y -= (overshoot() - pastEndBefore) * (1 - DragSharePastEnd);
}

void ScrollView::touchEnded(Vec2 /*point*/) {
    fingerY_.reset();
}

void ScrollView::touchCancelled() {
    fingerY_.reset();
    speed_ = 0;
}

bool ScrollView::wheelTurned(Vec2 /*point*/, float notches) {
    const float y = content_.position.y;
    // Clamps the target, not the step: at -400, with a range of -400 to 0, notches of -4 ask for
    // 560 but leave 400 to travel.
    wheelDistance_ = std::clamp(y + wheelDistance_ - notches * UnitsPerNotch, topOffset(), 0.f) - y;
    speed_ = 0;
    return true;
}

void ScrollView::settle() {
    if (fingerY_) {
        // Blending in each tick's drag lets the speed fade under a finger held still, so that
        // letting go then flings nothing.
        speed_ = std::clamp(mix(speed_, draggedThisTick_, FingerSpeedShare), -TopSpeed, TopSpeed);
        draggedThisTick_ = 0;
    } else {
        glide();
    }
    placeScrollBar();
}

void ScrollView::glide() {
    const auto stepOf = [](float distance, float share) {
        // A share alone would leave an ever smaller rest, so a distance below 0.1 is taken whole.
        return std::abs(distance) < RestingSpeed ? distance : distance * share;
    };
    const float wheelStep = stepOf(wheelDistance_, WheelShare);
    wheelDistance_ -= wheelStep;
    content_.position.y += speed_ + wheelStep;

    const float pastEnd = overshoot();
    content_.position.y -= stepOf(pastEnd, SpringShare);
    speed_ *= pastEnd == 0 ? SpeedKeptGliding : SpeedKeptPastEnd;
    if (std::abs(speed_) < RestingSpeed) {
        speed_ = 0;
    }
}

void ScrollView::placeScrollBar() {
    if (scrollBar_ != nullptr && content_.size.y > 0) {
        const float shownShare = size.y / content_.size.y;
        scrollBar_->size = {BarWidth, size.y * shownShare};
        scrollBar_->position = {size.x - BarMargin, -content_.position.y * shownShare};
    }
}

} // namespace engine

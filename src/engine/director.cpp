/*
 * Drives the scenes from the host's calls: a tick advances the front scene and the fade, drawing
 * fills one list from the scenes, the overlay and the front dialog, and accepted input goes to the
 * front scene. Changes asked for along the way are queued and applied once the tick or event is
 * over, so that a scene is not destroyed while its own code runs. Each accepted press gets a
 * number that is the current cause while it is handled, and queued changes carry it, which lets a
 * double click be told from two separate ones.
 */
#include "engine/director.h"

#include <cmath>
#include <utility>

namespace engine {

void Director::tick() {
    if (!animating_) {
        return;
    }
    // The queue is emptied first, so a task that posts another leaves it for the next tick and
    // does not disturb this loop.
    for (const auto& task : std::exchange(posted_, {})) {
        task();
    }
    if (Scene* scene = frontScene()) {
        scene->tick([this] { return inputEnabled_; });
    }
    advanceFade();
    applyChanges();
}

void Director::advanceFade() {
    if (!fade_ || !dialogs_.empty()) {
        return;
    }
    fade_->elapsed += Tick;
    if (fade_->elapsed >= fade_->duration) {
        fade_.reset();
    } else if (2 * fade_->elapsed >= fade_->duration) {
        // Its pictures go before those of the new scene are first drawn.
        fade_->from = nullptr;
        // After a push the old scene is still on the stack and this frees nothing; after a
        // replacement it destroys the scene, hence the pointer is cleared first.
        fade_->replaced.reset();
    }
}

const DrawList& Director::draw() {
    drawList_.reset({{}, windowSize_});
    drawScenes();
    overlay_.draw(drawList_);
    if (Scene* front = dialog()) {
        front->draw(drawList_);
    }
    return drawList_;
}

void Director::drawScenes() {
    if (!fade_) {
        if (Scene* scene = runningScene()) {
            scene->draw(drawList_);
        }
        return;
    }
    const float progress =
        static_cast<float>(fade_->elapsed.count()) / static_cast<float>(fade_->duration.count());
    (fade_->from != nullptr ? fade_->from : runningScene())->draw(drawList_);
    // Rises from 0 to 1 at the middle and falls again: a quarter of the way through it is 0.5, an
    // alpha of 127.
    const float darkness = 1 - std::abs(2 * progress - 1);
    drawList_.add({.placement = {{windowSize_.x, 0}, {0, windowSize_.y}},
                   .tint = {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)}});
}

bool Director::acceptsInput() const {
    return !dialogs_.empty() || (!scenes_.empty() && inputEnabled_ && !locked_);
}

Scene::Gate Director::inputGate() const {
    return [this] { return acceptsInput(); };
}

bool Director::isSecondClickAfterAChange(Vec2 point, Time at) const {
    if (!lastPress_ || !lastPress_->changedTheScene) {
        return false;
    }
    // A host's clock that wraps round puts a press before the last one.
    const Time since = at - lastPress_->at;
    return since >= Time::zero() && since < DoubleClickTime &&
           length(point - lastPress_->point) <= DoubleClickReach;
}

void Director::touchBegan(Vec2 point, Time at) {
    cancelTouch();
    if (!acceptsPressAt(point, at)) {
        return;
    }
    // Counting up before use makes the first press 1, so none is mistaken for NoPress. A refused
    // press gets no number and leaves the last one on record.
    const Cause press = ++pressesAccepted_;
    lastPress_ = Press{point, at, press};
    touch_ = Touch{point, press};
    const CauseScope cause(press);
    frontScene()->touchBegan(point, inputGate());
    applyChanges();
}

void Director::touchMoved(Vec2 point) {
    if (!touch_ || (!touch_->moved && length(point - touch_->start) < TouchSlop)) {
        return;
    }
    touch_->moved = true;
    const CauseScope cause(touch_->press);
    frontScene()->touchMoved(point, inputGate());
    applyChanges();
}

void Director::touchEnded(Vec2 point) {
    // A flick can end far from its start with no move reported in between; it is a drag all the same.
    if (touch_ && !touch_->moved) {
        // This may apply a change of scene, which cancels the touch, so the touch is looked up
        // again below.
        touchMoved(point);
    }
    if (const std::optional<Touch> touch = std::exchange(touch_, std::nullopt)) {
        const CauseScope cause(touch->press);
        // A tap is reported where it began, whatever small slip came before the release.
        frontScene()->touchEnded(touch->moved ? point : touch->start, inputGate());
        applyChanges();
    }
}

void Director::cancelTouch() {
    if (std::exchange(touch_, std::nullopt)) {
        frontScene()->cancelTouch();
    }
}

void Director::wheelTurned(Vec2 point, float notches) {
    if (acceptsInput()) {
        frontScene()->wheelTurned(point, notches);
    }
}

void Director::keyReleased(int keyCode) {
    if (acceptsInput()) {
        frontScene()->keyReleased(keyCode, inputGate());
        applyChanges();
    }
}

void Director::setDesignSize(Vec2 size, Vec2 viewShape) {
    windowSize_ = size;
    // For a 640 by 960 design in a view shaped 1 by 2 this is 1.5 / 2 = 0.75, which undoes the
    // vertical stretch. Both widths and the view's height must not be zero.
    trueShapeScale_ = {1, (size.y / size.x) / (viewShape.y / viewShape.x)};
}

void Director::stopAnimation() {
    animating_ = false;
    cancelTouch();
}

void Director::runScene(ScenePtr scene) {
    replaceScene(std::move(scene));
    applyChanges();
}

void Director::replaceScene(ScenePtr scene, float fadeSeconds) {
    // The change takes the current cause here, when it is asked for, not when it is applied.
    changes_.push_back({Change::Kind::Replace, std::move(scene), fadeSeconds});
}

void Director::pushScene(ScenePtr scene, float fadeSeconds) {
    changes_.push_back({Change::Kind::Push, std::move(scene), fadeSeconds});
}

void Director::popScene() {
    changes_.push_back({Change::Kind::Pop});
}

void Director::showDialog(ScenePtr dialog) {
    changes_.push_back({Change::Kind::ShowDialog, std::move(dialog)});
}

void Director::closeDialog() {
    changes_.push_back({Change::Kind::CloseDialog});
}

void Director::applyChanges() {
    if (Scene* scene = frontScene()) {
        scene->destroyRemovedNodes();
    }
    for (Change& change : std::exchange(changes_, {})) {
        // Done before the change, while the front scene is still the one that took the touch.
        cancelTouch();
        apply(change);
        // An action or timer started by the press carries its number too, so a late change still
        // marks it, unless a newer press has been accepted.
        if (lastPress_ && change.cause == lastPress_->cause) {
            lastPress_->changedTheScene = true;
        }
    }
}

void Director::apply(Change& change) {
    if (change.kind == Change::Kind::ShowDialog) {
        dialogs_.push_back(std::move(change.scene));
    } else if (change.kind != Change::Kind::CloseDialog) {
        changeScene(change);
    } else if (!dialogs_.empty()) {
        dialogs_.pop_front();
    }
}

void Director::changeScene(Change& change) {
    locked_ = false;
    // The fade may point to a scene that is about to leave the stack, so it ends first.
    fade_.reset();
    if (change.kind == Change::Kind::Pop) {
        if (scenes_.size() > 1) {
            scenes_.pop_back();
        }
        return;
    }

    Scene* const previous = runningScene();
    ScenePtr replaced;
    if (change.kind == Change::Kind::Replace && previous != nullptr) {
        // Kept alive here for the fade to own; without a fade it is destroyed on return, when its
        // successor is already on the stack.
        replaced = std::move(scenes_.back());
        scenes_.pop_back();
    }
    scenes_.push_back(std::move(change.scene));
    if (change.fadeSeconds > 0 && previous != nullptr) {
        fade_ = Fade{previous, std::move(replaced), fromSeconds(change.fadeSeconds)};
    }
}

} // namespace engine

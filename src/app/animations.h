// The small movements that many screens share.
#pragma once

#include "app/toolkit.h"

#include <initializer_list>

namespace game {

inline constexpr float PressStep = 0.1f;
inline constexpr float SlowPressStep = 0.2f;

/// Shrinks from `scale` to `depth` of it and back, in `step` seconds each way.
ActionPtr pulse(float step = PressStep, Vec2 scale = {1, 1}, float depth = 0.9f);

/// One `turn` (`rotateBy` or `rotateTo`) of `step` seconds for each of `angles`.
ActionPtr turns(ActionPtr (*turn)(float, float), float step, std::initializer_list<float> angles);

/// `action` and a rest of `seconds`, for ever.
ActionPtr withRests(ActionPtr action, float seconds);
/// A wait and `action`, for ever. The wait is a whole number of seconds, drawn once.
ActionPtr nowAndThen(int shortestWait, int longestWait, ActionPtr action);

/// The endless call for attention of a button, and the wider one of a badge.
ActionPtr wobble();
ActionPtr badgeWobble();

/// After `wait`, moves to `position` with a short overshoot.
ActionPtr slideTo(float wait, float seconds, Vec2 position);

/// After `wait`, grows from nothing: first in height, then in width.
ActionPtr unfold(float wait, float heightSeconds, float widthSeconds);
/// After `wait`, shrinks to nothing: first in width, then in height.
ActionPtr fold(float wait, float widthSeconds, float heightSeconds);

} // namespace game

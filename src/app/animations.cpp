/*
 * Composes the engine's basic actions into the movements that screens share; each function only
 * builds and returns an action, which has no effect until a node runs it.
 */
#include "app/animations.h"

namespace game {
namespace {

constexpr float WobbleStep = 0.05f;
constexpr float WobbleRest = 2;

} // namespace

ActionPtr pulse(float step, Vec2 scale, float depth) {
    return sequence(scaleTo(step, scale * depth), scaleTo(step, scale));
}

ActionPtr turns(ActionPtr (*turn)(float, float), float step, std::initializer_list<float> angles) {
    std::vector<ActionPtr> steps;
    for (const float angle : angles) {
        steps.push_back(turn(step, angle));
    }
    return sequence(std::move(steps));
}

ActionPtr withRests(ActionPtr action, float seconds) {
    return repeatForever(sequence(std::move(action), delay(seconds)));
}

ActionPtr nowAndThen(int shortestWait, int longestWait, ActionPtr action) {
    // The draw happens once, while the action is built, so every round waits equally long, but two
    // nodes given separate calls can differ.
    const auto wait = static_cast<float>(engine::system().randomInt(shortestWait, longestWait));
    return repeatForever(sequence(delay(wait), std::move(action)));
}

ActionPtr wobble() {
    // These turns are relative and add up to 0 (10 + 0 - 10 + 10 - 10 + 0); any other sum would
    // tilt the node further each round.
    return withRests(turns(rotateBy, WobbleStep, {10, 0, -10, 10, -10, 0}), WobbleRest);
}

ActionPtr badgeWobble() {
    // These angles are absolute, so the closing 0 sets the node upright.
    return withRests(turns(rotateTo, WobbleStep, {-12, 0, 12, -12, 12, 0}), WobbleRest);
}

ActionPtr slideTo(float wait, float seconds, Vec2 position) {
    return sequence(delay(wait), moveTo(seconds, position, Ease::BackOut));
}

ActionPtr unfold(float wait, float heightSeconds, float widthSeconds) {
    // The starting scale is not set here: the node must already be at scale 0 to grow from
    // nothing.
    return sequence(delay(wait), scaleTo(heightSeconds, {0, 1}), scaleTo(widthSeconds, {1, 1}));
}

ActionPtr fold(float wait, float widthSeconds, float heightSeconds) {
    return sequence(delay(wait), scaleTo(widthSeconds, {0, 1}), scaleTo(heightSeconds, {0, 0}));
}

} // namespace game

// Changes of a node over time, and the ways to chain them. Durations are seconds.
#pragma once

#include "engine/cause.h"
#include "engine/geometry.h"
#include "engine/ticks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;

    /// Lets `time` pass. Once the action is over it returns the time it did not need, and is ready to be run
    /// again from its beginning.
    virtual std::optional<Time> advance(Node& node, Time time) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

enum class Ease {
    Linear,
    BackIn,  ///< Pulls back a little before it starts.
    BackOut, ///< Overshoots a little before it settles.
};

ActionPtr moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
ActionPtr scaleTo(float seconds, Vec2 scale);
ActionPtr rotateBy(float seconds, float degrees);
/// Takes the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
/// Hands `onValue` a value on every tick, the last one being `to`.
ActionPtr tween(float seconds, float from, float to, std::function<void(float)> onValue);
ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr hide();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr repeat(ActionPtr action, std::uint64_t times);
ActionPtr repeatForever(ActionPtr action);

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    std::vector<ActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(rest)), ...);
    return sequence(std::move(steps));
}

/// The actions that run on one node. Their callbacks may start and stop actions freely. Each action runs
/// under the cause of the code that added it.
class RunningActions {
public:
    void add(ActionPtr action);
    void stopAll();
    int count() const;

    /// Fixes which actions the coming tick advances: one added later starts with the tick after.
    void beginTick();
    void advance(Node& node);

private:
    struct Entry {
        ActionPtr action;
        Cause cause;
        bool over = false;
    };

    std::vector<Entry> entries_;
    std::size_t dueThisTick_ = 0;
};

} // namespace engine

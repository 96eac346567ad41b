#include "engine/actions.h"

#include "engine/node.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// The pull-back of this curve is a tenth of the way.
float backIn(float progress) {
    constexpr float Tension = 1.70158f;
    return progress * progress * (progress + Tension * (progress - 1));
}

float eased(Ease ease, float progress) {
    switch (ease) {
    case Ease::BackIn:
        return backIn(progress);
    case Ease::BackOut:
        return 1 - backIn(1 - progress);
    case Ease::Linear:
        break;
    }
    return progress;
}

/// Calls `begin(node)` when it starts, and `apply(node, what begin returned, progress)` as time passes.
template <class Begin, class Apply>
class Timed final : public Action {
public:
    Timed(float seconds, Begin begin, Apply apply)
        : duration_(fromSeconds(seconds)), begin_(std::move(begin)), apply_(std::move(apply)) {}

    std::optional<Time> advance(Node& node, Time time) override {
        if (!started_) {
            started_ = true;
            elapsed_ = Time::zero();
            from_ = begin_(node);
        }
        elapsed_ += time;
        if (elapsed_ < duration_) {
            apply_(node, from_, static_cast<float>(elapsed_.count()) / static_cast<float>(duration_.count()));
            return std::nullopt;
        }
        started_ = false;
        apply_(node, from_, 1.f);
        return elapsed_ - duration_;
    }

private:
    Time duration_;
    Begin begin_;
    Apply apply_;
    bool started_ = false;
    Time elapsed_{};
    std::invoke_result_t<Begin, Node&> from_{};
};

template <class Begin, class Apply>
ActionPtr timed(float seconds, Begin begin, Apply apply) {
    return std::make_unique<Timed<Begin, Apply>>(seconds, std::move(begin), std::move(apply));
}

/// For actions that do not depend on the node's state at their start.
template <class Apply>
ActionPtr timed(float seconds, Apply apply) {
    return timed(
        seconds, [](const Node&) { return nullptr; },
        [apply = std::move(apply)](Node& node, std::nullptr_t, float progress) { apply(node, progress); });
}

ActionPtr changeTo(Vec2 Node::*property, float seconds, Vec2 target, Ease ease) {
    return timed(
        seconds, [=](const Node& node) { return node.*property; },
        [=](Node& node, Vec2 from, float progress) {
            node.*property = mix(from, target, eased(ease, progress));
        });
}

/// Whole turns are dropped, or a node that turns for hours would lose its angle's precision.
float startingAngle(const Node& node) {
    return std::fmod(node.rotation, 360.f);
}

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    std::optional<Time> advance(Node& node, Time time) override {
        for (; current_ < steps_.size(); ++current_) {
            const std::optional<Time> left = steps_[current_]->advance(node, time);
            if (!left) {
                return std::nullopt;
            }
            time = *left;
        }
        current_ = 0;
        return time;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Repeat final : public Action {
public:
    Repeat(ActionPtr action, std::uint64_t times) : action_(std::move(action)), times_(times) {}

    std::optional<Time> advance(Node& node, Time time) override {
        while (done_ < times_) {
            const std::optional<Time> left = action_->advance(node, time);
            if (!left) {
                return std::nullopt;
            }
            ++done_;
            // An action that takes no time runs once a tick, instead of hanging the game.
            if (*left == time && done_ < times_) {
                return std::nullopt;
            }
            time = *left;
        }
        done_ = 0;
        return time;
    }

private:
    ActionPtr action_;
    std::uint64_t times_;
    std::uint64_t done_ = 0;
};

/// Where a move began, how far something else has shifted its node since, and where it last put the node.
struct MoveTrack {
    Vec2 from;
    Vec2 shift;
    Vec2 last;
};

} // namespace

ActionPtr moveTo(float seconds, Vec2 position, Ease ease) {
    // A node that something else moves in the meantime (a finger) goes on from there: the shift is kept for
    // the rest of the leg, and the next leg sets out from wherever the node then is. Without a shift the
    // path is exactly that of a plain blend, so that nothing drifts over the hours.
    return timed(
        seconds, [](const Node& node) { return MoveTrack{.from = node.position, .last = node.position}; },
        [=](Node& node, MoveTrack& track, float progress) {
            track.shift = track.shift + (node.position - track.last);
            node.position = track.last = mix(track.from, position, eased(ease, progress)) + track.shift;
        });
}

ActionPtr scaleTo(float seconds, Vec2 scale) {
    return changeTo(&Node::scale, seconds, scale, Ease::Linear);
}

ActionPtr rotateBy(float seconds, float degrees) {
    return timed(seconds, startingAngle,
                 [=](Node& node, float from, float progress) { node.rotation = from + degrees * progress; });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return timed(seconds, startingAngle, [=](Node& node, float from, float progress) {
        node.rotation = from + std::remainder(degrees - from, 360.f) * progress;
    });
}

ActionPtr tween(float seconds, float from, float to, std::function<void(float)> onValue) {
    return timed(seconds, [from, to, onValue = std::move(onValue)](Node&, float progress) {
        onValue(mix(from, to, progress));
    });
}

ActionPtr delay(float seconds) {
    return timed(seconds, [](Node&, float) {});
}

ActionPtr call(std::function<void()> function) {
    return timed(0, [function = std::move(function)](Node&, float) { function(); });
}

ActionPtr hide() {
    return timed(0, [](Node& node, float) { node.visible = false; });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr repeat(ActionPtr action, std::uint64_t times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) {
    return repeat(std::move(action), std::numeric_limits<std::uint64_t>::max());
}

void RunningActions::add(ActionPtr action) {
    entries_.push_back({std::move(action), currentCause()});
}

void RunningActions::stopAll() {
    for (Entry& entry : entries_) {
        entry.over = true;
    }
}

int RunningActions::count() const {
    return static_cast<int>(std::ranges::count(entries_, false, &Entry::over));
}

void RunningActions::beginTick() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.over; });
    dueThisTick_ = entries_.size();
}

void RunningActions::advance(Node& node) {
    // By index, because a callback may add an action and so move the entries.
    for (std::size_t i = 0; i < dueThisTick_; ++i) {
        if (entries_[i].over) {
            continue;
        }
        const CauseScope cause(entries_[i].cause);
        if (entries_[i].action->advance(node, Tick)) {
            entries_[i].over = true;
        }
    }
}

} // namespace engine

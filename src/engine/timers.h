// A node's scheduled calls of its own methods.
#pragma once

#include "engine/cause.h"
#include "engine/ticks.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Node;

class Timers {
public:
    using Method = void (Node::*)();

    /// A timer that has run out.
    struct Due {
        std::uint64_t serial; ///< Rises with every timer scheduled, on whichever node.
        Node* node;
    };

    /// Replaces the pending timer of the same method and kind, so a one-shot never replaces a repeat. The
    /// method is called under the cause of the code that schedules it.
    void schedule(Method method, Time delay, bool repeats);
    void cancel(Method method);
    bool isPending(Method method) const;

    /// Lets one tick pass and adds the timers that run out to `due`.
    void advance(Node& owner, std::vector<Due>& due);
    /// Calls the timer's method, unless it was cancelled or replaced since it ran out.
    void fire(const Due& due);

private:
    struct Timer {
        Method method;
        Time remaining;
        std::optional<Time> interval;
        std::uint64_t serial;
        Cause cause;
    };

    std::vector<Timer> timers_;
};

} // namespace engine

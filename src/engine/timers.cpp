/*
 * Counts a node's timers down and calls their methods in two separate steps: advance collects the
 * serials of those that ran out, and fire looks each one up again, so a method called in between
 * may cancel or replace others.
 */
#include "engine/timers.h"

#include "engine/node.h"

#include <algorithm>

namespace engine {

void Timers::schedule(Method method, Time delay, bool repeats) {
    static std::uint64_t nextSerial = 0;
    std::erase_if(timers_, [&](const Timer& timer) {
        return timer.method == method && timer.interval.has_value() == repeats;
    });
    timers_.push_back(
        {method, delay, repeats ? std::optional(delay) : std::nullopt, nextSerial++, currentCause()});
}

void Timers::cancel(Method method) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.method == method; });
}

bool Timers::isPending(Method method) const {
    return std::ranges::find(timers_, method, &Timer::method) != timers_.end();
}

void Timers::advance(Node& owner, std::vector<Due>& due) {
    for (Timer& timer : timers_) {
        timer.remaining -= Tick;
        if (timer.remaining <= Time::zero()) {
            due.push_back({timer.serial, &owner});
        }
    }
}

void Timers::fire(const Due& due) {
    const auto timer = std::ranges::find(timers_, due.serial, &Timer::serial);
    if (timer == timers_.end()) {
        return;
    }
    const Method method = timer->method;
    const CauseScope cause(timer->cause);
    // Adding the interval keeps the overrun: at 1.5 ticks a repeat runs out on ticks 2, 3, 5 and
    // 6. Both branches come before the call, because the method may change timers_ and invalidate
    // the iterator.
    if (timer->interval) {
        timer->remaining += *timer->interval;
    } else {
        timers_.erase(timer);
    }
    (due.node->*method)();
}

} // namespace engine

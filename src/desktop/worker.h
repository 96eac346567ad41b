// A thread that does tasks in the order given, while whoever gave them goes on.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

/// When it is destroyed, the task in hand is finished and the rest are dropped.
class Worker {
public:
    void post(std::function<void()> task);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> tasks_;
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

} // namespace desktop

/*
 * Hands tasks from the posting threads to one worker thread through a queue guarded by a mutex.
 */
#include "desktop/worker.h"

namespace desktop {

void Worker::post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_one();
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait yields true while tasks remain, even after a stop request; the second test drops
    // them.
    while (posted_.wait(lock, stop, [this] { return !tasks_.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace desktop

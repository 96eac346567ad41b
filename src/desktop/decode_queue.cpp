/*
 * Makes rasters on background threads. A posted job waits in the priority queue as a weak pointer;
 * a worker pops the largest and runs it, while its owner may call take() first and do the work
 * itself. begun_ settles which of them does it, and the promise carries the raster, or the
 * exception, to take().
 */
#include "desktop/decode_queue.h"

#include "desktop/files/report.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace desktop {

Raster decodeRaster(const std::filesystem::path& file) {
    Bitmap bitmap = decodePicture(file);
    if (bitmap.empty()) {
        reportBadAsset(file);
    }
    Trimmed trimmed = withoutClearMargins(std::move(bitmap));
    return {scalableSizes(std::move(trimmed.bitmap)), trimmed.area};
}

void DecodeJob::run() {
    // A later caller returns at once, though the raster may still be in the making; take() then
    // waits on the future.
    if (begun_.test_and_set()) {
        return;
    }
    try {
        // Let go of what the work holds, such as a label's letters, as soon as it is done.
        promise_.set_value(std::exchange(work_, nullptr)());
    } catch (...) {
        promise_.set_exception(std::current_exception());
    }
}

Raster DecodeJob::take() {
    run();
    return decoded_.get();
}

bool DecodeJob::isDone() const {
    return decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

DecodeQueue::DecodeQueue() {
    constexpr unsigned KeptForTheScene = 2;
    // hardware_concurrency() may be 0. Eight cores give six workers, three or fewer give one.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), KeptForTheScene + 1);
    for (unsigned thread = 0; thread < cores - KeptForTheScene; ++thread) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

std::shared_ptr<DecodeJob> DecodeQueue::post(std::function<Raster()> work, double pixels) {
    auto job = std::make_shared<DecodeJob>(std::move(work));
    const std::scoped_lock lock(mutex_);
    entries_.push({pixels, job});
    posted_.notify_one();
    return job;
}

void DecodeQueue::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return !entries_.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<DecodeJob> job = entries_.top().job.lock();
        entries_.pop();
        lock.unlock();
        if (job) {
            job->run();
        }
        lock.lock();
    }
}

} // namespace desktop

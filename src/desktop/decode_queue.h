// Decodes pictures and draws large labels ahead on a few threads, the largest first, since those take longest
// and a screen waits for its slowest image. A screen of ninety tiles then neither starts ninety threads nor
// starves the one that builds and draws it.
#pragma once

#include "desktop/lazy_image.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace desktop {

/// One image's raster in the making. Whoever needs it first makes it: a thread of the queue, or the one that
/// is about to draw it, so that an image wanted before its turn never waits behind others.
class DecodeJob {
public:
    /// `work` runs on another thread, and so must not touch what the main thread may change meanwhile.
    explicit DecodeJob(std::function<Raster()> work)
        : work_(std::move(work)), decoded_(promise_.get_future()) {}

    /// The raster, made here if no thread has begun it yet. Once only.
    Raster take();
    /// Makes it, unless someone has begun already.
    void run();
    /// Whether `take` would return at once, having nothing left to do.
    bool isDone() const;

private:
    std::function<Raster()> work_;
    std::atomic_flag begun_;
    std::promise<Raster> promise_;
    std::future<Raster> decoded_;
};

class DecodeQueue {
public:
    /// Threads enough to keep the machine's cores busy, less the ones that build and draw the scene.
    DecodeQueue();

    /// The job is dropped unheeded if its owner lets go of it before its turn.
    std::shared_ptr<DecodeJob> post(std::function<Raster()> work, double pixels);

private:
    struct Entry {
        double pixels;
        std::weak_ptr<DecodeJob> job;
        bool operator<(const Entry& other) const { return pixels < other.pixels; }
    };

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::priority_queue<Entry> entries_;
    std::vector<std::jthread> threads_;
};

/// The picture in the file at its sizes for drawing, or none if the file is damaged, which is reported.
Raster decodeRaster(const std::filesystem::path& file);

} // namespace desktop

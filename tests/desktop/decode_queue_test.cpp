#include "desktop/decode_queue.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace desktop {
namespace {

bool same(const Raster& one, const Raster& other) {
    return std::ranges::equal(one.sizes, other.sizes, [](const Bitmap& a, const Bitmap& b) {
        return a.width == b.width && a.height == b.height && a.values == b.values;
    });
}

TEST(DecodeQueue, EachPictureIsDecodedOnceWhoeverComesToItFirst) {
    const std::filesystem::path folder(VORLUNE_ASSET_DIR);
    const std::vector<std::filesystem::path> files{folder / "MS_BG.png", folder / "2x/LS_BG.png",
                                                   folder / "MS_Play.png", folder / "LS_Level_7.png"};
    std::vector<Raster> expected;
    for (const auto& file : files) {
        expected.push_back(decodeRaster(file));
        ASSERT_FALSE(expected.back().sizes.empty()) << file;
    }

    // Far more jobs than threads: the first are taken before the queue can reach them, the last after it has.
    DecodeQueue queue;
    std::vector<std::shared_ptr<DecodeJob>> jobs;
    for (int round = 0; round < 8; ++round) {
        for (const auto& file : files) {
            jobs.push_back(
                queue.post([file] { return decodeRaster(file); }, static_cast<double>(jobs.size())));
        }
    }
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        EXPECT_TRUE(same(jobs[job]->take(), expected[job % files.size()])) << job;
    }
}

TEST(DecodeQueue, DropsTheJobsNobodyHoldsAndWakesItsIdleThreadsToClose) {
    // Long enough that a busy machine gets there, so that a wait which runs out means a fault.
    constexpr auto Patience = std::chrono::seconds(60);
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> decoded = 0;
    std::promise<void> lastMade;
    auto queue = std::make_unique<DecodeQueue>();

    // More jobs of the most pixels than the queue has threads, as it leaves some of the machine's cores to
    // the scene, hold up every thread until the gate opens, and one of them is still waiting. So none of the
    // jobs posted meanwhile can be taken before its owner has let go of it.
    std::vector<std::shared_ptr<DecodeJob>> held;
    for (unsigned job = 0; job < std::thread::hardware_concurrency() + 2; ++job) {
        held.push_back(queue->post(
            [opened] {
                opened.wait();
                return Raster{};
            },
            2));
    }
    for (int job = 0; job < 50; ++job) {
        queue->post(
            [&decoded] {
                ++decoded;
                return Raster{};
            },
            1);
    }
    // The fewest pixels: by the time it is made, each dropped job has had its turn.
    const std::shared_ptr<DecodeJob> last = queue->post(
        [&lastMade] {
            lastMade.set_value();
            return Raster{};
        },
        0);
    gate.set_value();
    ASSERT_EQ(lastMade.get_future().wait_for(Patience), std::future_status::ready);

    // Its threads, idle, wake to close; a queue that never closes fails the test rather than hangs it.
    std::promise<void> closed;
    std::future<void> hasClosed = closed.get_future();
    std::thread([queue = std::move(queue), closed = std::move(closed)]() mutable {
        queue.reset();
        closed.set_value();
    }).detach();
    ASSERT_EQ(hasClosed.wait_for(Patience), std::future_status::ready);
    EXPECT_EQ(decoded, 0);
}

} // namespace
} // namespace desktop

#include "desktop/decode_queue.h"

#include <gmock/gmock.h>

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

    // Jobs that nobody holds any more are dropped, and the queue still closes at once.
    for (int job = 0; job < 50; ++job) {
        queue.post([file = files[0]] { return decodeRaster(file); }, 1);
    }
}

} // namespace
} // namespace desktop

#include "desktop/frame_pacer.h"

#include <thread>
#include <utility>

namespace desktop {

int FramePacer::awaitFrame() {
    std::this_thread::sleep_until(start_ + std::chrono::ceil<Clock::duration>(due_));
    const Clock::time_point now = Clock::now();
    // Frames that were missed are not made up for.
    due_ = ((now - start_) / engine::Tick + 1) * engine::Tick;
    return ticks_.advance(now - std::exchange(lastFrame_, now));
}

} // namespace desktop

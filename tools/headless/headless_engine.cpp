/*
 * Moves the host's clock on before each director tick, so a tap carries the time of the latest
 * tick.
 */
#include "headless/headless_engine.h"

namespace headless {

void HeadlessEngine::tick(int count) {
    for (int done = 0; done < count; ++done) {
        hostTime_ += engine::Tick;
        engine_.director.tick();
    }
}

void HeadlessEngine::tapAt(engine::Vec2 point) {
    engine_.director.touchBegan(point, hostTime_);
    engine_.director.touchEnded(point);
}

} // namespace headless

#include "headless/headless_engine.h"

namespace headless {

void HeadlessEngine::tick(int count) {
    for (int done = 0; done < count; ++done) {
        engine_.director.tick();
    }
}

void HeadlessEngine::tapAt(engine::Vec2 point) {
    engine_.director.touchBegan(point);
    engine_.director.touchEnded(point);
}

} // namespace headless

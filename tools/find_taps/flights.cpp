/*
 * Plays a level once in a headless game and records its bodies tick by tick. A comet's path is
 * kept in its parent's coordinates by ticks since launch, and the parent's transform by level
 * tick, so commetAt can combine them for a launch tick that was never played.
 */
#include "flights.h"

#include "headless/headless_game.h"

#include <algorithm>

namespace taps {

Flights::Flights(const game::LevelLayout& layout)
    : commets_(layout.Commets.size()), balls_(layout.Hurdles.Balls.size()) {
    constexpr int FirstLaunch = engine::TicksPerSecond;
    headless::HeadlessGame game;
    game.startLevel(layout.LevelNumber);
    const std::vector<engine::Node*> bodies = game.bodies();
    // Without a radius nothing touches; and the comets fly on under the win overlay.
    for (engine::Node* node : bodies) {
        node->body->radius = 0;
    }

    // Runs past Horizon because the last comet starts late, yet its path too must reach index
    // Horizon.
    for (int tick = 0; tick <= Horizon + FirstLaunch + layout.CommetCount; ++tick) {
        for (int index = 0; index < layout.CommetCount; ++index) {
            const engine::Node& node = *bodies[index];
            commets_[index].parentToLayer.push_back(node.parent()->toLayer());
            if (tick >= FirstLaunch + index) {
                commets_[index].inParent.push_back(node.toParent()(node.size / 2));
            }
        }
        for (int ball = 0; ball < ballCount(); ++ball) {
            balls_[ball].push_back(bodies[layout.CommetCount + ball]->centreInLayer());
        }
        if (tick >= FirstLaunch && tick < FirstLaunch + layout.CommetCount) {
            game.tapSky();
        }
        game.tick();
    }
}

engine::Vec2 Flights::commetAt(int commet, int launchedAt, int tick) const {
    const Commet& flight = commets_[commet];
    // Launched at 100 and asked about tick 90, index max(-10, 0) gives the launch position; at
    // tick 130 it is entry 30, under the transform of tick 130.
    return flight.parentToLayer[tick](flight.inParent[std::max(tick - launchedAt, 0)]);
}

} // namespace taps

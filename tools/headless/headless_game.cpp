/*
 * Launches the app, puts a level's scene straight into the director and reads the result back from
 * the scene tree. A replay alternates due taps with single ticks until a result overlay appears or
 * patience runs out.
 */
#include "headless/headless_game.h"

#include "level/layouts/level_table.h"
#include "level/level_play.h"
#include "results/level_complete.h"
#include "results/level_failed.h"

#include <algorithm>
#include <stdexcept>

namespace headless {

HeadlessGame::HeadlessGame(std::string profileText, std::string receiptsText)
    : HeadlessEngine(std::move(profileText)), receiptsFile(std::move(receiptsText)) {
    app.launch();
}

void HeadlessGame::startLevel(int number) {
    const game::LevelLayout* layout = game::findLevel(number);
    if (layout == nullptr) {
        throw std::out_of_range("there is no level " + std::to_string(number));
    }
    engine::director().runScene(game::LevelPlay::createScene(*layout));
}

Outcome HeadlessGame::outcome() const {
    for (const auto& child : layer().children()) {
        if (dynamic_cast<const game::LevelComplete*>(child.get()) != nullptr) {
            return Outcome::Won;
        }
        if (dynamic_cast<const game::LevelFailed*>(child.get()) != nullptr) {
            return Outcome::Lost;
        }
    }
    return Outcome::Open;
}

std::vector<engine::Node*> HeadlessGame::bodies() const {
    std::vector<engine::Node*> nodes = findAll<engine::Node>();
    // Nodes without a body must go first, as the sort reads each body's tag. Flights relies on the
    // resulting order to find comets and balls by index.
    std::erase_if(nodes, [](const engine::Node* node) { return !node->body; });
    std::ranges::sort(nodes, {}, [](const engine::Node* node) { return node->body->tag; });
    return nodes;
}

HeadlessGame::Replay HeadlessGame::replay(std::span<const int> taps,
                                          const std::function<void(int)>& afterTick) {
    constexpr int Patience = 10 * engine::TicksPerSecond;
    // Read before the loop, which eats `taps` from the front. Without taps the wait counts from
    // tick 0.
    const int lastTap = taps.empty() ? 0 : taps.back();
    int now = 0;
    while (outcome() == Outcome::Open && now - lastTap < Patience) {
        // Taps come before the tick, as in Flights, so a tap at 60 lands after 60 ticks have run.
        // Only the front is compared, so a tap out of order would block those behind it.
        for (; !taps.empty() && taps.front() == now; taps = taps.subspan(1)) {
            tapSky();
        }
        tick();
        ++now;
        if (afterTick) {
            afterTick(now);
        }
    }
    return {outcome(), now};
}

} // namespace headless

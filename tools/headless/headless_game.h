// The whole game as it ships, offline plug-ins included, launched on the headless platform.
#pragma once

#include "app/game_app.h"
#include "headless/headless_engine.h"
#include "plugins/offline_plugins.h"

#include <functional>
#include <span>

namespace headless {

enum class Outcome { Open, Won, Lost };

class HeadlessGame : public HeadlessEngine {
public:
    /// The texts are those of the two stored files; empty for a first start.
    explicit HeadlessGame(std::string profileText = {}, std::string receiptsText = {});

    /// Goes straight to a level, locked or not. Its build is tick 0.
    void startLevel(int number);
    /// Taps where no level has a button.
    void tapSky() { tapAt({384, 90}); }
    /// Which result overlay the running level shows.
    Outcome outcome() const;
    /// The level's comets in launch order, then its hurdle balls.
    std::vector<engine::Node*> bodies() const;

    struct Replay {
        Outcome outcome;
        int tick; ///< When the overlay came, or when the wait for one was given up.
    };
    /// From tick 0 of a level, taps the sky after each of the ticks in `taps`, which rise. Runs until the
    /// level ends or 10 s have passed since the last tap, and calls `afterTick` with each tick's number.
    Replay replay(std::span<const int> taps, const std::function<void(int)>& afterTick = {});

    MemoryStorage receiptsFile;
    engine::SettingsStore receipts{receiptsFile};
    plugins::OfflinePlugins plugins{receipts};
    game::GameApp app{plugins.services()};
};

} // namespace headless

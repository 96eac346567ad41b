// A running engine on the headless platform, and a hand to drive it with.
#pragma once

#include "engine/engine.h"
#include "headless/headless_platform.h"

#include <string>
#include <vector>

namespace headless {

class HeadlessEngine {
public:
    explicit HeadlessEngine(std::string profileText = {}) : profileFile(std::move(profileText)) {}

    /// Each tick takes its time on the host's clock, even while the game is in the background.
    void tick(int count = 1);
    void wait(float seconds) { tick(static_cast<int>(engine::fromSeconds(seconds) / engine::Tick)); }
    /// The host's clock, which the ticks asked for have moved on. Replays see the same time at the same tick.
    engine::Time hostTime() const { return hostTime_; }
    /// Presses and lets go between two ticks. The point is in the window.
    void tapAt(engine::Vec2 point);
    /// The layer of the running scene.
    engine::Node& layer() const { return engine_.director.runningScene()->layer(); }

    /// Every node of this class in the running scene, its layer included, in the order of the tree.
    template <class Kind>
    std::vector<Kind*> findAll() const {
        std::vector<Kind*> found;
        collect(layer(), found);
        return found;
    }
    template <class Kind>
    bool has() const {
        return !findAll<Kind>().empty();
    }

    Assets assets;
    Audio audio{assets};
    System system;
    MemoryStorage profileFile;
    engine::SettingsStore profile{profileFile};

private:
    template <class Kind>
    static void collect(engine::Node& node, std::vector<Kind*>& found) {
        if (auto* match = dynamic_cast<Kind*>(&node)) {
            found.push_back(match);
        }
        for (const auto& child : node.children()) {
            collect(*child, found);
        }
    }

    engine::Engine engine_{{assets, audio, system, profile}};
    engine::Time hostTime_{};
};

} // namespace headless

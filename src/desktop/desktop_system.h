// Chance, the calendar, the browser and the log of a desktop computer.
#pragma once

#include "engine/platform.h"

#include <random>

namespace desktop {

class DesktopSystem : public engine::System {
public:
    /// Set to anything but the empty string, it shows the developers' lines on stderr. They are hidden by
    /// default, so that a player who starts the game from a terminal sees only what is wrong.
    static constexpr const char* DebugSwitch = "VORLUNE_DEBUG";

    DesktopSystem();

    int randomInt(int lowest, int highest) override;
    int dayOfMonth() override;
    /// Returns at once. Where no browser opens it, a line on stderr says so.
    void openUrl(std::string_view url) override;
    void log(std::string_view line) override;

private:
    std::mt19937 random_{std::random_device{}()};
};

} // namespace desktop

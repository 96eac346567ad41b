// Chance, the calendar, the browser and the log of a desktop computer.
#pragma once

#include "engine/platform.h"

#include <random>
#include <string>

namespace desktop {

class DesktopSystem : public engine::System {
public:
    /// Read as SDL reads its own switches: "0", "false" and the empty string leave the developers' lines
    /// hidden, and "1" or any other value shows them on stderr. They are hidden by default, so that a player
    /// who starts the game from a terminal sees only what is wrong.
    static constexpr const char* DebugSwitch = "VORLUNE_DEBUG";

    DesktopSystem();

    int randomInt(int lowest, int highest) override;
    int dayOfMonth() override;
    /// Returns at once, and waits for the opener on a thread of its own (see `openUrlAndWait`).
    void openUrl(std::string_view url) override;
    void log(std::string_view line) override;

private:
    std::mt19937 random_{std::random_device{}()};
};

/// Starts the system's URL opener on the address and waits for it to end. If it cannot be started, fails or
/// is killed, one line on stderr says so, in place of the opener's own screenful, which is muted.
void openUrlAndWait(const std::string& address);

} // namespace desktop

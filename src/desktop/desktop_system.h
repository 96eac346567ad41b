// Chance, the calendar, the browser and the log of a desktop computer.
#pragma once

#include "engine/platform.h"

#include <random>

namespace desktop {

class DesktopSystem : public engine::System {
public:
    int randomInt(int lowest, int highest) override;
    int dayOfMonth() override;
    void openUrl(std::string_view url) override;
    void log(std::string_view line) override;

private:
    std::mt19937 random_{std::random_device{}()};
};

} // namespace desktop

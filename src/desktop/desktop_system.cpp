#include "desktop/desktop_system.h"

#include "desktop/files/report.h"

#include <SDL.h>
#include <ctime>

namespace desktop {

int DesktopSystem::randomInt(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(random_);
}

int DesktopSystem::dayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_mday;
}

void DesktopSystem::openUrl(std::string_view url) {
    // SDL hands the address to xdg-open as one argument, with no shell, and does not wait for the browser.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        report("cannot open " + address + ": " + SDL_GetError());
    }
}

void DesktopSystem::log(std::string_view line) {
    report(line);
}

} // namespace desktop

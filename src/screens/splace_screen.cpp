#include "screens/splace_screen.h"

#include "app/navigation.h"

namespace game {

SplaceScreen::SplaceScreen() {
    constexpr std::string_view Picture = "android_splace_screen.png";
    constexpr float Duration = 2;
    // The stretched copy fills the window above and below the true one.
    addBackground(*this, Picture);
    add<Sprite>(Picture, WindowCentre);
    scheduleOnce(&SplaceScreen::newGame, Duration);
    applyTallLayout(*this);
}

void SplaceScreen::newGame() {
    openMainMenu(Transition::Cut);
}

} // namespace game

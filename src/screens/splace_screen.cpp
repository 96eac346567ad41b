/*
 * Opens the main menu by a timer set in the constructor, once the two seconds are over.
 */
#include "screens/splace_screen.h"

#include "app/navigation.h"

namespace game {

SplaceScreen::SplaceScreen() {
    constexpr float Duration = 2;
    scheduleOnce(&SplaceScreen::newGame, Duration);
    applyTallLayout(*this);
}

void SplaceScreen::newGame() {
    openMainMenu(Transition::Cut);
}

} // namespace game

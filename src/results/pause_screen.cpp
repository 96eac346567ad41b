/*
 * Closes the pause popup, or leaves the level from it. Resume and close share one chain, in which
 * the press ends in the slide-out and the slide-out in the removal from the parent. Replay and
 * home leave the scene instead, so they need no slide-out.
 */
#include "results/pause_screen.h"

#include "app/navigation.h"
#include "app/run_state.h"

namespace game {

Pause_Screen::Pause_Screen() = default;

void Pause_Screen::Resume_Action() {
    closeBy(ResumeItem);
}

void Pause_Screen::CloseAction() {
    closeBy(CloseItem);
}

void Pause_Screen::closeBy(Button& item) {
    // Comes before the press, so that a second tap can't start another close while the popup is on
    // its way out.
    ButtonMenu.disable();
    Tap_Sound();
    press(item, [this] { Pause_SlideOut(); });
}

void Pause_Screen::Pause_SlideOut() {
    PopupLayer.slideOut([this] { Remove_Self(); });
}

void Pause_Screen::Remove_Self() {
    removeFromParent();
}

void Pause_Screen::Restart_Action() {
    Tap_Sound();
    pressToLeave(
        ReplayItem, [this] { Restart_Screen(); }, pulse(SlowPressStep));
}

void Pause_Screen::Restart_Screen() {
    openLevel(isSelectedLevel);
}

void Pause_Screen::MainMenu_Action() {
    tapToLeave(
        HomeItem, [this] { MainMenu_Screen(); }, pulse(SlowPressStep));
}

void Pause_Screen::MainMenu_Screen() {
    openLevelGrid(Transition::Fade);
}

} // namespace game

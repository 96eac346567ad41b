// The ways from one scene to another, so that no screen has to know the class of the next.
#pragma once

namespace game {

enum class Transition { Fade, Cut };

void runSplash();

// These replace the running scene.
void openMainMenu(Transition transition);
void openLevelGrid(Transition transition);
void openLoadingScreen();
/// Does nothing if there is no such level.
void openLevel(int number);
void openShop(Transition transition);
void openPrizeWheel();

// These halt the running scene until `goBack`.
void pushSettings();
void pushShop();
void pushRatingPopup();
void goBack();

} // namespace game

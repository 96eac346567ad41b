/*
 * Slides the title down and the two buttons up, then turns a tap on a button into its way out, to
 * the level grid or the same level again.
 */
#include "results/level_failed.h"

namespace game {

LevelFailed::LevelFailed() : ResultOverlay("LF_BG.png") {
    slideIn(FailText, 0.5f, 825);
    slideIn(HomeBtn, 0.5f, ButtonRowY);
    slideIn(RestartBtn, 0.8f, ButtonRowY);
}

void LevelFailed::onTouchEnded() {
    if (isHit(HomeBtn)) {
        tapToLeave(HomeBtn, [this] { Home_Screen(); });
    } else if (isHit(RestartBtn)) {
        tapToLeave(RestartBtn, [this] { ReplaceScreen(); });
    }
}

} // namespace game

// The overlay of a lost level: try again, or go back to the level grid.
#pragma once

#include "results/result_overlay.h"

namespace game {

class LevelFailed : public ResultOverlay {
public:
    LevelFailed();

private:
    void onTouchEnded() override;

    Sprite& HomeBtn = addInFront("LF_Home.png", {283, BelowTheWindow});
    Sprite& RestartBtn = addInFront("LF_Restart.png", {496, BelowTheWindow});
    Sprite& FailText = addInFront("LF_Text.png", {403, AboveTheWindow});
};

} // namespace game

// How a level ends: its countdown, the win and the loss, the pause overlay and the back key.
#include "app/navigation.h"
#include "app/run_state.h"
#include "level/level_play.h"
#include "results/level_complete.h"
#include "results/level_failed.h"
#include "results/pause_screen.h"

namespace game {

/// One step of the countdown.
void LevelPlay::LevellCompleted() {
    constexpr float Step = 1;
    constexpr float FlipSeconds = 0.3f;
    if (Layout.BodiesOffInCountdown) {
        switchCommetBodiesOff();
    }
    --CountDown;
    CountDownLbl.visible = true;
    CountDownLbl.setText(twoDigits(CountDown));
    CountDownLbl.run(tween(FlipSeconds, 0, 360, [this](float degrees) { Countdown_Flip(degrees); }));

    if (CountDown > 0) {
        scheduleOnce(&LevelPlay::LevellCompleted, Step);
    } else {
        suspendInput(WinDelay);
        decide(&LevelPlay::CallLevelComplete, WinDelay);
    }
}

void LevelPlay::Countdown_Flip(float degrees) {
    CountDownLbl.setTurnAboutVertical(degrees);
}

void LevelPlay::cancelCountdown() {
    unschedule(&LevelPlay::LevellCompleted);
    CountDown = CountDownStart;
    CountDownLbl.visible = false;
}

/// Settles the level's one outcome; from here on no tap and no contact counts.
void LevelPlay::decide(void (LevelPlay::*outcome)(), float seconds) {
    IsDecided = IsFinished = true;
    unschedule(&LevelPlay::LevellCompleted);
    scheduleOnce(outcome, seconds);
}

void LevelPlay::CallLevelComplete() {
    endPlay();
    adopt(std::make_unique<LevelComplete>(IsFirstWinBooked || isSelectedLevel >= LevelOpen), ResultDepth);
}

void LevelPlay::CallLevelFailed() {
    endPlay();
    adopt(std::make_unique<LevelFailed>(), ResultDepth);
}

/// The figure goes on moving, between the overlay's background and its buttons.
void LevelPlay::endPlay() {
    for (Sprite* each : Line) {
        each->globalZ = AboveOverlayZ;
    }
    if (!Layout.HurdlesBelowOverlay) {
        raiseAll(*Hurdle, AboveOverlayZ);
    }
    for (CommetSprite* commet : Commet) {
        commet->retire(Layout.GlowEndZOrder);
    }
    audio().stopAllEffects();
    audio().setMusicVolume(isVocal == 0 ? 0 : 1);
}

void LevelPlay::switchCommetBodiesOff() {
    for (CommetSprite* commet : Commet) {
        commet->body->enabled = false;
    }
}

void LevelPlay::Open_Pause() {
    constexpr float PauseZ = 50;
    adopt(std::make_unique<Pause_Screen>(), PauseDepth).globalZ = PauseZ;
}

void LevelPlay::keyReleased(int keyCode) {
    // Leaving between a level skip and its overlay would spend the item and offer no coins.
    if (!isScheduled(&LevelPlay::CallLevelComplete)) {
        Screen::keyReleased(keyCode);
    }
}

void LevelPlay::onBackKey() {
    openLevelGrid(Transition::Cut);
}

} // namespace game

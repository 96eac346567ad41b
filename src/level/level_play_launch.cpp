// Placing and launching a level's comets, and the four items.
#include "app/navigation.h"
#include "app/run_state.h"
#include "level/level_play.h"

#include <algorithm>

namespace game {

void LevelPlay::CommetPosition() {
    constexpr float CountdownDelay = 2;
    if (CommetIndex >= Layout.CommetCount) {
        IsFinished = true;
        // A countdown may have run on through a shield reset.
        if (!IsDecided && !isScheduled(&LevelPlay::LevellCompleted)) {
            scheduleOnce(&LevelPlay::LevellCompleted, CountdownDelay);
        }
        return;
    }
    const CommetSpec& spec = waitingCommet().Spec;
    waitingCommet().place(Layout.startOf(spec));
    if (spec.LineIndex && spec.ShadowPicture) {
        line(*spec.LineIndex).setPicture(Layout.shadowPicture(*spec.ShadowPicture));
    }
    scheduleOnce(&LevelPlay::ArrowMovingMehod, 0);
}

void LevelPlay::ArrowMovingMehod() {
    // The last comet may have gone in the tick since it was placed.
    if (CommetIndex < Layout.CommetCount) {
        Dots.showWaiting(CommetIndex);
    }
}

void LevelPlay::onTouchBegan() {
    const bool isPlacing = isScheduled(&LevelPlay::CommetPosition);
    if (IsFinished || isPlacing) {
        return;
    }
    // A comet that carries an item goes at the next tap, wherever it falls.
    if (waitingCommet().isArmed() || !tapButton()) {
        launch();
    }
}

void LevelPlay::onTouchMoved() {
    if (Layout.DragCommet) {
        Commet.at(*Layout.DragCommet - 1)->position = TouchPos;
    }
}

/// Returns false if the touch is on no button.
bool LevelPlay::tapButton() {
    if (isHit(Bar.PauseBtn)) {
        press(Bar.PauseBtn, [this] { Open_Pause(); });
    } else if (isHit(Bar.ShadowBtn)) {
        useItem(Shields, &LevelPlay::useShield);
    } else if (isHit(Bar.SkipLevelBtn)) {
        useItem(LevelSkips, &LevelPlay::skipLevel);
    } else if (isHit(Bar.SkipCommetBtn)) {
        useItem(CommetSkips, &LevelPlay::skipCommet);
    } else if (isHit(Bar.GhostBtn)) {
        useItem(Ghosts, &LevelPlay::useGhost);
    } else {
        return false;
    }
    return true;
}

void LevelPlay::launch() {
    // A comet put back by a shield may be launched while the countdown runs.
    const bool bodiesStayOff = Layout.BodiesOffInCountdown && CountDown < CountDownStart;
    if (Layout.BodiesDisabledUntilLaunch && !bodiesStayOff) {
        waitingCommet().body->enabled = true;
    }
    waitingCommet().launch();
    audio().playEffect("move.mp3");
    Dots.showLaunched(CommetIndex);
    passToNextCommet();
}

void LevelPlay::passToNextCommet() {
    ++CommetIndex;
    scheduleOnce(&LevelPlay::CommetPosition, 0);
}

/// The comet that waited goes after the one put back, and so no longer wears the waiting marks.
void LevelPlay::passBackToLastCommet() {
    if (CommetIndex > 0 && CommetIndex < Layout.CommetCount) {
        waitingCommet().unmark();
    }
    CommetIndex = std::max(CommetIndex - 1, 0);
    IsFinished = false;
}

/// Spends one `item` on `effect`; without one, offers the shop's items or, to a poor player, its coins.
void LevelPlay::useItem(const ProfileNumber& item, void (LevelPlay::*effect)(ProfileChange&)) {
    constexpr int CoinsForTheItemTab = 101;
    if (item.value <= 0) {
        WhichSelected = TotalCoin < CoinsForTheItemTab ? CoinsTab : ItemsTab;
        pushShop();
        return;
    }
    ProfileChange spending;
    (this->*effect)(spending.add(item, -1));
    spending.save();
    Bar.InitHint();
}

void LevelPlay::useShield(ProfileChange& /*spending*/) {
    waitingCommet().shield();
}

void LevelPlay::useGhost(ProfileChange& /*spending*/) {
    waitingCommet().makeGhost();
    if (const std::optional<int> own = waitingCommet().Spec.LineIndex; own && Layout.GhostDimsLine) {
        line(*own).opacity = DimOpacity;
    }
}

void LevelPlay::skipCommet(ProfileChange& /*spending*/) {
    waitingCommet().park();
    passToNextCommet();
}

/// The win is booked with the spent item, so that no quit before the overlay can take one without the other.
void LevelPlay::skipLevel(ProfileChange& spending) {
    IsFirstWinBooked = isSelectedLevel >= LevelOpen;
    if (IsFirstWinBooked) {
        (void)spending.set(Progress, isSelectedLevel + 1);
    }
    decide(&LevelPlay::CallLevelComplete, WinDelay);
    if (Layout.LevelSkipAlsoLaunches) {
        launch();
    }
}

} // namespace game

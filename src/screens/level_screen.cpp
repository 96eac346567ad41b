/*
 * Builds a scrolling grid of level buttons and leads from it to a level, the shop, the settings,
 * the prize wheel or the main menu. Taps arrive by two paths: a level button calls onButtonClick
 * through its own handler, while the fixed pictures are hit-tested in onTouchEnded. The chosen
 * level travels in isSelectedLevel, which is set before the loading screen opens.
 */
#include "screens/level_screen.h"

#include "app/navigation.h"
#include "app/profile.h"
#include "app/run_state.h"

#include <algorithm>

namespace game {

LevelScreen::LevelScreen() {
    StoreBtn.run(nowAndThen(5, 7, turns(rotateBy, 0.1f, {5, 0, -5, 0})));
    SpinWheel.run(nowAndThen(1, 3, rotateBy(0.5f, 720)));
    SettingBtn.run(nowAndThen(3, 5, rotateBy(0.5f, 360)));
    WatchBtn.run(wobble());
    buildTomorrowMessage();
    buildGrid();
    applyTallLayout(*this);
}

void LevelScreen::buildTomorrowMessage() {
    Tomorrow.visible = false;
    TomorrowLbl.shrinkToFit(700);
    TomorrowBg.scale.y *= BackgroundStretch;
    TomorrowBg.opacity = DimOpacity;
}

void LevelScreen::buildGrid() {
    constexpr int Columns = 3;
    // 90 levels fill 30 rows of three; the list is made 32 rows high, which leaves some room at
    // its ends.
    constexpr int RowCount = LevelCount / Columns + 2;
    constexpr Vec2 Gap{60, 10};
    constexpr float FirstRowFromTop = 100;

    // Comes before the buttons are built, as each takes its look from LevelOpen once and is not
    // refreshed here later.
    Progress.reload();
    for (int index = 0; index < LevelCount; ++index) {
        Button& button = addLevelButton(index + 1);
        const Vec2 pitch = button.size + Gap;
        // The height of the list depends on a button's size, known only once the first one exists.
        // It must be set before `first` is measured from the top of the content.
        if (index == 0) {
            Scroll.setContentSize({820, RowCount * pitch.y});
        }
        const Vec2 first{button.size.x / 2, Scroll.content().size.y - FirstRowFromTop};
        button.position = gridPlace(index, Columns, first, pitch);
        // The buttons pop up one after the other.
        button.scale = {0, 0};
        // The first button waits 0.1 s and the 90th 0.1 + 0.05 * 89 = 4.55 s, each at zero scale
        // until then.
        button.run(sequence(delay(0.1f + 0.05f * static_cast<float>(index)), scaleTo(0.1f, {1, 1})));
    }
}

// A locked level gets the same tag, handler and parts as an open one; only the pictures and the
// visible flags differ, and onButtonClick turns its tap away.
Button& LevelScreen::addLevelButton(int level) {
    const bool isOpen = level <= LevelOpen;
    auto& LevelBtn =
        Scroll.content().add<Button>(isOpen ? numbered("LS_Level_", level) : "LS_LockButton.png");
    LevelBtn.tag = level;
    LevelBtn.onClick = [this, &LevelBtn] { onButtonClick(LevelBtn); };
    auto& RightSign = LevelBtn.add<Sprite>("LS_RightSign.png", LevelBtn.size / 2);
    // With LevelOpen at 5, levels 1 to 4 carry the sign, level 5 is open without it, and level 6
    // onwards shows the lock.
    RightSign.visible = level < LevelOpen;
    auto& LevelNumLbl =
        LevelBtn.add<Label>(std::to_string(level), bold(PlainFont, 40), LevelBtn.size - Vec2{135, 170});
    LevelNumLbl.visible = isOpen;
    // Two digits would reach the tile's rim.
    constexpr float RimMargin = 12;
    // Keeps the label's centre half its width plus the margin from the left edge: a label 60 wide
    // never sits left of x = 42.
    LevelNumLbl.position.x = std::max(LevelNumLbl.position.x, RimMargin + LevelNumLbl.size.x / 2);
    return LevelBtn;
}

void LevelScreen::onTouchEnded() {
    constexpr float InputBackAfter = 0.8f;
    if (isHit(SettingBtn)) {
        tapToLeave(SettingBtn, [this] { Open_Settings(); });
        // The settings are pushed over this screen, which is shown again afterwards, so its input
        // has to be given back.
        scheduleOnce(&LevelScreen::Touch_Enable, InputBackAfter);
    } else if (isHit(StoreBtn)) {
        tapShopButton(StoreBtn);
    } else if (isHit(BackBtn)) {
        tapToLeave(BackBtn, [this] { Back_To_Main(); });
    } else if (isHit(SpinBtn)) {
        tapSpinButton();
    } else if (isHit(Counter.CoinPlusBtn)) {
        // Set before the shop opens. The plain shop button leaves WhichSelected as it stands.
        WhichSelected = CoinsTab;
        tapShopButton(Counter.CoinPlusBtn);
    } else if (isHit(WatchBtn)) {
        Tap_Sound();
        press(WatchBtn, [this] { Video.Replace_Video(); });
    }
}

void LevelScreen::tapShopButton(Node& button) {
    isLS = true;
    Tap_Sound();
    pressToLeave(button, [this] { Open_Shop(); });
}

// A second spin on the same day stays on this screen and shows the message, so that branch uses a
// plain press and not one that leaves.
void LevelScreen::tapSpinButton() {
    if (hasSpunToday()) {
        Tap_Sound();
        press(SpinBtn, [this] { Show_Tomorrow(); });
    } else {
        tapToLeave(SpinBtn, [this] { Open_Spin(); });
    }
}

void LevelScreen::onButtonClick(Button& button) {
    isSelectedLevel = clickedNumber(button);
    // A locked level ends here with its own sound, without a press or a change of scene.
    if (isSelectedLevel > LevelOpen) {
        audio().playEffect("lock.mp3");
        return;
    }
    Tap_Sound();
    pressToLeave(button, [this] { ReplaceScreen(); });
}

void LevelScreen::onBackKey() {
    openMainMenu(Transition::Cut);
}

// The level itself is opened by the loading screen, which reads isSelectedLevel when its time is
// up.
void LevelScreen::ReplaceScreen() {
    openLoadingScreen();
}

void LevelScreen::Open_Settings() {
    pushSettings();
}

void LevelScreen::Open_Shop() {
    openShop(Transition::Fade);
}

void LevelScreen::Open_Spin() {
    openPrizeWheel();
}

void LevelScreen::Back_To_Main() {
    openMainMenu(Transition::Fade);
}

void LevelScreen::Show_Tomorrow() {
    Tomorrow.visible = true;
    Tomorrow.run(sequence(delay(2), hide()));
}

} // namespace game

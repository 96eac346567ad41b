// The level grid: the 90 levels in a scrolling list, under the ways to settings, shop and prize wheel.
#pragma once

#include "app/coin_counter.h"
#include "app/screen.h"
#include "app/video_wait.h"

namespace game {

// The pictures are added by the member initialisers, in the order of declaration and before the
// constructor's body runs. Tomorrow therefore has to stand ahead of its backdrop and its label,
// which are added to it.
class LevelScreen : public Screen {
public:
    static ScenePtr createScene() { return sceneOf(std::make_unique<LevelScreen>()); }
    LevelScreen();

private:
    void buildTomorrowMessage();
    void buildGrid();
    // `level` counts from 1. The button is left without a position, which buildGrid sets.
    Button& addLevelButton(int level);

    void onTouchEnded() override;
    void onBackKey() override;
    void onButtonClick(Button& button);
    void tapShopButton(Node& button);
    void tapSpinButton();

    void ReplaceScreen();
    void Open_Settings();
    void Open_Shop();
    void Open_Spin();
    void Back_To_Main();
    void Show_Tomorrow();

    Sprite& Bg = addBackground(*this, "LS_BG.png");
    Sprite& BackBtn = add<Sprite>("SS_Back.png", Vec2{60, 1100});
    Sprite& SettingBtn = add<Sprite>("LS_Setting.png", Vec2{275, 1100});
    Sprite& StoreBtn = add<Sprite>("LS_StoreByn.png", Vec2{390, 1100});
    // Only the wheel turns; the still part over it, SpinBtn, is the one that is tested for taps
    // and plays the press.
    Sprite& SpinWheel = add<Sprite>("LS_SpinBtn1.png", Vec2{496, 1100});
    Sprite& SpinBtn = add<Sprite>("LS_SpinBtnUppart.png", Vec2{494, 1118});
    CoinCounter& Counter = add<CoinCounter>();
    ScrollView& Scroll = add<ScrollView>(Vec2{90, 210}, Vec2{768, 750});
    Sprite& WatchBtn = add<Sprite>("LS_WatchVideo.png", Vec2{110, 100});
    VideoWait& Video = add<VideoWait>("Loading_BG_2.png", grantVideoCoins);
    // Parent of the backdrop and the label, so that one visible flag shows or hides both.
    Node& Tomorrow = add<Node>();
    Sprite& TomorrowBg = addBackground(Tomorrow, "Black_BG.png");
    Label& TomorrowLbl = Tomorrow.add<Label>("Come back tomorrow!", regular(DisplayFont, 70), WindowCentre);
};

} // namespace game

// The pause overlay: resume, replay or go home. It only keeps taps from the level, which runs on beneath.
#pragma once

#include "app/screen.h"
#include "app/sliding_popup.h"

namespace game {

// The members are built in the order they are declared, so PopupLayer has to stand ahead of all
// that is added to it, and ButtonMenu ahead of its four items.
class Pause_Screen : public Screen {
public:
    Pause_Screen();

private:
    void Resume_Action();
    void CloseAction();
    // Takes the tapped item, as resume and close differ only in which button plays the press.
    void closeBy(Button& item);
    void Pause_SlideOut();
    // The last step of closing, called back when the slide-out is done.
    void Remove_Self();
    void Restart_Action();
    void Restart_Screen();
    void MainMenu_Action();
    void MainMenu_Screen();

    SlidingPopup& PopupLayer = SlidingPopup::addTo(*this);
    Menu& DimMenu = addDim(PopupLayer, "PS_BG.png", DimOpacity, 1.2f);
    Sprite& PopupBg = PopupLayer.add<Sprite>("PS_Popup.png", Vec2{386, 266});
    Menu& ButtonMenu = PopupLayer.add<Menu>();
    Button& ResumeItem = ButtonMenu.addItem("PS_Resume.png", {393, 276}, [this] { Resume_Action(); });
    Button& ReplayItem = ButtonMenu.addItem("PS_Replay.png", {613, 250}, [this] { Restart_Action(); });
    Button& HomeItem = ButtonMenu.addItem("PS_Home.png", {172, 250}, [this] { MainMenu_Action(); });
    Button& CloseItem = ButtonMenu.addItem("PS_Close.png", {691, 375}, [this] { CloseAction(); });
};

} // namespace game

// What the win and the fail overlay share: the ad cadence, the back key, and the ways to leave.
#pragma once

#include "app/screen.h"

namespace game {

/// Opens the level after `isSelectedLevel`, or the level grid after the last.
void openNextLevel();

/// Lies in the level's squeezed layer, and halts nothing beneath it.
class ResultOverlay : public Screen {
protected:
    /// Titles and buttons wait this long, out of sight, before they slide in.
    static constexpr float SlideWait = 0.5f;
    static constexpr float BelowTheWindow = -250;
    static constexpr float AboveTheWindow = 1500;
    static constexpr float ButtonRowY = 150;
    /// The global z order of all but the background: over the level's lines and comets.
    static constexpr float FrontZ = 5;

    /// Counts the outcome, and shows the interstitial if it is its turn.
    explicit ResultOverlay(std::string_view background);

    static bool isInterstitialTurn();
    Sprite& addInFront(std::string_view picture, Vec2 at);
    /// Slides `node` straight up or down to `y`.
    static void slideIn(Node& node, float seconds, float y);

    void ReplaceScreen();
    void Home_Screen();

private:
    void ShowFullAds();
    void onBackKey() override;
};

} // namespace game

// The overlay of a won level. A first win unlocks the next level and offers coins, single or doubled.
#pragma once

#include "app/video_wait.h"
#include "results/result_overlay.h"

namespace game {

class LevelComplete : public ResultOverlay {
public:
    /// A first win offers coins; a replay only the ways on.
    explicit LevelComplete(bool isFirstWin);

private:
    void buildOffer();
    void bookFirstWin();
    void showWaysOn();

    void onTouchEnded() override;
    void tapOffer();
    void takeCoins();
    void watchVideo();
    void grantDoubledCoins();

    Sprite& HomeBtn = addInFront("LCS_Home.png", {225, BelowTheWindow});
    Sprite& NextBtn = addInFront("LCS_Next.png", {580, BelowTheWindow});
    Sprite& RestartBtn = addInFront("LCS_Restart.png", {410, BelowTheWindow});
    Sprite& WatchBtn = addInFront("LCS_WatchVideo.png", {254, BelowTheWindow});
    Sprite& CoinBtn = addInFront("LCS_Coin.png", {514, BelowTheWindow});
    Sprite& WonPic = addInFront("LCS_Won.png", {395, AboveTheWindow});
    VideoWait& Video = add<VideoWait>("Loading_BG_2.png", [this] { grantDoubledCoins(); });

    bool isOfferOpen_ = false; ///< This win's coins have yet to be taken, in either form.
};

} // namespace game

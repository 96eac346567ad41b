/*
 * Polls the run state's flags on every tick while a wait is on: a raised flag ends it and grants
 * the reward, while the time-out ends it without one.
 */
#include "app/video_wait.h"

#include "app/layout.h"
#include "app/obj_class.h"
#include "app/profile.h"
#include "app/run_state.h"

namespace game {

void grantVideoCoins() {
    constexpr int VideoCoins = 200;
    ProfileChange().add(Coins, VideoCoins).save();
}

VideoWait::VideoWait(std::string_view dimPicture, std::function<void()> grant)
    : grant_(std::move(grant)), LoadingMenu(addDim(*this, dimPicture, DimOpacity)),
      LoadingSpinner(add<Sprite>("LF_loading.png", WindowCentre)) {
    visible = false;
    LoadingSpinner.run(repeatForever(rotateBy(2, 720)));
}

void VideoWait::Replace_Video() {
    constexpr float TimeOut = 10;
    if (visible) {
        return;
    }
    // A mark left by an earlier video must not pay for this wait.
    isVideoRunning = false;
    ObjClass::rewardAd();
    visible = true;
    scheduleEveryTick(&VideoWait::update);
    scheduleOnce(&VideoWait::Video_NotAvailable, TimeOut);
}

void VideoWait::update() {
    if (isVideoRunning || isVideoFlag == 1) {
        // Ending the wait first lowers both flags and stops the ticks, so one reward is granted
        // once.
        Video_NotAvailable();
        grant_();
    }
}

/// Ends the wait. Its pending time-out is harmless: the next wait replaces it.
void VideoWait::Video_NotAvailable() {
    visible = false;
    unschedule(&VideoWait::update);
    isVideoFlag = 0;
    isVideoRunning = false;
}

} // namespace game

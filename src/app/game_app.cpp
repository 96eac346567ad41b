/*
 * Brings the game up in `launch` and passes the host's background and foreground events to the
 * director as a stop and a start of the animation.
 */
#include "app/game_app.h"

#include "app/navigation.h"
#include "app/profile.h"
#include "app/run_state.h"
#include "engine/engine.h"

namespace game {

using namespace engine;

GameApp::GameApp(const plugins::Plugins& plugins) : plugins_(plugins), bridge_(plugins) {
    resetRunState();
}

void GameApp::launch() {
    // Must come first: `startPlugins` reads `isAdPurchased`, which is filled here from the store.
    loadProfile();
    startPlugins();

    // `applyTallLayout` squeezes layers only while this is set, so it has to precede the first
    // screen.
    isIphon5 = true;
    Scale_XY = 0.8f;
    director().setDesignSize(DesignSize, View.shape);
    saveNotice_.emplace();

    audio().playMusic("BGMusic2.mp3");
    audio().setMusicVolume(1);
    audio().setEffectsVolume(1);

    runSplash();
}

void GameApp::startPlugins() const {
    // With ads removed, the ad plug-in is not even initialised; purchases and push start
    // regardless.
    if (!isAdPurchased) {
        plugins_.ads.init();
        plugins_.ads.cache(plugins::BannerPlacement);
        plugins_.ads.cache(plugins::InterstitialPlacement);
        plugins_.ads.cache(plugins::RewardedPlacement);
    }
    plugins_.purchases.init();

    plugins_.push.init();
    plugins_.push.setSubscribed(true);
    plugins_.push.requestDeviceIds();
    plugins_.push.setInAppAlerts(true);
}

void GameApp::enterBackground() {
    director().stopAnimation();
}

void GameApp::enterForeground() {
    director().startAnimation();
}

} // namespace game

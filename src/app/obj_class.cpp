/*
 * Connects the game's static calls to the plug-ins and turns plug-in callbacks into profile
 * changes. `ShowBannerAds` registers the live object as listener; a loaded banner then shows
 * itself through `onAdLoaded`, while the other placements wait for a call. Purchases arrive in
 * `onPurchased`, which writes them to the profile and saves at once.
 */
#include "app/obj_class.h"

#include "app/profile.h"
#include "app/run_state.h"
#include "engine/engine.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Set by the constructor and cleared by the destructor. Static operations dereference it without a
// test, so they need a living `ObjClass`.
ObjClass* bridge = nullptr;

struct Pack {
    std::string_view product;
    int coins = 0;
    int items = 0; ///< Of each kind but the level skip.
};

constexpr std::array Packs{
    Pack{.product = "coin_package", .coins = 3000},
    Pack{.product = "coin_package2", .coins = 8000},
    Pack{.product = "coin_package3", .coins = 15000},
    Pack{.product = "coin_package4", .coins = 24000},
    Pack{.product = "hot1", .items = 5},
    Pack{.product = "hot2", .items = 12},
};

} // namespace

ObjClass::ObjClass(const plugins::Plugins& plugins) : plugins_(plugins) {
    bridge = this;
}

ObjClass::~ObjClass() {
    bridge = nullptr;
}

void ObjClass::ShowBannerAds() {
    purchases().setDebug(false);
    // Registered before the refresh, so that whatever the refresh reports finds its listener.
    purchases().setListener(*bridge);
    purchases().refresh();
    if (isAdPurchased) {
        hideAd();
    } else {
        bridge->plugins_.ads.setListener(*bridge);
    }
}

void ObjClass::showUnlessRemoved(std::string_view placement) {
    // Read at each call, so a purchase of ad removal takes effect at once.
    if (!isAdPurchased) {
        bridge->plugins_.ads.show(placement);
    }
}

void ObjClass::ShowFullScreenAd() {
    showUnlessRemoved(plugins::InterstitialPlacement);
}

void ObjClass::rewardAd() {
    showUnlessRemoved(plugins::RewardedPlacement);
}

void ObjClass::showAd() {
    showUnlessRemoved(plugins::BannerPlacement);
}

void ObjClass::hideAd() {
    bridge->plugins_.ads.hide(plugins::BannerPlacement);
}

void ObjClass::MoreGameLink(std::string_view url) {
    engine::system().openUrl(url);
}

plugins::Purchases& ObjClass::purchases() {
    return bridge->plugins_.purchases;
}

void ObjClass::onReward(std::string_view /*placement*/, std::string_view /*currency*/, double /*amount*/) {
    plugins_.ads.cache(plugins::RewardedPlacement);
    // Only leaves a note in the run state; no coins or items are credited here.
    isVideoFlag = 1;
    isVideoRunning = true;
}

void ObjClass::onAdLoaded(std::string_view placement) {
    if (placement == plugins::BannerPlacement) {
        showAd();
    }
}

void ObjClass::onAdWillDismiss(std::string_view /*placement*/) {
    plugins_.ads.cache(plugins::RewardedPlacement);
}

void ObjClass::onAdDismissed(std::string_view /*placement*/) {
    plugins_.ads.cache(plugins::RewardedPlacement);
}

void ObjClass::onPurchased(std::string_view product) {
    if (product == RemoveAdsProduct) {
        ProfileChange().removeAds().save();
        // The flag set above stops later ads, but a banner already on screen has to be hidden
        // explicitly.
        hideAd();
    } else if (const auto* pack = std::ranges::find(Packs, product, &Pack::product); pack != Packs.end()) {
        // One path serves both sorts of pack because the unused amounts are 0: "coin_package2"
        // adds 8000 coins and no items, "hot1" adds no coins and 5 of each item. An unknown
        // product changes nothing.
        ProfileChange()
            .add(Coins, pack->coins)
            .add(CommetSkips, pack->items)
            .add(Ghosts, pack->items)
            .add(Shields, pack->items)
            .save();
    }
}

void ObjClass::onRestored(std::string_view product) {
    // Packs are left out, since each restore would otherwise credit them again.
    if (product == RemoveAdsProduct) {
        onPurchased(product);
    }
}

} // namespace game

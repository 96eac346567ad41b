// What the game asks of the ad, purchase and push services, and what they report back.
//
// Reports arrive on the main loop, never from within the call that caused them.
#pragma once

#include <span>
#include <string_view>

namespace plugins {

inline constexpr std::string_view BannerPlacement = "home";
inline constexpr std::string_view InterstitialPlacement = "gameover";
inline constexpr std::string_view RewardedPlacement = "rewarded";

class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onAdLoaded(std::string_view /*placement*/) {}
    virtual void onAdFailedToLoad(std::string_view /*placement*/, std::string_view /*error*/) {}
    virtual void onReward(std::string_view /*placement*/, std::string_view /*currency*/, double /*amount*/) {}
    virtual void onAdWillDismiss(std::string_view /*placement*/) {}
    virtual void onAdDismissed(std::string_view /*placement*/) {}
    virtual void onAdLeavingApplication() {}
};

class Ads {
public:
    virtual ~Ads() = default;

    virtual void init() = 0;
    virtual void setListener(AdListener& listener) = 0;
    virtual void cache(std::string_view placement) = 0;
    virtual void show(std::string_view placement) = 0;
    virtual void hide(std::string_view placement) = 0;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onPurchasesInitialised(bool /*success*/) {}
    virtual void onPurchased(std::string_view /*product*/) {}
    virtual void onPurchaseFailed(std::string_view /*product*/, std::string_view /*message*/) {}
    virtual void onPurchaseCancelled(std::string_view /*product*/) {}
    virtual void onRestored(std::string_view /*product*/) {}
    virtual void onRestoreFinished(bool /*success*/, std::string_view /*message*/) {}
    virtual void onCatalogue(std::span<const std::string_view> /*products*/) {}
    virtual void onCatalogueFailed(std::string_view /*message*/) {}
};

class Purchases {
public:
    virtual ~Purchases() = default;

    virtual void init() = 0;
    virtual void setDebug(bool on) = 0;
    virtual void setListener(PurchaseListener& listener) = 0;
    virtual void refresh() = 0;
    virtual void purchase(std::string_view product) = 0;
    virtual void restore() = 0;
};

/// The game only signs up; it listens to nothing that this service reports.
class Push {
public:
    virtual ~Push() = default;

    virtual void init() = 0;
    virtual void setSubscribed(bool subscribed) = 0;
    virtual void requestDeviceIds() = 0;
    virtual void setInAppAlerts(bool on) = 0;
};

struct Plugins {
    Ads& ads;
    Purchases& purchases;
    Push& push;
};

} // namespace plugins

// The game's one bridge to the plug-ins: it shows ads, credits purchases and notes earned rewards.
#pragma once

#include "plugins/plugins.h"

#include <string_view>

namespace game {

inline constexpr std::string_view RemoveAdsProduct = "remove_ads";

/// One object serves the whole run; the static operations act through it.
class ObjClass final : public plugins::AdListener, public plugins::PurchaseListener {
public:
    explicit ObjClass(const plugins::Plugins& plugins);
    ~ObjClass() override;
    ObjClass(const ObjClass&) = delete;
    ObjClass& operator=(const ObjClass&) = delete;

    /// Starts listening to the plug-ins. The banner follows as soon as it is reported loaded.
    static void ShowBannerAds();
    // These three show nothing once ads are removed.
    static void ShowFullScreenAd();
    static void rewardAd();
    static void showAd();
    static void hideAd();
    static void MoreGameLink(std::string_view url);
    /// Results come back to this listener, not to the caller.
    static plugins::Purchases& purchases();

    void onReward(std::string_view placement, std::string_view currency, double amount) override;
    void onAdLoaded(std::string_view placement) override;
    void onAdWillDismiss(std::string_view placement) override;
    void onAdDismissed(std::string_view placement) override;
    void onPurchased(std::string_view product) override;
    void onRestored(std::string_view product) override;

private:
    static void showUnlessRemoved(std::string_view placement);

    plugins::Plugins plugins_;
};

} // namespace game

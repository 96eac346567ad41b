/*
 * Stands in for an ad service with local pictures. Until init has run, cache and show do nothing.
 * After that, cache reports success at once, since there is nothing to fetch, and show either
 * reveals the banner or opens a card. A card's answer comes back through reportClosed, which sends
 * the listener its reward and dismissal by way of the mailbox.
 */
#include "plugins/offline_ads.h"

#include "engine/button.h"
#include "engine/color_box.h"
#include "plugins/card.h"

#include <string>

namespace plugins {
namespace {

using namespace engine;

// Takes a touch anywhere and closes when it ends, always as not completed.
class InterstitialCard final : public Card {
public:
    explicit InterstitialCard(OnClosed onClosed) : Card("Offline_Interstitial.png", std::move(onClosed)) {}

    TouchClaim touchBegan(Vec2 /*point*/) override { return TouchClaim::Swallow; }
    void touchEnded(Vec2 /*point*/) override { close(false); }
};

class VideoCard final : public Card {
public:
    explicit VideoCard(OnClosed onClosed) : Card("Offline_Video.png", std::move(onClosed)) {
        constexpr float Length = 3;
        constexpr Rect Groove{{60, 62}, {560, 78}};
        constexpr Color BarColor{94, 231, 255};
        constexpr Vec2 CloseInset{52, 52};

        face().add<Button>("Offline_Close.png", face().size - CloseInset, [this] { close(false); });
        auto& bar = face().add<ColorBox>(Groove, BarColor);
        bar.scale.x = 0;
        // The closing call stands behind the growth in the sequence, so only a bar that has filled
        // for 3 seconds counts as watched.
        bar.run(sequence(scaleTo(Length, {1, 1}), call([this] { close(true); })));
    }
};

} // namespace

void OfflineAds::cache(std::string_view placement) {
    if (initialised_) {
        // The name is copied, because the report runs later, when the caller's view may no longer
        // be valid.
        mailbox_.send([name = std::string(placement)](AdListener& listener) { listener.onAdLoaded(name); });
    }
}

void OfflineAds::show(std::string_view placement) {
    if (!initialised_) {
        return;
    }
    if (placement == BannerPlacement) {
        showBanner();
    } else if (placement == InterstitialPlacement) {
        Card::show(
            std::make_unique<InterstitialCard>([this](bool) { reportClosed(InterstitialPlacement, false); }));
    } else if (placement == RewardedPlacement) {
        Card::show(
            std::make_unique<VideoCard>([this](bool watched) { reportClosed(RewardedPlacement, watched); }));
    }
}

void OfflineAds::hide(std::string_view placement) {
    if (placement == BannerPlacement && banner_ != nullptr) {
        banner_->visible = false;
    }
}

// The banner is made at the first show and afterwards only hidden and shown again, so there is
// never a second one.
void OfflineAds::showBanner() {
    if (banner_ == nullptr) {
        banner_ = &director().overlay().add<Sprite>("Offline_Banner.png");
        banner_->anchor = {};
        banner_->scale = director().trueShapeScale();
    }
    banner_->visible = true;
}

// One report makes all the calls in a fixed order: a watched video gives onReward,
// onAdWillDismiss, onAdDismissed. The listener thus knows of the reward before it hears that the
// ad has gone.
void OfflineAds::reportClosed(std::string_view placement, bool rewarded) {
    mailbox_.send([name = std::string(placement), rewarded](AdListener& listener) {
        if (rewarded) {
            listener.onReward(name, "reward", 1);
        }
        listener.onAdWillDismiss(name);
        listener.onAdDismissed(name);
    });
}

} // namespace plugins

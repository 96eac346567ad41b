// The three offline services as one set. None touches the network, and no money moves.
#pragma once

#include "plugins/offline_ads.h"
#include "plugins/offline_purchases.h"
#include "plugins/offline_push.h"

namespace plugins {

/// To be made after the engine and destroyed before it.
class OfflinePlugins {
public:
    /// `receipts` keeps what was bought for good, apart from the player's profile.
    explicit OfflinePlugins(engine::SettingsStore& receipts) : purchases_(receipts) {}

    Plugins services() { return {ads_, purchases_, push_}; }

private:
    OfflineAds ads_;
    OfflinePurchases purchases_;
    OfflinePush push_;
};

} // namespace plugins

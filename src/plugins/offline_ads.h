// Ads without a network: a banner and two cards of our own, each labelled as a placeholder.
#pragma once

#include "plugins/mailbox.h"
#include "plugins/plugins.h"

namespace plugins {

class OfflineAds final : public Ads {
public:
    void init() override { initialised_ = true; }
    void setListener(AdListener& listener) override { mailbox_.setListener(listener); }
    void cache(std::string_view placement) override;
    void show(std::string_view placement) override;
    void hide(std::string_view placement) override;

private:
    void showBanner();
    void reportClosed(std::string_view placement, bool rewarded);

    Mailbox<AdListener> mailbox_;
    bool initialised_ = false;
    engine::Node* banner_ = nullptr;
};

} // namespace plugins

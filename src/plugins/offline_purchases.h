// A store without money: a dialog names the product, and the player buys or cancels.
#pragma once

#include "plugins/mailbox.h"
#include "plugins/plugins.h"

namespace plugins {

struct OfflineProduct {
    std::string_view name;
    std::string_view title;
    bool permanent = false; ///< Gets a receipt, and so can be restored.
};

class OfflinePurchases final : public Purchases {
public:
    explicit OfflinePurchases(engine::SettingsStore& receipts) : receipts_(receipts) {}

    void init() override;
    void setDebug(bool on) override { debug_ = on; }
    void setListener(PurchaseListener& listener) override { mailbox_.setListener(listener); }
    void refresh() override;
    void purchase(std::string_view product) override;
    void restore() override;

private:
    void conclude(const OfflineProduct& product, bool bought);

    engine::SettingsStore& receipts_;
    Mailbox<PurchaseListener> mailbox_;
    bool debug_ = true;
};

} // namespace plugins

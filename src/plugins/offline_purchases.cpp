/*
 * Sells from a fixed table. A purchase looks up its product and opens a card, whose answer goes to
 * conclude; that stores a receipt for a permanent product and reports the result. restore reads
 * those receipts back. Nothing is granted here: the listener hears a product's name and has to act
 * on it.
 */
#include "plugins/offline_purchases.h"

#include "engine/button.h"
#include "engine/label.h"
#include "plugins/card.h"

#include <algorithm>
#include <array>
#include <string>

namespace plugins {
namespace {

using namespace engine;

// Reports keep references into this table until they are delivered, so it has to outlive them, as
// a constant at namespace scope does. The names are also the receipts' keys; a renamed permanent
// product would no longer find its old receipt.
constexpr std::array Catalogue{
    OfflineProduct{"coin_package", "3000 coins"},
    OfflineProduct{"coin_package2", "8000 coins"},
    OfflineProduct{"coin_package3", "15000 coins"},
    OfflineProduct{"coin_package4", "24000 coins"},
    OfflineProduct{"hot1", "5 shields, 5 skips, 5 ghosts"},
    OfflineProduct{"hot2", "12 shields, 12 skips, 12 ghosts"},
    OfflineProduct{.name = "remove_ads", .title = "Remove ads", .permanent = true},
};

class PurchaseCard final : public Card {
public:
    PurchaseCard(std::string_view title, OnClosed onClosed)
        : Card("Offline_Purchase.png", std::move(onClosed)) {
        constexpr float TitleMargin = 64;
        const float middle = face().size.x / 2;
        face()
            .add<Label>(std::string(title), TextStyle{.font = "arial.ttf", .size = 40}, Vec2{middle, 275})
            .shrinkToFit(face().size.x - 2 * TitleMargin);
        face().add<Button>("Offline_Cancel.png", Vec2{middle - 140, 80}, [this] { close(false); });
        face().add<Button>("Offline_Buy.png", Vec2{middle + 140, 80}, [this] { close(true); });
    }
};

} // namespace

void OfflinePurchases::init() {
    mailbox_.send([](PurchaseListener& listener) { listener.onPurchasesInitialised(true); });
}

void OfflinePurchases::refresh() {
    mailbox_.send([](PurchaseListener& listener) {
        std::array<std::string_view, Catalogue.size()> names;
        std::ranges::transform(Catalogue, names.begin(), &OfflineProduct::name);
        // The array ends with this report, so a listener must copy the names out of the span. The
        // text they point to lasts.
        listener.onCatalogue(names);
    });
}

void OfflinePurchases::purchase(std::string_view product) {
    if (debug_) {
        engine::system().log("purchases: asked for " + std::string(product));
    }
    const auto* found = std::ranges::find(Catalogue, product, &OfflineProduct::name);
    // An unknown name opens no card and is reported as a failure.
    if (found == Catalogue.end()) {
        mailbox_.send([name = std::string(product)](PurchaseListener& listener) {
            listener.onPurchaseFailed(name, "no such product");
        });
        return;
    }
    Card::show(std::make_unique<PurchaseCard>(found->title,
                                              [this, found](bool bought) { conclude(*found, bought); }));
}

void OfflinePurchases::conclude(const OfflineProduct& product, bool bought) {
    if (!bought) {
        mailbox_.send([&product](PurchaseListener& listener) { listener.onPurchaseCancelled(product.name); });
        return;
    }
    if (product.permanent) {
        // The receipt is stored and flushed before the purchase is reported, so restore can
        // already find it when the listener acts.
        receipts_.setBoolean(product.name, true);
        receipts_.flush();
    }
    mailbox_.send([&product](PurchaseListener& listener) { listener.onPurchased(product.name); });
}

// Receipts are read on delivery, not at the call. The finishing report follows even when no
// product was restored.
void OfflinePurchases::restore() {
    mailbox_.send([this](PurchaseListener& listener) {
        for (const OfflineProduct& product : Catalogue) {
            if (receipts_.boolean(product.name)) {
                listener.onRestored(product.name);
            }
        }
        listener.onRestoreFinished(true, "");
    });
}

} // namespace plugins

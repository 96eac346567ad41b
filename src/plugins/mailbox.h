// Carries a plug-in's reports to its listener on the main loop, and keeps them while there is no listener.
#pragma once

#include "engine/engine.h"

#include <functional>
#include <utility>
#include <vector>

namespace plugins {

template <class Listener>
class Mailbox {
public:
    using Report = std::function<void(Listener&)>;

    void setListener(Listener& listener) {
        listener_ = &listener;
        deliverSoon();
    }

    void send(Report report) {
        waiting_.push_back(std::move(report));
        deliverSoon();
    }

private:
    void deliverSoon() {
        if (listener_ == nullptr) {
            return;
        }
        engine::director().post([this] {
            for (const Report& report : std::exchange(waiting_, {})) {
                report(*listener_);
            }
        });
    }

    Listener* listener_ = nullptr;
    std::vector<Report> waiting_;
};

} // namespace plugins

// Push notifications without a network: takes the calls and logs them.
#pragma once

#include "engine/engine.h"
#include "plugins/plugins.h"

#include <string>

namespace plugins {

class OfflinePush final : public Push {
public:
    void init() override { log("initialised"); }
    void setSubscribed(bool subscribed) override { log(subscribed ? "subscribed" : "unsubscribed"); }
    void requestDeviceIds() override { log("device ids requested"); }
    void setInAppAlerts(bool on) override { log(on ? "in-app alerts on" : "in-app alerts off"); }

private:
    static void log(const std::string& what) { engine::system().log("push: " + what); }
};

} // namespace plugins

// What the game asks of its plug-ins and how it takes their reports: all that a real service would meet.
#include "app/game_app.h"
#include "app/navigation.h"
#include "support/player.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

// Puts recorders in the place of the ad and purchase services, so that the calls the game makes
// can be compared as text, in order. RecordedGame starts the real app on these recorders and runs
// it to its first main menu. Tests then either read the recorded calls or play the service
// themselves, taking the registered listener and sending it reports.
struct RecordedAds final : plugins::Ads {
    void init() override { calls.emplace_back("init"); }
    void setListener(plugins::AdListener& listener) override { listeners.insert(&listener); }
    void cache(std::string_view placement) override { calls.push_back("cache " + std::string(placement)); }
    void show(std::string_view placement) override { calls.push_back("show " + std::string(placement)); }
    void hide(std::string_view placement) override { calls.push_back("hide " + std::string(placement)); }

    Calls calls;
    // A set of addresses: the same listener registered again adds nothing, so its size counts
    // distinct listeners, not registrations.
    std::set<plugins::AdListener*> listeners;
};

struct RecordedPurchases final : plugins::Purchases {
    void init() override { calls.emplace_back("init"); }
    void setDebug(bool on) override { calls.emplace_back(on ? "debug on" : "debug off"); }
    void setListener(plugins::PurchaseListener& listener) override { listeners.insert(&listener); }
    void refresh() override { calls.emplace_back("refresh"); }
    void purchase(std::string_view product) override { calls.push_back("buy " + std::string(product)); }
    void restore() override { calls.emplace_back("restore"); }

    Calls calls;
    std::set<plugins::PurchaseListener*> listeners;
};

/// The game at its first main menu.
struct RecordedGame : headless::HeadlessEngine {
    // The app launches only here, after all members exist, so calls made during the start reach
    // recorders that are ready for them.
    explicit RecordedGame(std::string profileText = {}) : HeadlessEngine(std::move(profileText)) {
        app.launch();
        wait(2);
    }

    RecordedAds ads;
    RecordedPurchases purchases;
    plugins::OfflinePush push;
    // Declared last because it is given the three services above: members are built in order of
    // declaration and destroyed in reverse, so the services outlive the app.
    game::GameApp app{{ads, purchases, push}};
};

TEST(PluginCalls, AStartSetsUpAllThreeServices) {
    const RecordedGame run;
    EXPECT_THAT(run.ads.calls, ElementsAre("init", "cache home", "cache gameover", "cache rewarded"));
    EXPECT_THAT(run.purchases.calls, ElementsAre("init", "debug off", "refresh"));
    // The push service is the offline one and has no recorder; what was asked of it is read from
    // the system log.
    EXPECT_THAT(run.system.logged, ElementsAre("push: initialised", "push: subscribed",
                                               "push: device ids requested", "push: in-app alerts on"));
}

TEST(PluginCalls, WithAdsRemovedTheAdServiceIsNeitherStartedNorListenedTo) {
    const RecordedGame run(support::profileWith({{"isAdPurchased", 1}}));
    // Hiding the banner placement is the one request left, with no init before it. Purchases still
    // get their listener, since packs can be bought without ads.
    EXPECT_THAT(run.ads.calls, ElementsAre("hide home"));
    EXPECT_THAT(run.ads.listeners, IsEmpty());
    EXPECT_EQ(run.purchases.listeners.size(), 1);
}

TEST(PluginCalls, OneListenerServesEveryMainMenu) {
    RecordedGame run;
    // Opens a second main menu in the same run. It refreshes the purchases again, which gives two
    // refreshes, but must not bring a listener of its own.
    game::openMainMenu(game::Transition::Cut);
    run.tick();

    EXPECT_THAT(run.purchases.calls, testing::Contains("refresh").Times(2));
    EXPECT_EQ(run.ads.listeners.size(), 1);
    EXPECT_EQ(run.purchases.listeners.size(), 1);
}

TEST(PluginCalls, OnlyTheBannerIsShownOnLoadingAndAVideoIsKeptReady) {
    RecordedGame run;
    ASSERT_FALSE(run.ads.listeners.empty());
    // The first star reads the set's iterator, the second follows the stored pointer to the
    // listener.
    plugins::AdListener& listener = **run.ads.listeners.begin();
    // Drops the calls made at the start, which already include a request for a rewarded video.
    run.ads.calls.clear();

    listener.onAdLoaded("gameover");
    listener.onAdLoaded("home");
    listener.onReward("rewarded", "anything", 0);
    listener.onAdWillDismiss("gameover");
    listener.onAdDismissed("gameover");
    // Order counts here: the loaded gameover ad leaves no call ahead of the banner's, and the
    // reports together lead to three requests for a new video.
    EXPECT_THAT(run.ads.calls,
                ElementsAre("show home", "cache rewarded", "cache rewarded", "cache rewarded"));
}

TEST(PluginCalls, RestoredPacksAndUnknownProductsCreditNothing) {
    const RecordedGame run;
    ASSERT_FALSE(run.purchases.listeners.empty());
    // The run is const, yet the listener can still be called because the set holds pointers to
    // listeners that are not.
    plugins::PurchaseListener& listener = **run.purchases.listeners.begin();
    const std::string profile = run.profileFile.text;

    listener.onRestored("coin_package");
    listener.onRestored("hot1");
    listener.onPurchased("coin_package5");
    // The whole text of the profile is compared, so any credit written to it would show, whatever
    // its key.
    EXPECT_EQ(run.profileFile.text, profile);
}

} // namespace

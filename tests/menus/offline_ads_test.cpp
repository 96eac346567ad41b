// The placeholder banner, and how the full-screen cards treat the game beneath them.
#include "app/obj_class.h"
#include "screens/main_screen.h"
#include "support/player.h"

namespace {

using game::ObjClass;
using support::Player;

constexpr std::string_view Banner = "Offline_Banner.png";

TEST(OfflineAds, TheBannerWaitsForTheMainMenuToListen) {
    Player player;
    player.tick(119);
    EXPECT_FALSE(player.sees(Banner));

    player.tick(2);
    // The fallback starts at (1, 1), so a missing banner cannot pass the check for a corner at the
    // origin.
    const engine::Rect place = player.placeOf(Banner).value_or(engine::Rect{{1, 1}, {}});
    EXPECT_EQ(place.min, engine::Vec2{});
    EXPECT_EQ(place.max.x, game::DesignSize.x);
}

TEST(OfflineCards, HaltTheGameAndAnswerWhileItsInputIsOff) {
    struct Case {
        void (*show)();
        std::string_view closer;
    };
    for (const auto& [show, closer] : {
             Case{ObjClass::ShowFullScreenAd, "Offline_Interstitial.png"},
             Case{ObjClass::rewardAd, "Offline_Close.png"},
             Case{[] { ObjClass::purchases().purchase("hot1"); }, "Offline_Cancel.png"},
         }) {
        SCOPED_TRACE(closer);
        Player player;
        player.waitUntilOn<game::MainScreen>();
        show();
        // Longer than the menu's deaf second. Had the game kept running under the card, its input
        // would already be on and the count of 59 below would come out as nothing.
        player.wait(2);

        player.tap(closer);
        EXPECT_FALSE(player.sees(closer));
        // The menu has had one tick of its deaf second: the one at whose end the card came up.
        EXPECT_EQ(player.waitUntil([] { return engine::director().isInputEnabled(); }, "input"), 59);
    }
}

TEST(OfflineCards, KeepTouchesFromTheGame) {
    // The plus turns the lambda into a plain function pointer; without it the entries of the list
    // would differ in type and the loop would not compile.
    for (void (*show)() :
         {ObjClass::ShowFullScreenAd, ObjClass::rewardAd, +[] { ObjClass::purchases().purchase("hot1"); }}) {
        Player player;
        player.goToMainMenu();
        show();
        player.tick();

        player.tap("MS_Setting.png");
        // Outlasts the three seconds of the video, so a touch that was merely held back until the
        // card had gone would show up too.
        player.wait(5);
        EXPECT_THAT(player.audio.played, testing::IsEmpty());
        EXPECT_TRUE(player.isOn<game::MainScreen>());
    }
}

} // namespace

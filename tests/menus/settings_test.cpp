// The settings' audio toggles, and the links to the store there and in the rating popup.
#include "app/navigation.h"
#include "app/store_links.h"
#include "screens/main_screen.h"
#include "screens/setting_screen.h"
#include "support/player.h"

namespace {

using support::Player;
using testing::ElementsAre;

// Plays the whole game through simulated taps and ticks, 60 to the second, and checks what the
// buttons of the settings and the rating popup leave behind: the two audio volumes, the pictures
// in sight, the screen reached and the store pages opened. The waits return the ticks they took,
// so an expected count such as 12 also pins the length of a transition. A test that needs a fresh
// run builds a new player, from a stored profile where one matters.
TEST(Settings, TheTogglesAreCrossed) {
    struct Step {
        std::string_view button;
        float effects;
        float music;
    };
    Player player;
    player.goToSettings();
    // The steps build on one another, each starting from the volumes the last one left. The button
    // named for music moves only the effects, between 2e-7 and 1. The one named for sound moves
    // only the music, which goes from 1 to 0 and comes back at 0.15.
    for (const auto& [button, effects, music] : {
             Step{"SS_MusicOn.png", 2e-7f, 1},
             Step{"SS_SoundOn.png", 2e-7f, 0},
             Step{"SS_MusicOff.png", 1, 0},
             Step{"SS_SoundOff.png", 1, 0.15f},
         }) {
        SCOPED_TRACE(button);
        player.tap(button);
        EXPECT_FALSE(player.sees(button));
        EXPECT_EQ(player.audio.effectsVolume, effects);
        EXPECT_EQ(player.audio.musicVolume, music);
    }
}

TEST(Settings, TheTogglesLastForTheRunOnly) {
    // Copied out because the first player ends with the inner block; the second then starts from
    // this text as a new run would.
    std::string profile;
    {
        Player player;
        player.goToSettings();
        player.tap("SS_MusicOn.png");
        player.tap("SS_SoundOn.png");
        player.tap("SS_Back.png");
        player.goToSettings();
        EXPECT_THAT(player.seen(), testing::IsSupersetOf({"SS_MusicOff.png", "SS_SoundOff.png"}));
        profile = player.profileFile.text;
    }
    Player player(profile);
    player.goToSettings();
    EXPECT_THAT(player.seen(), testing::IsSupersetOf({"SS_MusicOn.png", "SS_SoundOn.png"}));
}

TEST(Settings, BackReturnsToTheSceneAsItWasLeft) {
    Player player;
    player.goToMainMenu();
    // Kept only to compare addresses after the return, which shows whether the same layer came
    // back.
    const engine::Node* menu = &player.layer();
    player.goToSettings();

    player.tap("SS_Back.png");
    EXPECT_EQ(player.waitUntilOn<game::MainScreen>(), 12);
    EXPECT_EQ(&player.layer(), menu);
    EXPECT_TRUE(player.sees("MS_Play.png")) << "a new menu's button would still be out of sight";
}

TEST(Settings, TheSecondClickOfADoubleClickOnBackFallsOnNothing) {
    // The main menu's Settings button lies under Back. A later click, or one far from the first, counts; so
    // does one after the game was hidden, though only a few ticks have passed.
    constexpr float TenMinutes = 600;
    struct Case {
        int ticksApart;
        std::string_view secondOn;
        std::string_view shownAtLast;
        float hiddenSeconds = 0;
    };
    // 29 and 31 ticks stand on either side of half a second. At 29 the second tap on Back's place
    // is dropped and the main menu stays; at 31 it reaches the button beneath and the settings
    // open again.
    for (const auto& [ticksApart, secondOn, shownAtLast, hiddenSeconds] : {
             Case{15, "SS_Back.png", "MS_Play.png"},
             Case{29, "SS_Back.png", "MS_Play.png"},
             Case{31, "SS_Back.png", "SS_Popup.png"},
             Case{15, "MS_Play.png", "LS_BG.png"},
             Case{15, "SS_Back.png", "SS_Popup.png", TenMinutes},
         }) {
        SCOPED_TRACE(testing::Message() << secondOn << ", " << ticksApart << " ticks apart, hidden for "
                                        << hiddenSeconds << " s");
        Player player;
        player.goToMainMenu();
        // Both places are measured while their buttons are in sight, because the second tap aims
        // at a bare point, whatever lies there by then.
        const engine::Vec2 play = player.placeOf("MS_Play.png").value().centre();
        player.goToSettings();
        const engine::Vec2 back = player.placeOf("SS_Back.png").value().centre();
        player.tapAt(back);
        // Every case passes through the background, most for no time at all. The first two still
        // expect the second tap to be dropped, so it takes hidden time, not hiding as such, to let
        // it count.
        player.app.enterBackground();
        player.wait(hiddenSeconds);
        player.app.enterForeground();
        player.tick(ticksApart);
        player.tapAt(secondOn == "SS_Back.png" ? back : play);
        player.wait(2);
        EXPECT_TRUE(player.sees(shownAtLast));
        EXPECT_EQ(player.isOn<game::SettingScreen>(), shownAtLast == "SS_Popup.png");
    }
}

TEST(Settings, MusicSwitchedOffStaysOffThroughALevel) {
    for (const bool switchedOff : {true, false}) {
        SCOPED_TRACE(switchedOff ? "music off" : "music on");
        Player player;
        player.goToSettings();
        if (switchedOff) {
            player.tap("SS_SoundOn.png");
        }
        player.tap("SS_Back.png");

        player.goToLevel(1);
        // Inside the level only sound or silence is checked; after the win the volume must be
        // exactly 1 or 0.
        EXPECT_EQ(player.audio.musicVolume > 0, !switchedOff);
        player.winLevel();
        EXPECT_EQ(player.audio.musicVolume, switchedOff ? 0 : 1);
    }
}

TEST(StoreLinks, MoreGamesOpensTheDeveloperPageAfterASlowPress) {
    Player player;
    player.goToSettings();
    player.tap("SS_MoreGame.png");
    // 24 ticks are 0.4 seconds, twice what Back takes to return to the menu.
    EXPECT_EQ(player.waitUntil([&] { return !player.system.openedUrls.empty(); }, "the page"), 24);
    EXPECT_THAT(player.system.openedUrls, ElementsAre(game::DeveloperPage));
}

TEST(StoreLinks, OnlyTheRatingButtonsCloseThePopupAndOnlyRateNowOpensTheReviewPage) {
    struct Case {
        std::string_view button;
        std::vector<std::string> pages;
    };
    for (const auto& [button, pages] :
         {Case{"Rate_NowBtn.png", {std::string(game::ReviewPage)}}, Case{"Rate_Later.png", {}}}) {
        SCOPED_TRACE(button);
        Player player;
        player.goToMainMenu();
        game::pushRatingPopup();
        player.wait(3);
        // Neither a tap at this point nor the Back key may close the popup: the 12 ticks below are
        // counted from the tap on its own button.
        player.tapAt({56, 980});
        player.pressBackKey();
        player.wait(1);

        player.tap(button);
        EXPECT_EQ(player.waitUntilOn<game::MainScreen>(), 12);
        EXPECT_EQ(player.system.openedUrls, pages);
        EXPECT_THAT(player.audio.played, testing::IsEmpty());
    }
}

} // namespace

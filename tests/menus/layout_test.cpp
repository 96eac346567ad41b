// Where the menus' pictures end up in the window.
#include "app/game_app.h"
#include "app/navigation.h"
#include "support/player.h"

namespace {

using engine::Rect;
using engine::Vec2;
using support::Player;

// Compares where pictures are drawn with places written down in the layers' own coordinates. A
// test brings the player to a screen and hands a list of expected centres to one helper, which
// also checks the background and the banner. Layers squeezed as a whole have their centres
// converted first; the settings and the rating popup are scaled differently and state their places
// directly.
constexpr Rect Window{{}, game::DesignSize};

/// Where a point of a squeezed layer is drawn.
constexpr Vec2 squeezed(Vec2 point) {
    // Only the height changes: a button at y 1110 is drawn at 113 + 0.78 * 1110 = 978.8, and x
    // stays as it is.
    return {point.x, 113 + 0.78f * point.y};
}

struct Placement {
    std::string_view picture;
    Vec2 centre;
};

/// Also checks that the background fills the window, and that the banner covers none of the pictures.
void expectLayout(const Player& player, std::string_view background,
                  const std::vector<Placement>& placements) {
    constexpr float Tolerance = 0.5f;
    EXPECT_EQ(player.placeOf(background), Window) << background;
    // A missing banner counts as one that covers the whole window, so the overlap checks below
    // fail instead of passing unnoticed.
    const Rect banner = player.placeOf("Offline_Banner.png").value_or(Window);
    for (const auto& [picture, centre] : placements) {
        SCOPED_TRACE(picture);
        // A picture that is not on screen becomes an empty rectangle, which then fails on its
        // centre instead of stopping the test.
        const Rect place = player.placeOf(picture).value_or(Rect{});
        EXPECT_NEAR(place.centre().x, centre.x, Tolerance);
        EXPECT_NEAR(place.centre().y, centre.y, Tolerance);
        EXPECT_FALSE(place.overlaps(banner));
    }
}

TEST(Layout, TheMainMenuIsSqueezedAboutItsOrigin) {
    Player player;
    player.goToMainMenu();
    expectLayout(player, "MS_BG.png",
                 {{"MS_Setting.png", squeezed({56, 1110})},
                  {"MS_RemoveAds.png", squeezed({716, 1110})},
                  {"MS_Play.png", squeezed({379, 280})}});
}

// The first button's centre is half its size in from the list's corner: 90 + 80 = 170 and 960 -
// 100 = 860. Level 3 lies two column steps of 220 to the right, and level 4 one row step of 210
// further down. Four levels are open so that the second row has a numbered picture to look for.
TEST(Layout, TheGridHasThreeColumnsBetweenItsTopBarAndTheVideoButton) {
    Player player(support::profileWith({{"LevelOpen", 4}}));
    player.goToLevelGrid();

    // The buttons are 160 by 200; the list's top left corner is at (90, 960).
    expectLayout(player, "LS_BG.png",
                 {{"SS_Back.png", squeezed({60, 1100})},
                  {"LS_Setting.png", squeezed({275, 1100})},
                  {"LS_StoreByn.png", squeezed({390, 1100})},
                  {"LS_SpinBtn1.png", squeezed({496, 1100})},
                  {"LS_CoinPlusSign.png", squeezed({647, 1083})},
                  {"LS_Level_1.png", squeezed({170, 860})},
                  {"LS_Level_3.png", squeezed({610, 860})},
                  {"LS_Level_4.png", squeezed({170, 650})},
                  {"LS_WatchVideo.png", squeezed({110, 100})}});
}

TEST(Layout, TheSettingsSqueezeTheirPicturesButNotTheirPlaces) {
    Player player;
    player.goToSettings();
    // Pressed before anything is measured, so the press must leave the button at its proper place
    // and size.
    player.tap("SS_MoreGame.png");
    player.wait(1);

    expectLayout(player, "SS_BG.png",
                 {{"SS_Back.png", {60, 968}},
                  {"SS_SoundOn.png", {280, 645}},
                  {"SS_MusicOn.png", {507, 645}},
                  {"SS_removeAds.png", {395, 515}},
                  {"SS_Restore.png", {395, 410}},
                  {"SS_MoreGame.png", {395, 305}}});
    for (const char* button : {"SS_Restore.png", "SS_MoreGame.png"}) {
        // Centres alone would not reveal the squeeze, so the drawn height is compared with 0.8 of
        // the picture's own height.
        EXPECT_NEAR(player.placeOf(button).value_or(Rect{}).size().y,
                    0.8f * player.assets.picture(button)->size.y, 0.01f);
    }
}

TEST(Layout, TheRatingPopupSlidesInNarrowedAboutTheCentreLine) {
    Player player;
    player.goToMainMenu();
    game::pushRatingPopup();
    player.tick();
    // One tick after the push the popup is not in view yet; half a second later it must have
    // reached its place.
    EXPECT_FALSE(player.sees("Rate_Popup.png"));

    player.wait(0.5f);
    // Only the distance from the centre line at x 384 shrinks: 485 becomes 384 + 0.8 * 101 =
    // 464.8, and 290 becomes 384 - 0.8 * 94 = 308.8. Heights stay at 340.
    expectLayout(player, "LF_BG.png",
                 {{"Rate_NowBtn.png", {384 + 0.8f * (485 - 384), 340}},
                  {"Rate_Later.png", {384 + 0.8f * (290 - 384), 340}}});
}

} // namespace

// The line that tells the player that progress is not being saved.
#include "support/player.h"

#include "app/game_app.h"
#include "app/run_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

using engine::Rect;
using engine::Vec2;
using support::Player;
using support::profileWith;

constexpr std::string_view Reason = "the disk is full";
/// As the desktop words a folder that the game may not write in: as wide as the foot lets a line be at full
/// size, and wider than the top of the shop.
constexpr std::string_view FolderReason = "the game may not write in its folder";
/// As the desktop words a folder that cannot be made, which is longer than the window is wide.
constexpr std::string_view LongReason =
    "cannot make the folder /home/someone/.local/share/vorlune: Permission denied";
constexpr float ClearSpace = 8;

std::string_view nameOf(const engine::Quad& quad) {
    return quad.image == nullptr ? std::string_view()
                                 : static_cast<const headless::NamedImage*>(quad.image)->name;
}

bool isBroad(const Rect& place) {
    return place.size().x >= engine::director().windowSize().x;
}

/// What the line lies over, leaving out what spans the whole window, as backgrounds and panels do, and
/// particles, which are only passing.
std::vector<std::string> coveredByTheLine(const Player& player, std::string_view text) {
    const std::optional<Rect> line = player.placeOf(text);
    if (!line) {
        return {"no line to be seen"};
    }
    std::vector<std::string> covered;
    for (const engine::Quad& quad : engine::director().draw().quads()) {
        const Rect place = quad.placement.bounds({1, 1});
        const std::string_view name = nameOf(quad);
        if (place.overlaps(*line) && name != text && !isBroad(place) && !name.starts_with("Particle_")) {
            covered.emplace_back(name);
        }
    }
    return covered;
}

struct Band {
    float top, bottom; ///< From the top of the picture as drawn, in its units.
    float height;      ///< The whole picture's.
};

/// The pictures that span the window and carry words, and the band that holds their words, from their
/// sheets: from the tallest letter of the first line to the tail of the last. Across, the words may lie
/// anywhere. Every other such picture carries none, and any narrower one counts as words as a whole.
const std::map<std::string_view, std::optional<Band>, std::less<>>& broadPictures() {
    static const std::map<std::string_view, std::optional<Band>, std::less<>> pictures{
        {"Offline_Banner.png", Band{12, 46, 56}},
        {"SS_Part_2.png", Band{262, 341, 486}},
        {"SS_Part_3.png", Band{262, 341, 486}},
        {"SS_Part_4.png", Band{262, 341, 486}},
        {"LF_Text.png", Band{0, 150, 150}},
        {"LS_BG.png", Band{150, 181, 1313}},
        {"MS_BG.png", Band{494, 1090, 1313}},
        {"Common_BG.png", Band{0, 45, 1313}},
        {"android_splace_screen.png", Band{585, 616, 1024}},
        {"Shop_BG.png", std::nullopt},
        {"SS_BG.png", std::nullopt},
        {"Black_BG.png", std::nullopt},
        {"Black_BG.png.png", std::nullopt},
        {"LCS_BG.png", std::nullopt},
        {"LF_BG.png", std::nullopt},
        {"Loading_BG_2.png", std::nullopt},
    };
    return pictures;
}

/// In the squeezed layers' units, in which the space is measured: there a unit is square.
Rect inUnits(Rect place) {
    const float stretch = game::GameApp::View.shape.y / engine::director().windowSize().y;
    return {{place.min.x, place.min.y * stretch}, {place.max.x, place.max.y * stretch}};
}

/// The box of the words that `quad` shows, if it shows any. Names what it cannot tell.
std::optional<Rect> wordsOf(const engine::Quad& quad) {
    const std::string_view name = nameOf(quad);
    const Rect whole = quad.placement.bounds({1, 1});
    if (name.empty() || name.starts_with("Particle_")) {
        return std::nullopt;
    }
    if (!name.ends_with(".png") || !isBroad(whole)) {
        return whole;
    }
    const auto picture = broadPictures().find(name);
    if (picture == broadPictures().end()) {
        ADD_FAILURE() << name << " spans the window: say whether it carries words, and where";
        return std::nullopt;
    }
    if (!picture->second) {
        return std::nullopt;
    }
    const Band& band = *picture->second;
    const Vec2 low = quad.placement({0, 1 - band.bottom / band.height});
    const Vec2 high = quad.placement({1, 1 - band.top / band.height});
    return Rect{{std::min(low.x, high.x), std::min(low.y, high.y)},
                {std::max(low.x, high.x), std::max(low.y, high.y)}};
}

float clearSpace(const Rect& a, const Rect& b) {
    const float across = std::max({a.min.x - b.max.x, b.min.x - a.max.x, 0.0f});
    const float along = std::max({a.min.y - b.max.y, b.min.y - a.max.y, 0.0f});
    return std::hypot(across, along);
}

/// The words that come closer to the line than the clear space allows, and how close, in units.
std::vector<std::string> wordsCrowdingTheLine(const Player& player, std::string_view text) {
    const std::optional<Rect> line = player.placeOf(text);
    if (!line) {
        return {"no line to be seen"};
    }
    std::vector<std::string> crowding;
    for (const engine::Quad& quad : engine::director().draw().quads()) {
        const std::optional<Rect> words = wordsOf(quad);
        const float space = words ? clearSpace(inUnits(*line), inUnits(*words)) : ClearSpace;
        if (nameOf(quad) != text && space < ClearSpace) {
            crowding.push_back(std::string(nameOf(quad)) + " at " + std::to_string(space));
        }
    }
    return crowding;
}

/// A player who looks at the line on each screen, once saves fail for `reason`.
struct Visitor : Player {
    explicit Visitor(std::string_view reason = Reason)
        : Player(profileWith({{"LevelOpen", 5}})), line("Progress cannot be saved: " + std::string(reason)) {}

    void look(const char* screen) {
        EXPECT_THAT(coveredByTheLine(*this, line), testing::IsEmpty()) << screen;
        EXPECT_THAT(wordsCrowdingTheLine(*this, line), testing::IsEmpty()) << screen;
        const Rect window{{}, engine::director().windowSize()};
        EXPECT_TRUE(window.covers(placeOf(line).value_or(Rect{}))) << screen;
    }
    void visit(std::string_view button, const char* screen) {
        tapWhenReady(button);
        wait(3);
        look(screen);
    }
    void sitThroughTheVideo(const char* screen) {
        waitFor("Offline_Video.png");
        look(screen);
        waitUntil([this] { return !sees("Offline_Video.png"); }, "the video's end");
        wait(1);
    }

    const std::string line;
};

TEST(SaveNotice, WhileSavesFailEveryScreenSaysSoClearOfItsWordsUntilASaveWorks) {
    Visitor player(FolderReason);
    player.goToLevel(1);
    player.waitForInput();
    EXPECT_FALSE(player.sees(player.line));

    player.profileFile.refusal = FolderReason;
    player.tap("CommetShadow.png");
    player.tick();
    player.look("the level");
    player.visit("PauseBtn.png", "the pause overlay");
    player.pressBackKey();
    player.visit("LS_StoreByn.png", "the comet tab");
    player.visit("Comet_Shop_CometBall_5.png", "the popup for coins that are too few");
    EXPECT_TRUE(player.sees("NI_Popup.png"));
    player.tap("NI_Cancel.png");
    player.wait(2);
    player.visit("SS_ItemBtn_1.png", "the item tab");
    EXPECT_TRUE(player.sees("SS_Part_3.png"));
    player.visit("SS_CoinBtn1.png", "the coin tab");
    player.tap("Shop_Back.png");
    player.visit("LS_SpinBtn1.png", "the prize wheel");
    player.system.nextDraws = {2};
    player.tapSky();
    player.wait(10);
    player.look("the wheel's prize");
    EXPECT_TRUE(player.sees("1 shield"));
    player.tap("Spin_VideoBtn.png");
    player.sitThroughTheVideo("the video");
    player.look("the wheel's prize after its video");
    player.tap("SpinClose.png");
    player.visit("LS_Setting.png", "the settings");
    player.tap("SS_Back.png");
    player.visit("SS_Back.png", "the main menu");
    player.visit("MS_Play.png", "the level grid");
    player.tapWhenReady("LS_Level_1.png");
    player.waitFor("Offline_Interstitial.png");
    player.look("the loading screen's ad");
    player.tap("Offline_Interstitial.png");
    player.tick();
    player.look("the loading screen");

    player.startLevel(5);
    player.winLevel();
    player.wait(2);
    player.look("the win overlay");
    player.tap("LCS_WatchVideo.png");
    player.sitThroughTheVideo("the win's video");
    player.look("the popup that claims the doubled coins");
    EXPECT_TRUE(player.sees("Claim_Popup.png"));

    game::RateUSCNT = 4;
    player.startLevel(4);
    player.winLevel();
    player.wait(2);
    player.look("the rating popup");
    EXPECT_TRUE(player.sees("Rate_Popup.png"));
    player.tap("Rate_Later.png");
    player.startLevel(1);
    player.replay(std::array{64, 76});
    player.wait(2);
    player.look("the fail overlay");
    EXPECT_TRUE(player.sees("LF_Text.png"));

    player.startLevel(6);
    player.winLevel();
    player.waitFor("Offline_Interstitial.png");
    player.look("the ad after every fourth result");
    player.profileFile.refusal.clear();
    player.tap("Offline_Interstitial.png");
    player.tapWhenReady("LCS_Coin.png");
    EXPECT_EQ(player.stored("LevelOpen"), 7) << "with the win that could not be saved before";
    EXPECT_EQ(player.stored("ShadowBallCNT"), 2)
        << "less the one used in the first level, with the wheel's two";
    EXPECT_FALSE(player.sees(player.line));
}

TEST(SaveNotice, ThroughTheFadesIntoAndOutOfTheShopTheLineKeepsClearOfTheWordsOfTheScreenSeen) {
    constexpr int FadeTicks = 30;
    Visitor player(FolderReason);
    const auto lookThroughTheFade = [&](std::string_view button, const char* fade) {
        player.tapWhenReady(button);
        for (int tick = 0; tick <= FadeTicks; ++tick) {
            SCOPED_TRACE(std::string(fade) + ", tick " + std::to_string(tick));
            player.look("the fade");
            player.tick();
        }
    };

    player.goToLevel(1);
    player.waitForInput();
    player.profileFile.refusal = FolderReason;
    player.tap("CommetShadow.png");
    player.tapSky();
    player.wait(1);
    lookThroughTheFade("CommetShadow.png", "from the level into the shop");
    player.wait(1);
    lookThroughTheFade("Shop_Back.png", "back to the level");
    player.pressBackKey();
    lookThroughTheFade("LS_StoreByn.png", "from the level grid into the shop");
    player.wait(1);
    lookThroughTheFade("Shop_Back.png", "back to the level grid");
}

TEST(SaveNotice, AReasonIsDrawnAtFullSizeWhereItsPlaceHasRoomAndNarrowedToThePlaceWhereItHasNot) {
    // The line's box, at the foot of the level grid and at the top of the shop.
    struct Places {
        Rect foot, top;
        float windowWidth;
    };
    const auto placesOf = [](std::string_view reason) {
        Visitor player(reason);
        player.goToLevelGrid();
        player.profileFile.refusal = reason;
        player.tapWhenReady("LS_SpinBtn1.png");
        player.waitFor("Main_Spin.png");
        player.waitForInput();
        player.tapSky();
        player.wait(1);
        player.look("the prize wheel");
        player.visit("SS_Back.png", "the level grid");
        const Rect foot = player.placeOf(player.line).value_or(Rect{});
        player.visit("LS_StoreByn.png", "the shop");
        return Places{foot, player.placeOf(player.line).value_or(Rect{}), engine::director().windowSize().x};
    };
    constexpr float TopRoom = 490;
    const float fullHeight = placesOf(Reason).foot.size().y;
    ASSERT_GT(fullHeight, 0);
    const auto isFull = [fullHeight](const Rect& line) {
        return std::abs(line.size().y - fullHeight) < 0.01f;
    };

    struct Case {
        std::string_view reason;
        bool fullAtFoot, fullAtTop;
    };
    for (const auto& [reason, fullAtFoot, fullAtTop] :
         {Case{Reason, true, true}, Case{FolderReason, true, false}, Case{LongReason, false, false}}) {
        SCOPED_TRACE(reason);
        const Places places = placesOf(reason);
        const float windowWidth = places.windowWidth;
        EXPECT_EQ(isFull(places.foot), fullAtFoot) << places.foot.size().y << " high at the foot";
        EXPECT_EQ(isFull(places.top), fullAtTop) << places.top.size().y << " high at the top";
        EXPECT_LT(places.foot.size().x, windowWidth);
        EXPECT_LE(places.top.size().x, TopRoom + 0.01f);
        if (!fullAtFoot) {
            EXPECT_GT(places.foot.size().x, windowWidth - 40)
                << "narrowed no more than to the window's width";
        }
        if (!fullAtTop) {
            EXPECT_GT(places.top.size().x, TopRoom - 0.01f) << "narrowed no more than to the shop's top";
        }
    }
}

} // namespace

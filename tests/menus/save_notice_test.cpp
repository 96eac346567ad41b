// The line that tells the player that progress is not being saved.
#include "support/player.h"

namespace {

using support::Player;
using support::profileWith;

constexpr std::string_view Line = "Progress cannot be saved: the disk is full";

std::string_view nameOf(const engine::Quad& quad) {
    return quad.image == nullptr ? std::string_view()
                                 : static_cast<const headless::NamedImage*>(quad.image)->name;
}

/// What the line lies over, leaving out what spans the whole window, as backgrounds and panels do, and
/// particles, which are only passing.
std::vector<std::string> coveredByTheLine(const Player& player) {
    const std::optional<engine::Rect> line = player.placeOf(Line);
    if (!line) {
        return {"no line to be seen"};
    }
    std::vector<std::string> covered;
    for (const engine::Quad& quad : engine::director().draw().quads()) {
        const engine::Rect place = quad.placement.bounds({1, 1});
        const std::string_view name = nameOf(quad);
        const bool isBroad = place.size().x >= engine::director().windowSize().x;
        if (place.overlaps(*line) && name != Line && !isBroad && !name.starts_with("Particle_")) {
            covered.emplace_back(name);
        }
    }
    return covered;
}

TEST(SaveNotice, WhileSavesFailEveryScreenSaysSoBelowItsButtonsUntilASaveWorks) {
    Player player(profileWith({{"LevelOpen", 5}}));
    player.goToLevel(1);
    player.waitForInput();
    EXPECT_FALSE(player.sees(Line));

    player.profileFile.refusal = "the disk is full";
    player.tap("CommetShadow.png");
    player.tick();
    const auto visit = [&](std::string_view button, const char* screen) {
        player.tapWhenReady(button);
        player.wait(3);
        EXPECT_THAT(coveredByTheLine(player), testing::IsEmpty()) << screen;
    };
    EXPECT_THAT(coveredByTheLine(player), testing::IsEmpty()) << "the level";
    visit("PauseBtn.png", "the pause overlay");
    player.pressBackKey();
    visit("LS_StoreByn.png", "the comet tab");
    visit("SS_ItemBtn_1.png", "the item tab");
    visit("SS_CoinBtn1.png", "the coin tab");
    player.tap("Shop_Back.png");
    visit("LS_SpinBtn1.png", "the prize wheel");
    player.tap("SS_Back.png");
    visit("LS_Setting.png", "the settings");
    player.tap("SS_Back.png");
    visit("SS_Back.png", "the main menu");
    player.startLevel(5);
    player.winLevel();
    player.wait(2);
    EXPECT_THAT(coveredByTheLine(player), testing::IsEmpty()) << "the win overlay";

    player.profileFile.refusal.clear();
    player.tap("LCS_Coin.png");
    EXPECT_EQ(player.stored("ShadowBallCNT"), 0);
    EXPECT_EQ(player.stored("LevelOpen"), 6);
    EXPECT_FALSE(player.sees(Line));
}

} // namespace

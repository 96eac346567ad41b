/*
 * Drives a simulated player through the game's menus, levels and shop by picture name, and
 * measures what the trip has changed in the profile. The routes are built from the base player's
 * waits and taps, and each waits for a picture or a state before it goes on, so a route that does
 * not lead where it should fails there and not in a later check. Results are read in two ways:
 * from what is drawn, and from the stored numbers compared with a snapshot taken before the first
 * step.
 */
#include "reward_seeker.h"

#include "level/level_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace rewards {

// `belongingsAtStart_` is filled after the base has loaded the changed profile and before this
// body runs. `changes` are thus part of the starting point and never count as gains.
RewardSeeker::RewardSeeker(const Numbers& changes) : Player(support::profileWith(changes)) {
    goToMainMenu();
}

void RewardSeeker::win(int number, int draw) {
    startLevel(number);
    // Must come before the win, which uses the draw to fix the coins on offer.
    system.nextDraws = {draw};
    winLevel();
}

void RewardSeeker::lose() {
    // Ticks of two launches that make the comets of level 1 collide. They depend on how that level
    // moves, hence the check below, which stops a test from going on without a loss.
    static constexpr std::array CrashingTaps{64, 76};
    startLevel(1);
    if (replay(CrashingTaps).outcome != headless::Outcome::Lost) {
        throw std::runtime_error("the comets did not crash");
    }
}

void RewardSeeker::watchVideo() {
    waitFor("Offline_Video.png", 1);
    waitUntil([this] { return !sees("Offline_Video.png"); }, "the video's end");
    // The reward is booked one tick after the video's picture has gone.
    tick();
}

void RewardSeeker::goToShop() {
    // From the level grid itself the way through the menu is skipped, so this also works right
    // after leaving the shop.
    if (!isOnLevelGrid()) {
        goToLevelGrid();
    }
    tapWhenReady("LS_StoreByn.png");
    waitFor("Shop_Back.png");
    wait(2);
}

void RewardSeeker::goToFirstLevel() {
    waitFor("LS_BG.png");
    tapWhenReady("LS_Level_1.png");
    tapWhenReady("Offline_Interstitial.png");
    waitUntil([this] { return isPlaying(1); }, "the first level");
}

void RewardSeeker::openTab(std::string_view picture) {
    tap(picture);
    wait(2);
}

void RewardSeeker::scrollDown() {
    drag({384, 380}, {384, 860});
    wait(3);
}

bool RewardSeeker::isPlaying(int number) const {
    // The level's scene alone is not enough, as it is still there beneath a result; the outcome
    // must be open as well. The number on the screen tells one level from another.
    return isOn<game::LevelPlay>() && outcome() == headless::Outcome::Open && sees(std::to_string(number));
}

bool RewardSeeker::seesAtOnce(std::initializer_list<std::string_view> names) const {
    return std::ranges::all_of(names, [this](std::string_view name) { return sees(name); });
}

bool RewardSeeker::seesAnyOf(std::initializer_list<std::string_view> names) const {
    return std::ranges::any_of(names, [this](std::string_view name) { return sees(name); });
}

Vec2 RewardSeeker::centreOf(std::string_view name) const {
    const std::optional<engine::Rect> place = placeOf(name);
    if (!place) {
        throw std::runtime_error(std::string(name) + " is not drawn");
    }
    return place->centre();
}

std::pair<int, int> RewardSeeker::layoutPlaceOf(std::string_view name) const {
    // `centreOf` answers in window units, so the layer's transform is undone here. Expected places
    // then hold for any window size.
    const Vec2 place = layer().toWindow().invert(centreOf(name));
    return {std::lround(place.x), std::lround(place.y)};
}

int RewardSeeker::tapSounds() const {
    return static_cast<int>(std::ranges::count(audio.played, "tap button.mp3"));
}

Numbers RewardSeeker::belongings() const {
    Numbers numbers;
    for (const char* key :
         {"TotalCoin", "ShadowBallCNT", "SkipCommetCNT", "GhostCommetCNT", "SkipLevelCNT"}) {
        numbers[key] = stored(key);
    }
    return numbers;
}

Numbers RewardSeeker::gains() const {
    Numbers changes;
    for (const auto& [key, now] : belongings()) {
        // `at` can't throw, as both maps come from `belongings` and have the same keys. Zero
        // changes are left out, so an untouched profile gives an empty map, and going from 200 to
        // 310 coins gives just TotalCoin 110.
        if (const int change = now - belongingsAtStart_.at(key); change != 0) {
            changes[key] = change;
        }
    }
    return changes;
}

} // namespace rewards

/*
 * Drives the headless game through the director: finds things by name among the quads of the
 * current frame, touches them, and ticks the game until a condition holds. Looking does not
 * advance time, whereas the waiting and dragging methods do so through tick(). The navigation
 * methods build on these waits, and winLevel() replays a list of tap times, so it has to start at
 * the level's tick 0. Failed waits and taps throw, which ends the test at that point.
 */
#include "support/player.h"

#include "app/profile.h"
#include "app/run_state.h"
#include "headless/winning_taps.h"

#include <algorithm>
#include <stdexcept>

namespace support {
namespace {

using engine::director;
using engine::Vec2;

// Counted in ticks of game time, ten seconds' worth.
constexpr int Patience = 10 * engine::TicksPerSecond;

// The cast relies on the images of the headless game being NamedImage. A quad without an image
// gets an empty name. The view points into the image, so it must not outlive it.
std::string_view nameOf(const engine::Quad& quad) {
    return quad.image == nullptr ? std::string_view()
                                 : static_cast<const headless::NamedImage*>(quad.image)->name;
}

/// The frontmost quad of that name.
std::optional<engine::Quad> frontmost(std::string_view name) {
    const auto quads = director().draw().quads();
    // Quads are listed back to front, so the search runs from the end.
    const auto quad =
        std::find_if(quads.rbegin(), quads.rend(), [&](const auto& each) { return nameOf(each) == name; });
    return quad == quads.rend() ? std::nullopt : std::optional(*quad);
}

} // namespace

std::string profileWith(const std::map<std::string, int>& changes) {
    std::map<std::string, int> values = changes;
    // insert() leaves keys that are already there alone, so the changes win: with TotalCoin set to
    // 0 by the caller, the 200 here is ignored.
    values.insert({{"FirstTimeLaunchQX", 1},
                   {"TotalCoin", 200},
                   {"LevelOpen", 1},
                   {"SelectedBall", 1},
                   {"ShadowBallCNT", 1},
                   {"GhostCommetCNT", 1},
                   {"SkipCommetCNT", 1},
                   {"SkipLevelCNT", 1},
                   {"isAdPurchased", 0},
                   {"SpinDate", 0},
                   {"CommetUnLock1", 1}});
    for (int skin = 2; skin <= game::SkinCount; ++skin) {
        values.insert({"CommetUnLock" + std::to_string(skin), 0});
    }
    std::string text;
    for (const auto& [key, value] : values) {
        text += key + "=" + std::to_string(value) + "\n";
    }
    return text;
}

Player::~Player() {
    EXPECT_THAT(assets.missing, testing::IsEmpty());
}

std::vector<std::string> Player::seen() const {
    std::vector<std::string> names;
    for (const engine::Quad& quad : director().draw().quads()) {
        if (quad.image != nullptr) {
            names.emplace_back(nameOf(quad));
        }
    }
    return names;
}

std::optional<engine::Transform> Player::placementOf(std::string_view name) const {
    const std::optional<engine::Quad> quad = frontmost(name);
    return quad ? std::optional(quad->placement) : std::nullopt;
}

std::vector<engine::Transform> Player::placementsOf(std::string_view name) const {
    std::vector<engine::Transform> placements;
    for (const engine::Quad& quad : director().draw().quads()) {
        if (nameOf(quad) == name) {
            placements.push_back(quad.placement);
        }
    }
    return placements;
}

std::optional<engine::Rect> Player::placeOf(std::string_view name) const {
    const std::optional<engine::Quad> quad = frontmost(name);
    if (!quad) {
        return std::nullopt;
    }
    // The placement maps the unit square of the picture to the window, so these bounds are the
    // whole picture. Cutting them to the clip, or to the window if there is none, makes a tap aim
    // at the middle of the visible part: a picture from x = -20 to 100 is cut to 0 to 100, and
    // tapped at 50.
    const engine::Rect whole = quad->placement.bounds({1, 1});
    const engine::Rect clip = quad->clip.value_or(engine::Rect{{}, director().windowSize()});
    return engine::Rect{{std::max(whole.min.x, clip.min.x), std::max(whole.min.y, clip.min.y)},
                        {std::min(whole.max.x, clip.max.x), std::min(whole.max.y, clip.max.y)}};
}

void Player::tap(std::string_view name) {
    const std::optional<engine::Rect> place = placeOf(name);
    if (!place) {
        throw std::runtime_error("cannot tap " + std::string(name) + ": it is not drawn");
    }
    tapAt(place->centre());
}

void Player::tapWhenReady(std::string_view name) {
    waitFor(name);
    waitForInput();
    // The place is looked up afresh on each try, because the thing may still be moving.
    waitUntil(
        [&] {
            return director().acceptsPressAt(placeOf(name).value_or(engine::Rect{}).centre(), hostTime());
        },
        "the end of a double click");
    tap(name);
}

void Player::drag(Vec2 from, Vec2 to, int ticks) {
    director().touchBegan(from, hostTime());
    // Counting from 1 makes the last move land exactly on the target: with 10 ticks the finger
    // goes to 0.1, 0.2 and so on up to 1 of the way.
    for (int step = 1; step <= ticks; ++step) {
        director().touchMoved(mix(from, to, static_cast<float>(step) / static_cast<float>(ticks)));
        tick();
    }
    director().touchEnded(to);
}

int Player::waitUntil(const std::function<bool()>& isDone, std::string_view what, float seconds) {
    int ticks = 0;
    for (; !isDone(); ++ticks) {
        // The condition is tested before the first tick, so a wait for something already true
        // returns 0 and leaves the game where it was. The limit is game time, not real time.
        if (ticks * engine::Tick >= engine::fromSeconds(seconds)) {
            throw std::runtime_error("waited in vain for " + std::string(what));
        }
        tick();
    }
    return ticks;
}

int Player::waitFor(std::string_view name, float seconds) {
    return waitUntil([&] { return sees(name); }, name, seconds);
}

void Player::waitForInput() {
    // An open dialog ends the wait too, even while input is off.
    waitUntil([] { return director().isInputEnabled() || director().dialog() != nullptr; }, "input");
}

int Player::stored(std::string_view key) const {
    // Parses a copy of the flushed text, so a value that the game has changed but not yet flushed
    // does not show here.
    headless::MemoryStorage copy(profileFile.text);
    return engine::SettingsStore(copy).integer(key);
}

void Player::goToMainMenu() {
    waitFor("MS_Play.png");
    waitForInput();
}

void Player::goToLevelGrid() {
    tapWhenReady("MS_Play.png");
    waitFor("LS_BG.png");
    waitForInput();
}

void Player::goToSettings() {
    tapWhenReady("MS_Setting.png");
    waitFor("SS_BG.png");
    waitForInput();
}

void Player::goToLevel(int number) {
    goToMainMenu();
    startLevel(number);
}

void Player::winLevel() {
    const int level = game::isSelectedLevel;
    int now = 0;
    for (const int tapTick : headless::winningTaps(level)) {
        // Tap times count from the level's start, while tick() takes a step. exchange() hands back
        // the previous time and stores the new one: taps at 30 and 50 tick 30, then 20.
        tick(tapTick - std::exchange(now, tapTick));
        tapSky();
    }
    // The rating popup may be pushed over the level in the very tick of the win.
    const int winsBefore = game::RateUSCNT;
    // The win is recognised by a change of this counter, read after the last tap, and not by what
    // is on screen.
    for (int ticks = 0; game::RateUSCNT == winsBefore; ++ticks) {
        if (ticks == Patience) {
            throw std::runtime_error("level " + std::to_string(level) + " was not won");
        }
        tick();
    }
}

} // namespace support

// A player who also knows the ways to the result overlays, the shop and the wheel, and sits through videos.
#pragma once

#include "support/player.h"

#include <map>
#include <string>
#include <string_view>

namespace rewards {

using engine::Vec2;
using Numbers = std::map<std::string, int>;

/// The ticks of a button's press; the slow press takes twice as many.
inline constexpr int PressTicks = 12;

class RewardSeeker : public support::Player {
public:
    /// Starts on the main menu, with `changes` made to a new player's profile.
    explicit RewardSeeker(const Numbers& changes = {});

    /// Plays level `number` to the tick of its win overlay, whose coins are those of `draw`.
    void win(int number, int draw = 1);
    /// Plays the first level to the tick of its fail overlay.
    void lose();
    /// Waits for the video and sits through it, up to the tick that books its reward.
    void watchVideo();
    /// From the main menu or the level grid, by way of the grid's store button.
    void goToShop();
    /// From the level grid, by way of the loading screen and its ad; throws if the level does not come.
    void goToFirstLevel();
    /// Opens the tab whose button shows `picture`, and waits until all in it is at rest.
    void openTab(std::string_view picture);
    /// Drags the open tab's list to its end.
    void scrollDown();

    /// Whether level `number` is running, with no result over it.
    bool isPlaying(int number) const;
    bool isOnLevelGrid() const { return sees("LS_BG.png"); }
    bool seesAtOnce(std::initializer_list<std::string_view> names) const;
    bool seesAnyOf(std::initializer_list<std::string_view> names) const;
    /// The middle of a thing that is drawn, in the window; throws if it is not.
    Vec2 centreOf(std::string_view name) const;
    /// The same in the units of the scene's layer, to the nearest whole one.
    std::pair<int, int> layoutPlaceOf(std::string_view name) const;
    int tapSounds() const;

    int coins() const { return stored("TotalCoin"); }
    /// The stored coins and item counts that differ from those at the start, and by how much.
    Numbers gains() const;

private:
    Numbers belongings() const;

    Numbers belongingsAtStart_ = belongings();
};

} // namespace rewards

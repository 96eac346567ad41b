// Plays the headless game as a person does: looks at what is drawn, and touches it.
#pragma once

#include "headless/headless_game.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The text of a profile after a first launch, with `changes` made to it.
std::string profileWith(const std::map<std::string, int>& changes);

/// Pictures are named by their file, labels by their text. Rectangles and points are in the window.
class Player : public headless::HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;
    /// Fails the test if the game has asked for an asset that does not exist.
    ~Player();

    /// The names of all that is drawn now, back to front. What an opaque background hides is not drawn.
    std::vector<std::string> seen() const;
    bool sees(std::string_view name) const { return placeOf(name).has_value(); }
    /// The visible part of the frontmost thing of that name.
    std::optional<engine::Rect> placeOf(std::string_view name) const;
    /// Where the frontmost thing of that name is drawn, from the unit square of its picture.
    std::optional<engine::Transform> placementOf(std::string_view name) const;
    /// The same for every thing of that name, back to front.
    std::vector<engine::Transform> placementsOf(std::string_view name) const;

    /// Taps the middle of a thing that is drawn; throws if it is not.
    void tap(std::string_view name);
    /// Waits until `name` is drawn and a press on it would count, for at most ten seconds, and taps it.
    void tapWhenReady(std::string_view name);
    /// Moves the finger over `ticks` ticks, and lets go.
    void drag(engine::Vec2 from, engine::Vec2 to, int ticks = 10);
    void pressBackKey() { engine::director().keyReleased(engine::BackKey); }
    /// Ticks until `isDone` and returns how many ticks that took; after `seconds`, throws and names `what`.
    int waitUntil(const std::function<bool()>& isDone, std::string_view what, float seconds = 10);
    /// The same, until `name` is drawn.
    int waitFor(std::string_view name, float seconds = 10);
    void waitForInput();

    /// Whether the running scene's layer is of this class.
    template <class Kind>
    bool isOn() const {
        return dynamic_cast<Kind*>(&layer()) != nullptr;
    }
    template <class Kind>
    int waitUntilOn() {
        return waitUntil([this] { return isOn<Kind>(); }, "a change of scene");
    }
    /// What a new start would read for `key`: the value that was last flushed.
    int stored(std::string_view key) const;

    // From the start of the game. Each ends with input on.
    void goToMainMenu();
    void goToLevelGrid();
    void goToSettings();
    /// By way of the main menu, so that the plug-ins are listened to. Ends at the level's tick 0, input off.
    void goToLevel(int number);

    /// From a level's tick 0 to the tick at which its win overlay is built; throws if it is not won.
    void winLevel();
};

} // namespace support

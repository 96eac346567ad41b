// A player inside one level, who counts the ticks since its build.
#pragma once

#include "level/layouts/level_table.h"
#include "support/player.h"

#include <initializer_list>

namespace level_test {

using engine::Vec2;
using headless::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr std::string_view PauseButton = "PauseBtn.png";
inline constexpr std::string_view Shield = "CommetShadow.png";
inline constexpr std::string_view Ghost = "Commet_Hint.png";
inline constexpr std::string_view CometSkip = "Commet_Skip.png";
inline constexpr std::string_view LevelSkip = "Level_Skip.png";
inline constexpr std::string_view GoldTag = "Count_Tag_Gold.png"; ///< Under the shield's and ghost's counts.
inline constexpr std::string_view MintTag = "Count_Tag_Mint.png";

inline constexpr std::string_view Comet = "Commet_1.png";
inline constexpr std::string_view Glow = "Ball_Glow.png";
inline constexpr std::string_view Ring = "Shadowimage.png"; ///< The glow of a comet that carries an item.
inline constexpr std::string_view Heading = "PA_Heading.png";
inline constexpr std::string_view GoldHeading = "PA_Heading_Item.png";
inline constexpr std::string_view Ball = "Level_19_Hardles_Ball.png";
inline constexpr std::string_view WinOverlay = "LCS_BG.png";
inline constexpr std::string_view FailOverlay = "LF_BG.png";
inline constexpr std::string_view PauseOverlay = "PS_Popup.png";

inline constexpr std::string_view LaunchSound = "move.mp3";
inline constexpr std::string_view CrashSound = "blast.mp3";

// In ticks.
inline constexpr int InputOn = 60;           ///< From the build.
inline constexpr int CrashPause = 78;        ///< From a contact until input is back.
inline constexpr int LaunchToCount = 121;    ///< From the last launch to "03".
inline constexpr int LaunchToWin = 331;      ///< From the last launch to the overlay.
inline constexpr int LevelSkipToWin = 30;    ///< From the tap to the overlay.
inline constexpr int LongerThanAnyEnd = 600; ///< Whatever is pending has happened by then.

/// Level 1 slowed down, so that two comets launched together meet while the countdown shows "03".
game::LevelLayout slowCross();

MATCHER_P(IsAt, point, "") {
    return length(arg - point) < 0.1f;
}

/// Owns five of each item, unless `changes` to the profile say otherwise. Comets are numbered from 1.
class LevelPlayer : public support::Player {
public:
    explicit LevelPlayer(int level, std::map<std::string, int> changes = {})
        : LevelPlayer(*game::findLevel(level), std::move(changes)) {}
    /// `layout` has to outlive the player.
    explicit LevelPlayer(const game::LevelLayout& layout, std::map<std::string, int> changes = {});

    int now() const { return now_; }
    void runTo(int when) { runFor(when - now_); }
    void runFor(int ticks);
    /// Returns the tick of the next explosion; throws if none comes.
    int runToCrash();
    /// Returns the tick at which a result overlay comes; throws if none does.
    int runToOutcome();

    /// Taps the sky at a tick, after tapping `item` if one is given.
    void launchAt(int when, std::string_view item = {});
    void launchAt(std::initializer_list<int> ticks);
    /// Spends comet skips from the first tick with input, and ends with the next comet placed.
    void skipComets(int count);

    /// The balls follow the comets.
    engine::Node& body(int number) const { return *bodies().at(number - 1); }
    Vec2 centreOf(int number) const { return body(number).centreInLayer(); }
    /// The numbers of the bodies that are in the window.
    std::vector<int> bodiesInSight() const;
    /// The numbers of the bodies whose motion runs.
    std::vector<int> bodiesRunning() const;
    /// The files of the trails that a comet is leaving.
    std::vector<std::string> trailsOf(int number) const;
    std::vector<engine::Node*> explosions() const;

    /// The glow or ring, then the arrow, that are drawn over the comet's centre, back to front.
    std::vector<std::string_view> marksOn(int number) const;
    /// The numbers of the comets that are drawn with both a glow or ring and an arrow over them.
    std::vector<int> markedComets() const;

    /// The big number; empty while it is hidden.
    std::string countdown() const;
    /// From the left: 'x' for a comet gone, '*' for the waiting one, '.' for one to come.
    std::string dots() const;
    /// The number of the dot that the arrow is over, or 0.
    int arrow() const;
    /// Whether both are drawn, and the frontmost `front` in front of every `back`.
    bool seesOver(std::string_view front, std::string_view back) const;
    int timesHeard(std::string_view sound) const;
    /// The result overlays, hidden ones included.
    int resultCount() const;

private:
    int now_ = 0;
};

} // namespace level_test

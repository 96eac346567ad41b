// The player's profile: globals that mirror the settings store, and the one way to change both.
#pragma once

#include <limits>
#include <string_view>

namespace game {

inline constexpr int LevelCount = 90;
inline constexpr int SkinCount = 10;

inline int TotalCoin = 0;
inline int LevelOpen = 0;    ///< The highest unlocked level; one past the last when all are won.
inline int SelectedBall = 0; ///< The comet skin in use.
inline int ShadowBallCNT = 0;
inline int GhostCommetCNT = 0;
inline int SkipCommetCNT = 0;
inline int SkipLevelCNT = 0;
inline bool isAdPurchased = false;

/// A number of the profile: its key, its global, and the range that both are kept in.
struct ProfileNumber {
    std::string_view key;
    int& value;
    int atFirstLaunch;
    int lowest = 0;
    int highest = std::numeric_limits<int>::max();

    /// Copies the stored value into the global.
    void reload() const;
};

inline constexpr ProfileNumber Coins{"TotalCoin", TotalCoin, 200};
inline constexpr ProfileNumber Progress{"LevelOpen", LevelOpen, 1, 1, LevelCount + 1};
inline constexpr ProfileNumber Skin{"SelectedBall", SelectedBall, 1, 1, SkinCount};
inline constexpr ProfileNumber Shields{"ShadowBallCNT", ShadowBallCNT, 1};
inline constexpr ProfileNumber Ghosts{"GhostCommetCNT", GhostCommetCNT, 1};
inline constexpr ProfileNumber CommetSkips{"SkipCommetCNT", SkipCommetCNT, 1};
inline constexpr ProfileNumber LevelSkips{"SkipLevelCNT", SkipLevelCNT, 1};

/// Changes that reach the disk together or not at all:
/// `ProfileChange().add(Coins, -100).add(Shields, 1).save()`.
class ProfileChange {
public:
    [[nodiscard]] ProfileChange& set(const ProfileNumber& number, int value);
    /// Adds to the stored value, stopping at the ends of the number's range.
    [[nodiscard]] ProfileChange& add(const ProfileNumber& number, int amount);
    [[nodiscard]] ProfileChange& unlockSkin(int skin);
    [[nodiscard]] ProfileChange& removeAds();
    [[nodiscard]] ProfileChange& useTodaysSpin();
    void save();
};

/// Gives every key of the profile that the store lacks its first-launch value, brings stored values into
/// range and fills the globals.
void loadProfile();
void reloadItemCounts();

bool ownsSkin(int skin);
/// Only the day of the month is stored, so the same day of a later month counts too.
bool hasSpunToday();

} // namespace game

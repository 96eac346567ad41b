// What the screens tell one another during one run of the game. None of it is stored.
#pragma once

namespace game {

/// The values of `WhichSelected`.
enum ShopTab { CommetsTab = 1, ItemsTab, CoinsTab };

inline int isSelectedLevel;   ///< The number of the level chosen or being played.
inline ShopTab WhichSelected; ///< The tab that the shop opens on.
inline bool isLS;             ///< The shop was opened from the level grid, not from a level.
inline int GeneratedCoin;     ///< The coins offered for the present win.
inline int AdsCNT;            ///< Levels won or lost.
inline int RateUSCNT;         ///< Levels won.
inline int isVideoFlag;       ///< 1 while a video's reward is earned and not yet booked.
inline bool isVideoRunning;   ///< Set with `isVideoFlag`, but cleared when a new wait begins.
inline int isMusic;           ///< 1 while the sound *effects* are on.
inline int isVocal;           ///< 1 while the background *music* is on.
inline bool isIphon5;         ///< The tall layout is in use.
inline float Scale_XY;        ///< The squeeze of popups and of the settings' pictures.

/// Gives each the value that a run starts with.
inline void resetRunState() {
    isSelectedLevel = 1;
    WhichSelected = CommetsTab;
    isLS = false;
    GeneratedCoin = 0;
    AdsCNT = 0;
    RateUSCNT = 0;
    isVideoFlag = 0;
    isVideoRunning = false;
    isMusic = 1;
    isVocal = 1;
    isIphon5 = false;
    Scale_XY = 1;
}

} // namespace game

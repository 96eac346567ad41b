// A quiet line at the foot of every screen, or at the top of one that asks, while the player's progress
// cannot be saved, saying why.
#pragma once

#include "app/toolkit.h"

namespace game {

/// Needs a running engine, which outlives it. It follows the settings store's saves from its construction on.
class SaveNotice {
public:
    SaveNotice();
    ~SaveNotice();
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;

private:
    void update();

    Label& Line;
};

/// While one lives, the line lies at the top of the window instead, for a screen whose foot is full of words.
class SaveLineAtTop {
public:
    SaveLineAtTop();
    ~SaveLineAtTop();
    SaveLineAtTop(const SaveLineAtTop&) = delete;
    SaveLineAtTop& operator=(const SaveLineAtTop&) = delete;
};

} // namespace game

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

/// A node of a screen whose foot is full of words: while that screen is seen, the line lies at the top of the
/// window instead. It is seen from the middle of the fade that opens it to the middle of the one that leaves
/// it.
class SaveLineAtTop : public Node {
public:
    SaveLineAtTop();
    ~SaveLineAtTop() override;
    SaveLineAtTop(const SaveLineAtTop&) = delete;
    SaveLineAtTop& operator=(const SaveLineAtTop&) = delete;

    /// Whether the screen that holds it is the one seen now.
    bool isSeen() const;

private:
    /// Follows the fade that opens its screen. A fade that leaves it ends with its screen.
    void settle() override;
};

} // namespace game

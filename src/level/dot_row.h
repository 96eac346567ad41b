// The launch order under a level's buttons: a dot for each comet, and an arrow over the next to go.
#pragma once

#include "app/toolkit.h"
#include "level/layouts/level_layout.h"

#include <vector>

namespace game {

class DotRow : public Node {
public:
    explicit DotRow(const LevelLayout& layout);

    /// Shows the first `launched` comets as gone and the next as waiting.
    void showWaiting(int launched);
    /// `index` counts from 0.
    void showLaunched(int index);

private:
    std::vector<Sprite*> Dot;
    Sprite* Arrow = nullptr;
};

} // namespace game

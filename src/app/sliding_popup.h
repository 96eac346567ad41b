// The container of a popup's panel and buttons, which drops in from above the window.
#pragma once

#include "app/toolkit.h"

namespace game {

class SlidingPopup : public Node {
public:
    /// Adds one over `screen`'s other nodes, narrowed to `widthScale` about the window's centre line.
    static SlidingPopup& addTo(Node& screen, float widthScale = 1);

    /// Pulls back a little, leaves through the top and then calls `then`.
    void slideOut(std::function<void()> then);
};

} // namespace game

// The wait for a rewarded video: covers its screen, and books the reward once or gives up after a while.
#pragma once

#include "app/toolkit.h"

#include <functional>
#include <string_view>

namespace game {

/// What a video pays on the level grid and in the shop.
void grantVideoCoins();

class VideoWait : public Node {
public:
    VideoWait(std::string_view dimPicture, std::function<void()> grant);

    /// Asks for the video and starts waiting. Does nothing while a wait is on.
    void Replace_Video();

private:
    void update();
    void Video_NotAvailable();

    std::function<void()> grant_;
    Menu& LoadingMenu;
    Sprite& LoadingSpinner;
};

} // namespace game

// The shop's coin tab: a rewarded video, and four coin packs from the store.
#pragma once

#include "app/screen.h"
#include "app/video_wait.h"

#include <vector>

namespace game {

class CoinShop : public Screen {
public:
    static std::unique_ptr<CoinShop> create() { return std::make_unique<CoinShop>(); }
    CoinShop();

private:
    void onTouchEnded() override;

    std::vector<Sprite*> CoinTile;
    VideoWait* Video = nullptr;
};

} // namespace game

// The coin balance at the top right of a squeezed layer. It follows the profile on every tick.
#pragma once

#include "app/toolkit.h"

namespace game {

class CoinCounter : public Node {
public:
    CoinCounter();

    Sprite& CoinIcon;
    Sprite& CoinPlusBtn;
    Label& TotalCoinLbl;

private:
    void UpdateCoin();
};

} // namespace game

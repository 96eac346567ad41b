/*
 * Shows the coin icon, the plus sign and a balance that is read again from the settings store on
 * each tick, so a purchase or a prize appears without any notification.
 */
#include "app/coin_counter.h"

#include "app/layout.h"
#include "app/profile.h"

namespace game {

CoinCounter::CoinCounter()
    : CoinIcon(add<Sprite>("LS_Coin.png", Vec2{686, 1110})),
      CoinPlusBtn(add<Sprite>("LS_CoinPlusSign.png", Vec2{647, 1083})),
      TotalCoinLbl(add<Label>(std::to_string(TotalCoin), bold(CounterFont, 40), Vec2{711, 1115})) {
    UpdateCoin();
    scheduleEveryTick(&CoinCounter::UpdateCoin);
}

void CoinCounter::UpdateCoin() {
    constexpr float RoomBesideTheCoin = 92;
    Coins.reload();
    TotalCoinLbl.setText(std::to_string(TotalCoin));
    // Fitted after each new text, since more digits need more width.
    TotalCoinLbl.shrinkToFit(RoomBesideTheCoin);
}

} // namespace game

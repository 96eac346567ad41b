/*
 * Draws the win's coins as the overlay is made, then brings in one of two button rows. A first win
 * saves the progress and offers the coins, either as they are or doubled for a video; a repeated
 * win shows the ways on at once. isOfferOpen_ tells which row takes taps, and closing the offer
 * keeps one win from being paid twice. Plain coins are paid here, doubled ones by Claim_Popup.
 */
#include "results/level_complete.h"

#include "app/coin_counter.h"
#include "app/navigation.h"
#include "app/profile.h"
#include "app/run_state.h"
#include "results/claim_popup.h"

#include <array>
#include <span>

namespace game {
namespace {

constexpr int WinsPerRatingRequest = 5;

// Repeated amounts weight the draw: 100 fills two of the four early places, and 120 three of the
// five late ones.
int drawWinCoins(int level) {
    constexpr int LastEarlyLevel = 20;
    static constexpr std::array Early{100, 110, 120, 100};
    static constexpr std::array Late{120, 130, 140, 120, 120};
    const auto amounts = level <= LastEarlyLevel ? std::span<const int>(Early) : std::span<const int>(Late);
    // The draw starts at 1, so 1 to 4 becomes index 0 to 3.
    return amounts[engine::system().randomInt(1, static_cast<int>(amounts.size())) - 1];
}

} // namespace

LevelComplete::LevelComplete(bool isFirstWin) : ResultOverlay("LCS_BG.png") {
    ++RateUSCNT;
    // Has to be set before buildOffer, which prints it. Claim_Popup later doubles the same value.
    GeneratedCoin = drawWinCoins(isSelectedLevel);
    buildOffer();
    raiseAll(add<CoinCounter>(), FrontZ);
    WonPic.run(withRests(pulse(SlowPressStep, {1, 1}, 0.8f), 2));
    slideIn(WonPic, 0.5f, 800);

    if (isFirstWin) {
        bookFirstWin();
    } else {
        showWaysOn();
    }
    // A request that falls on an interstitial's turn is dropped, not put off: after a count of 5,
    // the next that can ask is 10.
    if (!isInterstitialTurn() && RateUSCNT % WinsPerRatingRequest == 0) {
        pushRatingPopup();
    }
}

void LevelComplete::buildOffer() {
    auto& RewardLbl =
        CoinBtn.add<Label>(std::to_string(GeneratedCoin), fiery(bold(CounterFont, 40)), Vec2{107, 48});
    auto& DoubleBadge = WatchBtn.add<Sprite>("LCS_2XBtn.png", Vec2{68, 98});
    RewardLbl.globalZ = DoubleBadge.globalZ = FrontZ;
    DoubleBadge.run(badgeWobble());
}

void LevelComplete::bookFirstWin() {
    constexpr float OfferY = 134;
    isOfferOpen_ = true;
    slideIn(WatchBtn, 0.5f, OfferY);
    slideIn(CoinBtn, 0.5f, OfferY);
    // Saved before any coins are taken, so leaving the offer open does not cost the player the
    // level. After a level skip this writes the same number again: level 7 gives 8 both times.
    ProfileChange().set(Progress, isSelectedLevel + 1).save();
}

void LevelComplete::showWaysOn() {
    slideIn(HomeBtn, 0.5f, ButtonRowY);
    slideIn(RestartBtn, 0.8f, ButtonRowY);
    slideIn(NextBtn, 1.1f, ButtonRowY);
}

void LevelComplete::onTouchEnded() {
    // Only one row of buttons counts: a mouse let go below the window could hit the row that waits there.
    if (isOfferOpen_) {
        tapOffer();
    } else if (isHit(HomeBtn)) {
        tapToLeave(HomeBtn, [this] { Home_Screen(); });
    } else if (isHit(RestartBtn)) {
        tapToLeave(RestartBtn, [this] { ReplaceScreen(); });
    } else if (isHit(NextBtn)) {
        tapToLeave(NextBtn, openNextLevel);
    }
}

void LevelComplete::tapOffer() {
    if (isHit(CoinBtn)) {
        takeCoins();
    } else if (isHit(WatchBtn)) {
        Tap_Sound();
        press(WatchBtn, [this] { watchVideo(); });
    }
}

void LevelComplete::takeCoins() {
    // Closed before the coins are paid, so neither another tap nor a video button still in its
    // press can use the offer again.
    isOfferOpen_ = false;
    Tap_Sound();
    ProfileChange().add(Coins, GeneratedCoin).save();

    auto& burst = add<ParticleEmitter>("coinsJump.plist", WindowCentre);
    burst.globalZ = 10;
    burst.removeWhenFinished();
    for (Sprite* button : {&WatchBtn, &CoinBtn}) {
        button->run(slideTo(0.2f, 0.3f, {button->position.x, BelowTheWindow}));
    }
    showWaysOn();
}

void LevelComplete::watchVideo() {
    // The coins may have been taken during the button's press.
    if (isOfferOpen_) {
        Video.Replace_Video();
    }
}

void LevelComplete::grantDoubledCoins() {
    // Tests and closes the offer in one step, so a second call opens no second popup.
    if (std::exchange(isOfferOpen_, false)) {
        WonPic.visible = WatchBtn.visible = CoinBtn.visible = false;
        adopt(Claim_Popup::create()).globalZ = 500;
    }
}

} // namespace game

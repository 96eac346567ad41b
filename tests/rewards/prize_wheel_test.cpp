// The daily wheel: what each draw pays, the video bonus, and one spin a day.
#include "reward_seeker.h"

#include "app/run_state.h"
#include "shop/spin_popup.h"

namespace rewards {
namespace {

using testing::IsEmpty;

constexpr std::string_view WheelButton = "LS_SpinBtnUppart.png";
constexpr std::string_view Wheel = "Main_Spin.png";
constexpr std::string_view Back = "SS_Back.png";
constexpr std::string_view Close = "SpinClose.png";
constexpr std::string_view VideoButton = "Spin_VideoBtn.png";

struct Spinner : RewardSeeker {
    explicit Spinner(const Numbers& changes = {}) : RewardSeeker(changes) {
        goToLevelGrid();
        tap(WheelButton);
        waitFor(Wheel);
        waitForInput();
    }

    // The draw must be set before the tap, because the tap starts the spin that uses it.
    void spin(int draw) {
        system.nextDraws = {draw};
        tapSky();
    }
    void spinToThePrize(int draw) {
        spin(draw);
        // The slowest draw takes 7.5 seconds and pays about half a second later, so after ten the
        // popup with the prize is open.
        wait(10);
    }
    /// Waits for the level grid, and returns whether the wheel can be opened from there.
    bool maySpinAgain() {
        waitFor("LS_BG.png");
        tapWhenReady(WheelButton);
        wait(1);
        // Exactly one of the two must show, the wheel or the message. Both or neither would fail
        // here, whatever the caller expects.
        EXPECT_NE(sees(Wheel), sees("Come back tomorrow!"));
        return sees(Wheel);
    }
};

TEST(PrizeWheel, EachDrawStopsOnItsPrize) {
    struct Draw {
        float seconds;
        const char* key;
        int amount;
        std::string_view picture, doublePicture;
    };
    const auto coins = [](float seconds, int amount) {
        return Draw{seconds, "TotalCoin", amount, "SPin_COin.png", "2X_Coin.png"};
    };
    const auto shield = [](float seconds) {
        return Draw{seconds, "ShadowBallCNT", 1, "Spin_Shadow_Big.png", "2X_ShadowBall.png"};
    };
    // Draws are numbered from 1. The increment sits inside the trace below, so the loop depends on
    // that line to move on to the next draw.
    int number = 0;
    for (const Draw& draw :
         {coins(6.5, 100), shield(6.75), coins(7, 50), shield(7.25), coins(7.5, 200), coins(7.5, 200),
          coins(7.25, 150), Draw{7, "SkipCommetCNT", 1, "Spin_SkipComet.png", "2X_Skip.png"}}) {
        SCOPED_TRACE(++number);
        Spinner player({{"TotalCoin", 1000}});
        player.spin(number);
        // Together with the 0.1 seconds below, this brackets the moment of payment at half a
        // second past `seconds`. For draw 1 nothing is booked after 6.95 seconds, and the 100
        // coins are there after 7.05.
        player.wait(draw.seconds + 0.45f);
        EXPECT_THAT(player.gains(), IsEmpty());
        player.wait(0.1f);
        EXPECT_EQ(player.gains(), (Numbers{{draw.key, draw.amount}}));

        player.wait(1);
        EXPECT_TRUE(player.seesAtOnce({draw.picture, draw.doublePicture, std::to_string(player.coins())}));
        // For an item this is 0, and the check below then requires that no "0" is shown. For draw
        // 1 it is 100, which must be on view beside the balance of 1100.
        const int coinsWon = player.coins() - 1000;
        EXPECT_EQ(player.sees(std::to_string(coinsWon)), coinsWon > 0);
    }
}

TEST(PrizeWheel, SpinsOnceADay) {
    Spinner player;
    EXPECT_TRUE(player.sees("Tap to Spin"));
    player.spin(1);
    EXPECT_FALSE(player.sees("Tap to Spin"));
    // Taps once a second for 20 seconds, through the spin and well into the popup. Gains of just
    // 100 show that none of these taps started another spin.
    for (int second = 0; second < 20; ++second) {
        player.tapSky();
        player.wait(1);
    }
    EXPECT_EQ(player.gains(), (Numbers{{"TotalCoin", 100}}));

    player.tap(Close);
    EXPECT_FALSE(player.maySpinAgain());
    // Lets the message from the refused attempt go away first, as `maySpinAgain` accepts only one
    // of message and wheel.
    player.wait(2);
    // Moves the simulated date on by a day, which must be enough to allow the next spin.
    ++player.system.today;
    EXPECT_TRUE(player.maySpinAgain());
}

TEST(PrizeWheel, BackKeepsTheSpinBeforeItAndForfeitsItDuringIt) {
    for (const bool isSpinning : {false, true}) {
        SCOPED_TRACE(isSpinning);
        Spinner player;
        if (isSpinning) {
            player.spin(1);
            // Draw 1 turns for 6.5 seconds, so Back is tapped in mid-spin.
            player.wait(3);
        }
        player.tap(Back);
        // Longer than the rest of the spin, so a prize that was still paid after leaving would be
        // noticed.
        player.wait(10);
        EXPECT_THAT(player.gains(), IsEmpty());
        // The day's spin is used up when the wheel starts, not when it pays: leaving early loses
        // both the prize and the spin.
        EXPECT_EQ(player.maySpinAgain(), !isSpinning);
    }
}

TEST(PrizeWheel, OnlyCloseLeavesThePrizeAndItLeavesOnce) {
    Spinner player;
    player.spinToThePrize(1);
    // Neither the Back button nor the back key may close the prize. If one did, the Close button
    // tapped below would be gone and its sound would be missing.
    player.tap(Back);
    player.pressBackKey();
    player.wait(1);

    // Counted after the ignored attempts, so that only the hasty taps below are measured. They
    // fall within one press, and the first must win over the second Close and the video button.
    const int soundsBefore = player.tapSounds();
    for (const std::string_view button : {Close, Close, VideoButton}) {
        player.tap(button);
        player.tick(3);
    }
    player.wait(1);
    EXPECT_TRUE(player.isOnLevelGrid());
    EXPECT_EQ(player.tapSounds(), soundsBefore + 1);
}

TEST(PrizeWheel, EitherButtonsVideoAddsTwiceTheCoinsOrOneMoreItemOnce) {
    struct Bonus {
        int draw;
        std::string_view button;
        // The prize and its bonus together. Draw 3 pays 50 and the video twice that, 50 + 100 =
        // 150; draw 1 gives 100 + 200 = 300; a shield or comet skip gains one more, 1 + 1 = 2.
        Numbers inAll;
    };
    for (const Bonus& bonus :
         {Bonus{3, VideoButton, {{"TotalCoin", 150}}}, Bonus{1, "2X_Coin.png", {{"TotalCoin", 300}}},
          Bonus{2, "2X_ShadowBall.png", {{"ShadowBallCNT", 2}}},
          Bonus{8, VideoButton, {{"SkipCommetCNT", 2}}}}) {
        SCOPED_TRACE(bonus.draw);
        Spinner player;
        player.spinToThePrize(bonus.draw);
        // Near the top, which for the smaller button is clear of the larger.
        const engine::Rect place = player.placeOf(bonus.button).value_or(engine::Rect{});
        // The place is kept as a point because the button disappears after the video, and a tap by
        // name would then have nothing to aim at.
        const Vec2 button{place.centre().x, place.max.y - 2};
        player.tapAt(button);
        player.tick(3);
        // Three ticks after the first tap, within its press. This tap and the one after the video
        // must not earn a second bonus.
        player.tapAt(button);
        player.watchVideo();
        player.tapAt(button);
        player.wait(5);

        EXPECT_EQ(player.gains(), bonus.inAll);
        EXPECT_TRUE(player.sees(std::to_string(player.coins())));
        EXPECT_FALSE(player.seesAnyOf({VideoButton, bonus.button, "LF_loading.png"}));
    }
}

TEST(PrizeWheel, AfterItsVideoThePopupShowsAllThatTheSpinGivesAndTheCounterAgreesWithTheProfile) {
    struct Case {
        int draw;
        // What the popup reads before and after the video. Draw 5 pays 200 and the video adds 400,
        // so the popup must then show the sum of 600, not the bonus alone.
        std::string_view before, after;
    };
    for (const Case& prize : {Case{5, "200", "600"}, Case{2, "1 shield", "2 shields"},
                              Case{8, "1 comet skip", "2 comet skips"}}) {
        SCOPED_TRACE(prize.draw);
        Spinner player;
        player.spinToThePrize(prize.draw);
        // True only if the text is drawn and lies wholly on the popup. The same words elsewhere on
        // the screen don't count, and a missing popup gives an empty rectangle that covers no
        // text.
        const auto isOnThePopup = [&](std::string_view text) {
            const std::optional<engine::Rect> place = player.placeOf(text);
            return place && player.placeOf("Spin_Popup.png").value_or(engine::Rect{}).covers(*place);
        };
        EXPECT_TRUE(isOnThePopup(prize.before));
        player.tap(VideoButton);
        player.watchVideo();
        player.wait(1);

        EXPECT_TRUE(isOnThePopup(prize.after));
        EXPECT_FALSE(player.sees(prize.before));
        const std::optional<engine::Rect> counter = player.placeOf(std::to_string(player.coins()));
        ASSERT_TRUE(counter.has_value());
        // Overlapping the coin picture identifies the text as the counter. For draw 5 it reads
        // 800, the 200 at the start and the 600 from the spin.
        EXPECT_TRUE(player.placeOf("LS_Coin.png").value_or(engine::Rect{}).overlaps(*counter));
    }
}

TEST(PrizeWheel, AVideoCutShortPaysNothingAndMayBeTriedAgain) {
    Spinner player;
    player.spinToThePrize(1);
    player.tap(VideoButton);
    player.tapWhenReady("Offline_Close.png");
    // Closing the video early still leaves the wait on the screen for about ten seconds; only
    // after it can the button be tapped again.
    player.wait(10.1f);
    EXPECT_EQ(player.coins(), 300);
    player.tap(VideoButton);
    player.watchVideo();
    // 200 at the start, 100 from draw 1 and 200 from the completed video. The one cut short has
    // added nothing.
    EXPECT_EQ(player.coins(), 500);
}

TEST(PrizeWheel, APressThatOutlastsTheRewardStartsNoSecondVideo) {
    // With ads removed no card takes the finger, as with a plug-in that is slow to show its video.
    Spinner player({{"isAdPurchased", 1}});
    player.spinToThePrize(1);
    const Vec2 button = player.centreOf(VideoButton);
    player.tapAt(button);
    // With the same start and end this is a finger resting on the button, held for 13 ticks, one
    // more than a press takes.
    player.drag(button, button, PressTicks + 1);
    for (int reward = 0; reward < 2; ++reward) {
        // Raises by hand the flag that reports a watched video, twice in a row. Only the first may
        // pay, 300 + 200 = 500; if the long press had started a second video, the second flag
        // would bring 700.
        game::isVideoFlag = 1;
        player.wait(1);
    }
    EXPECT_EQ(player.coins(), 500);
}

TEST(PrizeWheel, HasPicturesEvenForThePrizeThatItNeverStopsOn) {
    const support::Player player;
    // Built directly, since none of the eight draws tested above stops on this prize and the wheel
    // can't be made to show it.
    const game::SpinPopup popup({game::Prize::GhostPrize});
    EXPECT_GT(popup.PrizePic.size.x, 0);
    EXPECT_GT(popup.DoubleBtn.size.x, 0);
}

} // namespace
} // namespace rewards

/*
 * Spins the wheel once and pays the prize of the segment that last touched the pointer's body. A
 * touch leads to spin, whose final action calls GiftOpen; half a second later OpenPopup shows and
 * books the prize. While the wheel turns, contactBegan keeps overwriting lastSegment_, and that is
 * how the stopping place becomes a prize. Once the popup is open, touches go to it, and its video
 * can add a bonus through grantVideoBonus.
 */
#include "shop/spin_screen.h"

#include "app/navigation.h"
#include "app/profile.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct SegmentSpec {
    Vec2 position; ///< In the wheel's picture.
    Prize prize;
};

/// Clockwise from the top. A segment's body tag is its number, counted from 1.
constexpr std::array Segments{
    SegmentSpec{{248, 433}, {Prize::CoinPrize, 100}}, SegmentSpec{{376, 381}, {Prize::CommetSkipPrize}},
    SegmentSpec{{436, 251}, {Prize::CoinPrize, 150}}, SegmentSpec{{379, 112}, {Prize::GhostPrize}},
    SegmentSpec{{244, 52}, {Prize::CoinPrize, 200}},  SegmentSpec{{124, 96}, {Prize::CoinPrize, 200}},
    SegmentSpec{{54, 238}, {Prize::CoinPrize, 50}},   SegmentSpec{{111, 381}, {Prize::ShieldPrize}},
};

struct Turn {
    float seconds;
    float degrees;
};

/// One of these ends each spin. They stop on segments 1, 8, 7, 8, 5, 5, 3 and 2, and that sets the odds.
constexpr std::array LastTurns{
    Turn{2, 360}, Turn{2.25, 405}, Turn{2.5, 450},  Turn{2.75, 405},
    Turn{3, 540}, Turn{3, 540},    Turn{2.75, 270}, Turn{2.5, 315},
};

enum Depth { PopupDepth = 10, VideoDepth };

void addBody(Node& parent, Vec2 at, int tag, std::uint32_t collisionMask) {
    auto& node = parent.add<Node>();
    node.position = at;
    node.body = Body{
        .radius = 30, .tag = tag, .categoryMask = 1, .collisionMask = collisionMask, .contactTestMask = 1};
}

} // namespace

Spin_Screen::Spin_Screen() {
    Indicator.anchor = {0.5, 1};
    TapLbl.run(withRests(pulse(), 2));
    buildBodies();
    // The callback looks up popup_ when it runs, not here, where it is still null.
    Video =
        &adopt(std::make_unique<VideoWait>("Black_BG.png.png", [this] { grantVideoBonus(); }), VideoDepth);
    applyTallLayout(*this);
}

void Spin_Screen::buildBodies() {
    constexpr std::uint32_t SegmentMask = 2;
    constexpr std::uint32_t IndicatorMask = 3;
    constexpr Vec2 IndicatorBody{389, 776};
    int number = 0;
    for (const SegmentSpec& Segment : Segments) {
        // The first segment gets tag 1, which leaves 0 for the pointer. These bodies are children
        // of the wheel and turn with it; the pointer's is a child of the screen and stays put.
        addBody(Wheel, Segment.position, ++number, SegmentMask);
    }
    addBody(*this, IndicatorBody, 0, IndicatorMask);
}

void Spin_Screen::onTouchBegan() {
    if (popup_ == nullptr && isHit(BackBtn)) {
        tapToLeave(BackBtn, [this] { Home_Screen(); });
    }
}

void Spin_Screen::onTouchEnded() {
    if (popup_ != nullptr) {
        tapPopup();
    } else if (!IsSpun) {
        spin();
    }
}

void Spin_Screen::spin() {
    // Saved before the wheel moves, so leaving in mid-spin still uses up the day's spin, while the
    // prize is booked only when the popup opens.
    ProfileChange().useTodaysSpin().save();
    IsSpun = true;
    TapLbl.visible = false;
    const Turn last = LastTurns.at(engine::system().randomInt(1, LastTurns.size()) - 1);
    // The first three rotations are whole turns, so the last alone decides where the wheel stops.
    // Eight segments lie 45 degrees apart: 405 is a full turn plus 45, which brings segment 8, the
    // one before the top, to the pointer.
    Wheel.run(sequence(rotateBy(1, 720), rotateBy(1.5f, 720), rotateBy(2, 720),
                       rotateBy(last.seconds, last.degrees), call([this] { GiftOpen(); })));
}

void Spin_Screen::contactBegan(Node& a, Node& b) {
    // The other body is the pointer's, whose tag is 0.
    lastSegment_ = std::max(a.body->tag, b.body->tag);
    if (Indicator.runningActionCount() == 0) {
        Indicator.run(turns(rotateTo, 0.05f, {-15, 0}));
    }
}

void Spin_Screen::GiftOpen() {
    if (lastSegment_ != 0) {
        scheduleOnce(&Spin_Screen::OpenPopup, 0.5f);
    }
}

void Spin_Screen::OpenPopup() {
    // Tags count from 1 and the table from 0: tag 8 pays entry 7, a shield.
    popup_ = &adopt(std::make_unique<SpinPopup>(Segments.at(lastSegment_ - 1).prize), PopupDepth);
    popup_->prize.book();
}

void Spin_Screen::tapPopup() {
    if (isHit(popup_->CloseBtn)) {
        Tap_Sound();
        pressToLeave(popup_->CloseBtn, [this] { Home_Screen(); });
    } else if (popup_->offersVideo() && (isHit(popup_->VideoBtn) || isHit(popup_->DoubleBtn))) {
        Tap_Sound();
        press(popup_->VideoBtn, [this] { watchVideo(); });
    }
}

void Spin_Screen::watchVideo() {
    // An earlier video's reward may have been booked during the button's press.
    if (popup_->offersVideo()) {
        Video->Replace_Video();
    }
}

void Spin_Screen::grantVideoBonus() {
    // This makes offersVideo false, which keeps watchVideo from starting a second video.
    popup_->showVideoBonus();
    popup_->prize.bookVideoBonus();
}

void Spin_Screen::Home_Screen() {
    openLevelGrid(Transition::Fade);
}

} // namespace game

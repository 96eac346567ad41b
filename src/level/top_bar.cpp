#include "level/top_bar.h"

#include "app/layout.h"
#include "app/profile.h"

namespace game {
namespace {

constexpr Color Yellow{255, 228, 51};
constexpr Color Green{0, 244, 165};

Label& addCountLabel(Node& button, Vec2 at, Color color) {
    return button.add<Label>("99", bold(DisplayFont, 25, color), at);
}

} // namespace

TopBar::TopBar()
    : GhostCommetLbl(addCountLabel(GhostBtn, {95, 35}, Yellow)),
      SkipCommetLbl(addCountLabel(SkipCommetBtn, {50, -5}, Green)),
      SkipLevelLbl(addCountLabel(SkipLevelBtn, {51, -1}, Green)),
      ShadowBallLbl(addCountLabel(ShadowBtn, {78, -3}, Yellow)) {
    scheduleEvery(&TopBar::InitHint, 0.1f);
}

void TopBar::InitHint() {
    reloadItemCounts();
    GhostCommetLbl.setText(twoDigits(GhostCommetCNT));
    SkipCommetLbl.setText(twoDigits(SkipCommetCNT));
    SkipLevelLbl.setText(twoDigits(SkipLevelCNT));
    ShadowBallLbl.setText(twoDigits(ShadowBallCNT));
}

} // namespace game

#include "level/top_bar.h"

#include "app/layout.h"
#include "app/profile.h"

namespace game {
namespace {

constexpr Color Yellow{255, 228, 51};
constexpr Color Green{0, 244, 165};

/// Kept clear at each end of a tag, inside its rounded ends.
constexpr float TagPadding = 6;

/// The count is its button's child, so that it lies over the disc, but it stands on the middle of its tag.
Label& addCountLabel(Node& button, const Sprite& tag, Color color) {
    return button.add<Label>("99", bold(DisplayFont, 25, color), tag.position - button.boundingBox().min);
}

/// Counts of more digits than the tag holds are drawn smaller.
void showCount(Label& label, int count, const Sprite& tag) {
    label.setText(twoDigits(count));
    label.shrinkToFit(tag.size.x - 2 * TagPadding);
}

} // namespace

TopBar::TopBar()
    : GhostCommetLbl(addCountLabel(GhostBtn, GhostTag, Yellow)),
      SkipCommetLbl(addCountLabel(SkipCommetBtn, SkipCommetTag, Green)),
      SkipLevelLbl(addCountLabel(SkipLevelBtn, SkipLevelTag, Green)),
      ShadowBallLbl(addCountLabel(ShadowBtn, ShadowTag, Yellow)) {
    scheduleEvery(&TopBar::InitHint, 0.1f);
}

void TopBar::InitHint() {
    reloadItemCounts();
    showCount(GhostCommetLbl, GhostCommetCNT, GhostTag);
    showCount(SkipCommetLbl, SkipCommetCNT, SkipCommetTag);
    showCount(SkipLevelLbl, SkipLevelCNT, SkipLevelTag);
    showCount(ShadowBallLbl, ShadowBallCNT, ShadowTag);
}

} // namespace game

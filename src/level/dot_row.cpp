#include "level/dot_row.h"

#include "app/layout.h"
#include "app/profile.h"

namespace game {
namespace {

constexpr std::string_view PendingDot = "LevelDot.png";

std::string launchedDot() {
    return numbered("PA_Balll_", SelectedBall);
}

std::string waitingDot() {
    return numbered("PA_Balll_Glow_", SelectedBall);
}

struct RowForm {
    Vec2 firstDot;
    float pitch;
    float arrowY; ///< The middle of the arrow's box, which holds no more than its point.
};

/// In every form the arrow stands a unit over its dot, which keeps it clear of the counts' tags above.
RowForm rowForm(int dotCount) {
    switch (dotCount) {
    case 2:
        return {{365, 1033}, 55, 1045};
    case 3:
        return {{354, 1032}, 45, 1044};
    default:
        return {{400 - 20 * static_cast<float>(dotCount - 1), 1032}, 40, 1044};
    }
}

} // namespace

DotRow::DotRow(const LevelLayout& layout) {
    auto& BackPart = add<Sprite>(layout.BackPartPicture, Vec2{384, 1030});
    BackPart.scale.x = layout.BarScaleX;

    const RowForm form = rowForm(layout.DotCount);
    for (int index = 0; index < layout.DotCount; ++index) {
        const Vec2 at = form.firstDot + Vec2{form.pitch * static_cast<float>(index), 0};
        Dot.push_back(&add<Sprite>(PendingDot, at));
        Dot.back()->scale.x = layout.DotScaleX;
    }
    Arrow = &add<Sprite>("PA_Arrow.png", Vec2{0, form.arrowY});
    showWaiting(0);
}

void DotRow::showWaiting(int launched) {
    for (int index = 0; index < launched; ++index) {
        showLaunched(index);
    }
    Dot.at(launched)->setPicture(waitingDot());
    for (int index = launched + 1; index < std::ssize(Dot); ++index) {
        Dot[index]->setPicture(PendingDot);
    }
    Arrow->position.x = Dot[launched]->position.x;
}

void DotRow::showLaunched(int index) {
    Dot.at(index)->setPicture(launchedDot());
}

} // namespace game

#include "app/save_notice.h"

#include "app/layout.h"

#include <algorithm>

namespace game {
namespace {

/// Just clear of the foot of the window, where the banner lies, and below every screen's buttons.
constexpr Vec2 FootPlace{384, 62};
/// Its box a few units under the top of the window, halfway between the back button and the coin counter.
constexpr Vec2 TopPlace{351, 1007};
/// The room between those two, less some space on either side, so that a long reason keeps clear of both.
constexpr float LineRoom = 490;
constexpr int LineSize = 21;
constexpr Color LineColor{217, 204, 255};
constexpr Color LineShade{14, 9, 38};
constexpr std::string_view Opening = "Progress cannot be saved";

/// The line of the notice that lives, if one does, and how many screens want it at the top.
Label* shownLine = nullptr;
int screensWantingTop = 0;

void placeLine() {
    if (shownLine != nullptr) {
        shownLine->position = screensWantingTop > 0 ? TopPlace : FootPlace;
    }
}

Label& makeLine() {
    TextStyle style = regular(PlainFont, LineSize, LineColor);
    style.glow = LineShade;
    auto& line = director().overlay().add<Label>(std::string(Opening), style, FootPlace);
    line.scale = director().trueShapeScale();
    line.visible = false;
    return line;
}

} // namespace

SaveNotice::SaveNotice() : Line(makeLine()) {
    shownLine = &Line;
    placeLine();
    settings().watchSaves([this] { update(); });
    update();
}

SaveNotice::~SaveNotice() {
    settings().watchSaves({});
    shownLine = nullptr;
    Line.removeFromParent();
}

void SaveNotice::update() {
    const std::string& failure = settings().saveFailure();
    Line.visible = !failure.empty();
    if (Line.visible) {
        Line.setText(std::string(Opening) + ": " + failure);
        Line.scale = director().trueShapeScale() * std::min(1.0f, LineRoom / Line.size.x);
    }
}

SaveLineAtTop::SaveLineAtTop() {
    ++screensWantingTop;
    placeLine();
}

SaveLineAtTop::~SaveLineAtTop() {
    --screensWantingTop;
    placeLine();
}

} // namespace game

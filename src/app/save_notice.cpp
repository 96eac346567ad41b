#include "app/save_notice.h"

#include "app/layout.h"

namespace game {
namespace {

/// Just clear of the foot of the window, where the banner lies, and below every screen's buttons.
constexpr Vec2 LinePlace{384, 62};
constexpr int LineSize = 21;
constexpr Color LineColor{217, 204, 255};
constexpr Color LineShade{14, 9, 38};
constexpr std::string_view Opening = "Progress cannot be saved";

Label& makeLine() {
    TextStyle style = regular(PlainFont, LineSize, LineColor);
    style.glow = LineShade;
    auto& line = director().overlay().add<Label>(std::string(Opening), style, LinePlace);
    line.scale = director().trueShapeScale();
    line.visible = false;
    return line;
}

} // namespace

SaveNotice::SaveNotice() : Line(makeLine()) {
    settings().watchSaves([this] { update(); });
    update();
}

SaveNotice::~SaveNotice() {
    settings().watchSaves({});
    Line.removeFromParent();
}

void SaveNotice::update() {
    const std::string& failure = settings().saveFailure();
    Line.visible = !failure.empty();
    if (Line.visible) {
        Line.setText(std::string(Opening) + ": " + failure);
    }
}

} // namespace game

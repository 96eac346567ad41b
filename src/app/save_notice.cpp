#include "app/save_notice.h"

#include "app/layout.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

/// Just clear of the foot of the window, where the banner lies, and below every screen's buttons.
constexpr Vec2 FootPlace{384, 62};
/// The space kept clear at either end of the line there, inside the window's width.
constexpr float FootMargin = 16;
/// Its box a few units under the top of the window, halfway between the back button and the coin counter.
constexpr Vec2 TopPlace{351, 1007};
/// The room between those two, less some space on either side, so that a long reason keeps clear of both.
constexpr float TopRoom = 490;
constexpr int LineSize = 21;
constexpr Color LineColor{217, 204, 255};
constexpr Color LineShade{14, 9, 38};
constexpr std::string_view Opening = "Progress cannot be saved";

/// The line of the notice that lives, if one does, and the nodes that want it at the top while seen.
Label* shownLine = nullptr;
std::vector<const SaveLineAtTop*> wantingTop;

/// Puts the line in its place, drawn at full size, or narrowed to the room there if it is longer.
void placeLine() {
    if (shownLine == nullptr) {
        return;
    }
    const bool atTop = std::ranges::any_of(wantingTop, &SaveLineAtTop::isSeen);
    shownLine->position = atTop ? TopPlace : FootPlace;
    const float room = atTop ? TopRoom : director().windowSize().x - 2 * FootMargin;
    const float width = shownLine->size.x;
    shownLine->scale = director().trueShapeScale() * (width > room ? room / width : 1.0f);
}

Label& makeLine() {
    TextStyle style = regular(PlainFont, LineSize, LineColor);
    style.glow = LineShade;
    auto& line = director().overlay().add<Label>(std::string(Opening), style, FootPlace);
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
        placeLine();
    }
}

SaveLineAtTop::SaveLineAtTop() {
    wantingTop.push_back(this);
}

SaveLineAtTop::~SaveLineAtTop() {
    std::erase(wantingTop, this);
    placeLine();
}

bool SaveLineAtTop::isSeen() const {
    const Node* root = this;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    const engine::Scene* seen = director().seenScene();
    return seen != nullptr && &seen->layer() == root;
}

void SaveLineAtTop::settle() {
    placeLine();
}

} // namespace game

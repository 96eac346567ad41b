/*
 * Builds a dialog around one picture, shows it in a scene of its own, and hands its owner the
 * answer once it closes.
 */
#include "plugins/card.h"

#include "engine/color_box.h"
#include "engine/engine.h"

namespace plugins {

using namespace engine;

Card::Card(std::string_view picture, OnClosed onClosed) : onClosed_(std::move(onClosed)) {
    constexpr Color Dim{6, 4, 20, 215};
    const Vec2 window = director().windowSize();
    position = window / 2;
    scale = director().trueShapeScale();
    // Reaches a whole window each way from the middle, twice what scale 1 needs, so a smaller
    // scale still leaves the window covered.
    add<ColorBox>(Rect{window * -1, window}, Dim);
    face_ = &add<Sprite>(picture);
}

void Card::show(std::unique_ptr<Card> card) {
    director().showDialog(std::make_unique<Scene>(std::move(card)));
}

void Card::keyReleased(int keyCode) {
    if (keyCode == BackKey) {
        close(false);
    }
}

void Card::close(bool completed) {
    director().closeDialog();
    onClosed_(completed);
}

} // namespace plugins

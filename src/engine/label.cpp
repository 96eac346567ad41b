/*
 * Renders the text to an image when it changes and takes the node's size from that; the scale is
 * left alone, so a new text has to be fitted again.
 */
#include "engine/label.h"

#include "engine/engine.h"

namespace engine {

Label::Label(std::string text, TextStyle style, Vec2 at) : text_(std::move(text)), style_(std::move(style)) {
    position = at;
    anchor = {0.5, 0.5};
    render();
}

void Label::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        render();
    }
}

void Label::render() {
    image_ = assets().text(text_, style_);
    size = image_ ? image_->size : Vec2{};
}

void Label::shrinkToFit(float width) {
    // Measured on the unscaled size, so repeated calls do not compound: 200 wide into 150 gives
    // 0.75.
    const float factor = size.x > width ? width / size.x : 1;
    scale = {factor, factor};
}

void Label::setTurnAboutVertical(float degrees) {
    // Starts from scale.y, so a fitted label keeps its factor; a later shrinkToFit undoes the
    // turn.
    scale.x = scale.y * std::cos(radians(degrees));
}

void Label::draw(const Canvas& canvas) const {
    if (image_) {
        canvas.draw(image_.get(), {{}, size}, {.alpha = opacity});
    }
}

} // namespace engine

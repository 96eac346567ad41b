// A node that shows one line of text, centred on its position.
#pragma once

#include "engine/node.h"
#include "engine/platform.h"

#include <string>

namespace engine {

class Label : public Node {
public:
    Label(std::string text, TextStyle style, Vec2 at);

    /// Costs nothing if the label already shows `text`.
    void setText(std::string text);
    const std::string& text() const { return text_; }
    /// Scales the label down, if need be, so that its present text is no wider than `width`.
    void shrinkToFit(float width);
    /// Turns the label about its vertical axis, as seen from the front.
    void setTurnAboutVertical(float degrees);

    void draw(const Canvas& canvas) const override;

private:
    void render();

    std::string text_;
    TextStyle style_;
    ImageHandle image_;
};

} // namespace engine

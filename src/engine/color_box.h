// A node that fills its area with one colour.
#pragma once

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

class ColorBox : public Node {
public:
    ColorBox(const Rect& area, Color color) : color_(color) {
        position = area.min;
        size = area.size();
    }

    void draw(const Canvas& canvas) const override { canvas.draw(nullptr, {{}, size}, color_); }

private:
    Color color_;
};

} // namespace engine

// A node that shows a picture, centred on its position.
#pragma once

#include "engine/node.h"
#include "engine/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture, Vec2 at = {});

    /// Takes the new picture's size. A missing picture leaves an empty node.
    void setPicture(std::string_view name);
    const std::string& picture() const { return name_; }
    /// Shows `pictures` in turn, for ever.
    void animate(const std::vector<std::string>& pictures, float secondsEach);

    void draw(const Canvas& canvas) const override;

private:
    std::string name_;
    ImageHandle image_;
};

} // namespace engine

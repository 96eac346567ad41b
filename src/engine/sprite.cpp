/*
 * Looks pictures up by name in the assets and draws the held image over the node's size. The
 * looping actions of animate go through setPicture, so a change of frame also resizes the node.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {

Sprite::Sprite(std::string_view picture, Vec2 at) {
    position = at;
    anchor = {0.5, 0.5};
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    if (name == name_) {
        return;
    }
    // Kept even when the picture is missing, so picture() still returns the name asked for.
    name_ = name;
    image_ = assets().picture(name);
    size = image_ ? image_->size : Vec2{};
}

void Sprite::animate(const std::vector<std::string>& pictures, float secondsEach) {
    std::vector<ActionPtr> steps;
    for (const std::string& name : pictures) {
        // Each step holds its picture, so that none is loaded twice.
        steps.push_back(call([this, name, held = assets().picture(name)] { setPicture(name); }));
        steps.push_back(delay(secondsEach));
    }
    run(repeatForever(sequence(std::move(steps))));
}

void Sprite::draw(const Canvas& canvas) const {
    if (image_) {
        canvas.draw(image_.get(), {{}, size}, {.alpha = opacity});
    }
}

} // namespace engine

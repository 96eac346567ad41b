// The frame of the offline plug-ins' dialogs: a picture in the middle of the dimmed, halted game.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

#include <functional>
#include <string_view>

namespace plugins {

/// Its units are square, and its origin is the middle of the window.
class Card : public engine::Node {
public:
    /// Told whether the player went through with it: watched to the end, or bought.
    using OnClosed = std::function<void(bool completed)>;

    static void show(std::unique_ptr<Card> card);

    /// The back key declines.
    void keyReleased(int keyCode) override;

protected:
    Card(std::string_view picture, OnClosed onClosed);

    void close(bool completed);
    /// The card's picture; the parent of what lies on it.
    engine::Sprite& face() const { return *face_; }

private:
    engine::Sprite* face_ = nullptr;
    OnClosed onClosed_;
};

} // namespace plugins

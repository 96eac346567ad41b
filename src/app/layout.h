// What the screens' layouts share: the screen scale, the tall layout, text styles and picture names.
#pragma once

#include "app/toolkit.h"

#include <string>
#include <string_view>

namespace game {

inline constexpr Vec2 WindowCentre{384, 512};

/// The vertical stretch under which a window-sized picture fills the window from within a squeezed layer.
inline constexpr float BackgroundStretch = 1.285f;

inline constexpr std::uint8_t DimOpacity = 180;

inline constexpr std::string_view CounterFont = "seguihis.ttf";
inline constexpr std::string_view DisplayFont = "monbaiti.ttf";
inline constexpr std::string_view PlainFont = "arial.ttf";

/// A scene for `layer`, scaled from the area that layouts are given in to the window.
ScenePtr sceneOf(std::unique_ptr<Node> layer);

/// Squeezes `layer` so that its units come out square: it then shows y from -145 to 1168.
void applyTallLayout(Node& layer);

/// A picture that fills the window behind a squeezed layer's other nodes.
Sprite& addBackground(Node& parent, std::string_view picture);

/// A picture over the whole window that keeps touches from everything beneath it. Returns its menu.
Menu& addDim(Node& parent, std::string_view picture, std::uint8_t opacity, float scale = 1);

/// The centre of cell `index`, counted from 0 along rows that run downwards from `first`.
Vec2 gridPlace(int index, int columns, Vec2 first, Vec2 pitch);

/// Gives `node` and all that is in it the global z order `z`.
void raiseAll(Node& node, float z);

TextStyle regular(std::string_view font, int size, Color color = {});
TextStyle bold(std::string_view font, int size, Color color = {});
/// `style` in yellow with a red glow, the look of prices and prizes.
TextStyle fiery(TextStyle style);

/// "Commet_", 3 gives "Commet_3.png".
std::string numbered(std::string_view stem, int number, std::string_view ending = ".png");

/// 7 gives "07".
std::string twoDigits(int number);

} // namespace game

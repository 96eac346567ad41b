/*
 * Gives screens their common geometry, text styles and picture names. A layer is laid out in
 * design units, may be squeezed by `applyTallLayout`, and is then wrapped by `sceneOf`, which
 * multiplies its position and scale by the screen scale. The squeeze must therefore come before
 * `sceneOf`, or its shift would not be scaled.
 */
#include "app/layout.h"

#include "app/run_state.h"

namespace game {
namespace {

// The shorter side is measured against 768 and the longer against 1024, so 768 x 1024 and 1024 x
// 768 both give {1, 1}. A square window measures both sides against 1024.
Vec2 screenScale() {
    constexpr float ShortSide = 768;
    constexpr float LongSide = 1024;
    const Vec2 window = director().windowSize();
    return {window.x / (window.x < window.y ? ShortSide : LongSide),
            window.y / (window.x > window.y ? ShortSide : LongSide)};
}

} // namespace

ScenePtr sceneOf(std::unique_ptr<Node> layer) {
    layer->position = layer->position * screenScale();
    layer->scale = layer->scale * screenScale();
    return std::make_unique<Scene>(std::move(layer));
}

void applyTallLayout(Node& layer) {
    constexpr float Shift = 113;
    constexpr float Squeeze = 0.78f;
    if (isIphon5) {
        // A layer's y lands at 0.78 * y + 113, so the window's 0 and 1024 correspond to about -145
        // and 1168 in the layer, and 512 stays at about 512.
        layer.position.y += Shift;
        layer.scale.y *= Squeeze;
    }
}

Sprite& addBackground(Node& parent, std::string_view picture) {
    auto& background = parent.add<Sprite>(picture, WindowCentre);
    // Undoes the squeeze: 1.285 * 0.78 is about 1.002, just enough to leave no gap.
    background.scale.y = BackgroundStretch;
    return background;
}

Menu& addDim(Node& parent, std::string_view picture, std::uint8_t opacity, float scale) {
    auto& DimMenu = parent.add<Menu>(WindowCentre);
    Button& DimItem = DimMenu.addItem(picture);
    DimItem.opacity = opacity;
    DimItem.scale = {scale, scale};
    return DimMenu;
}

Vec2 gridPlace(int index, int columns, Vec2 first, Vec2 pitch) {
    const int row = index / columns;
    const int column = index % columns;
    // Rows count downwards while y grows upwards, hence the minus. With 4 columns, index 5 is row
    // 1, column 1: one pitch right of `first` and one below it.
    return first + Vec2{static_cast<float>(column), static_cast<float>(-row)} * pitch;
}

// Reaches only the nodes present now; children added later keep their own order.
void raiseAll(Node& node, float z) {
    node.globalZ = z;
    for (const auto& child : node.children()) {
        raiseAll(*child, z);
    }
}

TextStyle regular(std::string_view font, int size, Color color) {
    return {.font = std::string(font), .size = size, .color = color};
}

TextStyle bold(std::string_view font, int size, Color color) {
    return {.font = std::string(font), .size = size, .bold = true, .color = color};
}

TextStyle fiery(TextStyle style) {
    style.color = {255, 228, 51};
    style.glow = Color{214, 32, 72};
    return style;
}

std::string numbered(std::string_view stem, int number, std::string_view ending) {
    return std::string(stem).append(std::to_string(number)).append(ending);
}

std::string twoDigits(int number) {
    return (number > 9 ? "" : "0") + std::to_string(number);
}

} // namespace game

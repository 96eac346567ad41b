/*
 * Builds a frame's list of quads and leaves out what would not show. A canvas turns a node's area
 * into a quad and hands it to the list, which culls it against its clip or, failing that, the
 * window given to reset.
 */
#include "engine/draw_list.h"

namespace engine {
namespace {

bool isSolidAndUpright(const Quad& quad) {
    return quad.tint.alpha == 255 && !quad.additive && !quad.clip &&
           (quad.image == nullptr || quad.image->opaque) && quad.placement.xAxis.y == 0 &&
           quad.placement.yAxis.x == 0;
}

} // namespace

void DrawList::reset(const Rect& window) {
    window_ = window;
    quads_.clear();
}

void DrawList::add(const Quad& quad) {
    const Rect bounds = quad.placement.bounds({1, 1});
    const bool hasArea = bounds.size().x > 0 && bounds.size().y > 0;
    if (quad.tint.alpha == 0 || !hasArea || !bounds.overlaps(quad.clip.value_or(window_))) {
        return;
    }
    // The bounds match the quad itself only if it is upright; a turned one could leave the
    // window's corners bare.
    if (bounds.covers(window_) && isSolidAndUpright(quad)) {
        quads_.clear();
    }
    quads_.push_back(quad);
}

void Canvas::draw(const Image* image, const Rect& area, Color tint) const {
    const Transform unitSquareToArea{{area.size().x, 0}, {0, area.size().y}, area.min};
    list.add({.image = image, .placement = fromNode * unitSquareToArea, .tint = tint, .clip = clip});
}

} // namespace engine

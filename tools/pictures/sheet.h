// A sheet is one SVG file that holds several pictures, each an <svg id="Name.png" width height> element.
#pragma once

#include "handles.h"

#include <filesystem>
#include <librsvg/rsvg.h>
#include <string>
#include <vector>

namespace pictures {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    /// How the game scales the picture on its way to the screen, from the tag's data-stretch="x y". A picture
    /// is drawn as the player is to see it, and rendered with this stretch undone.
    double stretch_x = 1;
    double stretch_y = 1;
};

/// Every operation throws std::runtime_error when it fails.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file);

    const std::vector<Picture>& pictures() const { return pictures_; }
    /// At `density` pixels a unit. The dense renderings of a picture are exactly that many times its plain
    /// one, so that the game can measure it in either.
    Surface render(const Picture& picture, int density) const;

private:
    Surface draw(const Picture& picture, double scale) const;

    Handle<RsvgHandle, g_object_unref> document_;
    std::vector<Picture> pictures_;
};

} // namespace pictures

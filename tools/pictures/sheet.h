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
};

/// Every operation throws std::runtime_error when it fails.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file);

    const std::vector<Picture>& pictures() const { return pictures_; }
    Surface render(const Picture& picture) const;

private:
    Handle<RsvgHandle, g_object_unref> document_;
    std::vector<Picture> pictures_;
};

} // namespace pictures

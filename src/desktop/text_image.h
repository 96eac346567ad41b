// A line of text, drawn afresh for the window's scale so that it is crisp at any size.
#pragma once

#include "desktop/font.h"
#include "desktop/lazy_image.h"

namespace desktop {

class TextImage : public LazyImage {
public:
    TextImage(std::shared_ptr<Font> font, std::string text, engine::TextStyle style);

private:
    float densityFor(float pixelsPerUnit) const override;
    Raster rasterise(float density) const override;

    std::shared_ptr<Font> font_;
    std::string text_;
    engine::TextStyle style_;
};

} // namespace desktop

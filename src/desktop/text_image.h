// A line of text, drawn afresh for the window's scale so that it is crisp at any size.
#pragma once

#include "desktop/font.h"
#include "desktop/lazy_image.h"

namespace desktop {

class TextImage : public LazyImage {
public:
    /// A large label is drawn now, for a window of this scale, and thickened, lit and halved on the queue's
    /// threads, since that is most of its cost. A small one waits until it is drawn.
    TextImage(std::shared_ptr<Font> font, std::string text, engine::TextStyle style, DecodeQueue& ahead,
              float windowPixelsPerUnit);

private:
    float densityFor(float pixelsPerUnit) const override;
    Raster rasterise(float density) const override;
    /// The letters as the font draws them, with room around them to grow and glow.
    Ink inkAt(float density) const;

    std::shared_ptr<Font> font_;
    std::string text_;
    engine::TextStyle style_;
};

} // namespace desktop

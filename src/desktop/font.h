// One font file, which measures and draws a line of text at any size.
#pragma once

#include "desktop/ink.h"
#include "desktop/sdl_handles.h"
#include "engine/geometry.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <string>

namespace desktop {

class Font {
public:
    /// Null if the file is missing or damaged.
    static std::shared_ptr<Font> open(const std::filesystem::path& file);
    explicit Font(const std::filesystem::path& file);

    /// In ems, so that a layout does not depend on the window.
    engine::Vec2 measure(const std::string& text) const;
    /// The text with at least `margin` clear pixels around it. The middle of its digits and capitals is the
    /// middle of the ink, whatever room the font leaves for accents and tails.
    Ink draw(const std::string& text, int pixelsPerEm, int margin);

private:
    using Face = Handle<TTF_Font, TTF_CloseFont>;

    static Face openFace(const std::filesystem::path& file);

    QuitAtEnd<TTF_Quit> library_;
    Face ruler_; ///< Stays at one large size.
    Face pen_;   ///< Takes the size of each text in turn.
    int penSize_;
};

} // namespace desktop

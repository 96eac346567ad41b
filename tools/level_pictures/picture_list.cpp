/*
 * Builds a map from file name to picture in three passes: dim line pictures, lit shadows, then
 * hostile tracks. The order matters, because a shadow copies its line's entry, which must already
 * hold the strokes of each line that shares the picture, and its fixed size if it has one. Figures
 * arrive in the level's units and are moved so that their line's or track's position becomes the
 * origin.
 */
#include "picture_list.h"

#include "guides.h"

namespace level_pictures {
namespace {

/// Makes the picture `name` show `figure` when it stands at `position`. Figures that share a picture differ
/// by a few units; it shows one stroke between them.
void show(PictureList& pictures, const std::string& name, Look look, const Figure& figure, Vec2 position) {
    const Figure centred = figure.placed(Vec2{} - position);
    // A name that is already taken keeps its first look; only the new figure is used.
    const auto [entry, isNew] = pictures.try_emplace(name, Picture{look, centred});
    if (!isNew) {
        // New guides are made from the strokes of both figures, so a third figure is fitted to the
        // result of the first two.
        Figure& shared = entry->second.figure;
        shared.add(centred);
        shared = Guides(shared).straighten(shared);
    }
}

/// A shadow repeats its line's picture, so that nothing shifts when the line lights up.
void addShadow(PictureList& pictures, const game::LevelLayout& level, int line, int shadow) {
    Picture lit = pictures.at(level.linePicture(level.Lines.at(line - 1).Picture));
    lit.look = Look::Lit;
    pictures.try_emplace(level.shadowPicture(shadow), std::move(lit));
}

// Figure i belongs to line i, so `figures` must come from this same level.
void addLines(PictureList& pictures, const game::LevelLayout& level, std::span<const Figure> figures) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const game::LineSpec& line = level.Lines[i];
        show(pictures, level.linePicture(line.Picture), Look::Dim, figures[i], line.Position);
    }
    for (const game::CommetSpec& commet : level.Commets) {
        if (commet.Parent) {
            // Without a fixed size, the painter would derive one from the figure.
            pictures.at(level.linePicture(level.Lines.at(*commet.Parent - 1).Picture)).size = CarrierSize;
        }
    }
}

void addShadows(PictureList& pictures, const game::LevelLayout& level) {
    if (level.ShadowFirstLineAtInit) {
        addShadow(pictures, level, 1, 1);
    }
    for (const game::CommetSpec& commet : level.Commets) {
        if (commet.LineIndex && commet.ShadowPicture) {
            addShadow(pictures, level, *commet.LineIndex, *commet.ShadowPicture);
        }
    }
}

void addTracks(PictureList& pictures, const game::HurdleSpec& hurdles, std::span<const Figure> figures) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const game::TrackSpec& track = hurdles.Tracks[i];
        show(pictures, std::string(track.Picture), Look::Hostile, figures[i], track.Position);
    }
}

} // namespace

PictureList picturesOf(const game::LevelLayout& level, const LevelFigures& figures) {
    PictureList pictures;
    addLines(pictures, level, figures.lines);
    addShadows(pictures, level);
    addTracks(pictures, level.Hurdles, figures.tracks);
    return pictures;
}

} // namespace level_pictures

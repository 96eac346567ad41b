// Draws every level's lines, line shadows, hurdle tracks and grid tile from its record, so that the art and
// the motion cannot disagree.
#include "level/layouts/level_table.h"
#include "painter.h"

#include <cstdlib>
#include <future>
#include <iostream>

namespace level_pictures {
namespace {

constexpr int UsageError = 2;

void drawLevel(const game::LevelLayout& level, int density, const std::filesystem::path& folder) {
    const LevelFigures figures = figuresOf(level);
    for (const auto& [name, picture] : picturesOf(level, figures)) {
        paintPicture(picture, density).save(folder / name);
    }
    paintTile(figures, density).save(folder / ("LS_Level_" + std::to_string(level.LevelNumber) + ".png"));
}

/// Reports each level that fails, and tells whether all were drawn.
bool drawAllLevels(int density, const std::filesystem::path& folder) {
    std::map<int, std::future<void>> jobs;
    for (const game::LevelLayout& level : game::allLevels()) {
        jobs[level.LevelNumber] = std::async(std::launch::async, [&] { drawLevel(level, density, folder); });
    }
    bool allDrawn = true;
    for (auto& [number, job] : jobs) {
        try {
            job.get();
        } catch (const std::exception& error) {
            std::cerr << "level " << number << ": " << error.what() << '\n';
            allDrawn = false;
        }
    }
    return allDrawn;
}

} // namespace
} // namespace level_pictures

int main(int argc, char** argv) {
    const std::string_view density = argc == 3 ? argv[1] : "";
    if (density != "1" && density != "2") {
        std::cerr << "usage: draw_level_pictures 1|2 FOLDER, for one or two pixels a unit\n";
        return level_pictures::UsageError;
    }
    return level_pictures::drawAllLevels(density == "2" ? 2 : 1, argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}

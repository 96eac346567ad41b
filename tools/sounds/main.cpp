// make_sound FILE: synthesises the game's sound of that file name and writes it there.
#include "effects.h"
#include "mp3.h"
#include "music.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace sounds {
namespace {

struct Recipe {
    std::string_view fileName;
    Track (*synthesise)();
    double peak;
    Playback playback = Playback::Once;
};

// The game plays everything at full volume, so the balance is set here. The peaks of what may sound together
// add up to less than 1: at worst the level music, a launch and a crash.
constexpr std::array<Recipe, 6> recipes{{
    {"BGMusic2.mp3", menuMusic, 0.26, Playback::Looped},
    {"bgmusic.mp3", levelMusic, 0.19, Playback::Looped},
    {"tap button.mp3", buttonEffect, 0.56},
    {"lock.mp3", lockEffect, 0.62},
    {"move.mp3", launchEffect, 0.34},
    {"blast.mp3", crashEffect, 0.46},
}};

const Recipe& recipeFor(const std::string& fileName) {
    const auto* recipe = std::ranges::find(recipes, fileName, &Recipe::fileName);
    if (recipe == recipes.end()) {
        throw std::invalid_argument("no sound is called " + fileName);
    }
    return *recipe;
}

void save(const Bytes& bytes, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void makeSound(const std::filesystem::path& path) {
    const Recipe& recipe = recipeFor(path.filename());
    Track track = recipe.synthesise();
    scaleToPeak(track, recipe.peak);
    save(encodeMp3(track, recipe.playback), path);
}

} // namespace
} // namespace sounds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sound FILE\n";
        return EXIT_FAILURE;
    }
    try {
        sounds::makeSound(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_sound: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

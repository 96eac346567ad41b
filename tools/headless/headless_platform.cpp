/*
 * Stands in for pictures, sound, randomness and storage by recording requests and returning just
 * enough for the game to run. Names asked of Assets and Audio meet in Assets::require, which
 * checks each against the asset folder once and collects those not found.
 */
#include "headless/headless_platform.h"

#include "desktop/files/font_files.h"

#include <stdexcept>

namespace headless {

Assets::Assets() : folder_(VORLUNE_ASSET_DIR) {}

void Assets::require(std::string_view name) {
    if (requested.contains(name)) {
        return;
    }
    requested.emplace(name);
    if (!std::filesystem::exists(folder_.pathOf(name))) {
        missing.emplace(name);
    }
}

engine::ImageHandle Assets::picture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) {
        return known->second;
    }
    require(name);
    // Creates the entry before the lookup, so a picture that cannot be read stays cached as a null
    // handle and is not looked up again.
    engine::ImageHandle& image = pictures_[std::string(name)];
    if (const auto info = folder_.pictureInfo(name)) {
        image = std::make_shared<NamedImage>(name, info->size, info->opaque);
    } else {
        missing.emplace(name);
    }
    return image;
}

engine::ImageHandle Assets::text(const std::string& text, const engine::TextStyle& style) {
    // Width and height of a letter per unit of font size: 10 bytes of text at size 20 give 110 by
    // 24.
    constexpr engine::Vec2 RoughLetterShape{0.55f, 1.2f};
    require(desktop::fontFileOf(style.font));
    const engine::Vec2 letter = RoughLetterShape * static_cast<float>(style.size);
    return std::make_shared<NamedImage>(text, letter * engine::Vec2{static_cast<float>(text.size()), 1},
                                        false);
}

std::optional<engine::ParticleDefinition> Assets::particles(std::string_view name) {
    auto known = particles_.find(name);
    if (known == particles_.end()) {
        require(name);
        // An empty optional is cached too, so a failed load is not repeated.
        known = particles_.emplace(name, folder_.particles(name)).first;
    }
    if (!known->second) {
        missing.emplace(name);
    }
    return known->second;
}

void Audio::playMusic(std::string_view name) {
    assets_.require(name);
    music = name;
}

void Audio::playEffect(std::string_view name) {
    assets_.require(name);
    played.emplace_back(name);
}

void Audio::loopEffect(std::string_view name) {
    assets_.require(name);
    looping.emplace_back(name);
}

int System::randomInt(int lowest, int highest) {
    if (nextDraws.empty()) {
        return std::uniform_int_distribution(lowest, highest)(random);
    }
    const int draw = nextDraws.front();
    // Taken off the queue before the range check, so a draw that throws is used up. Both bounds
    // are allowed.
    nextDraws.pop_front();
    if (draw < lowest || draw > highest) {
        throw std::out_of_range("the game cannot draw " + std::to_string(draw) + " here");
    }
    return draw;
}

engine::SaveResult MemoryStorage::save(std::string_view newText) {
    // A refused save leaves both the text and the count as they were.
    if (!refusal.empty()) {
        return engine::SaveResult::Failed;
    }
    text = newText;
    ++saveCount;
    return engine::SaveResult::Saved;
}

} // namespace headless

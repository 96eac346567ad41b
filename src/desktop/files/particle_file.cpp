/*
 * Turns a property list into a ParticleDefinition, or into nothing at the first entry it cannot
 * accept. readParticleFile hands each key of the top dict, with the element after it, to
 * readEntry, which writes straight into the definition. isSensible then judges the values
 * together, since a rate and a life can each be in range and still ask for too many particles.
 */
#include "desktop/files/particle_file.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <string_view>

namespace desktop {
namespace {

using engine::ParticleDefinition;

// Far beyond any sensible file, yet small enough that a damaged one cannot stall the game.
constexpr float LargestNumber = 10'000;
constexpr float MostLiveParticles = 2'000;

/// True only if all of `text` is the number.
template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    // from_chars stops at the first character it cannot use, so "12px" ends short of `end`, and
    // empty text is an error.
    return error == std::errc{} && stop == end;
}

bool readColor(std::string_view text, engine::Color& color) {
    // The length is checked first, so each substr below stays within the text. "#ff800040" gives
    // red 255, green 128, blue 0 and alpha 64.
    return text.size() == std::string_view("#rrggbbaa").size() && text.starts_with('#') &&
           parse(text.substr(1, 2), color.red, 16) && parse(text.substr(3, 2), color.green, 16) &&
           parse(text.substr(5, 2), color.blue, 16) && parse(text.substr(7, 2), color.alpha, 16);
}

bool readColors(pugi::xml_node array, std::vector<engine::Color>& colors) {
    // The file's list replaces the colours already there instead of adding to them.
    colors.clear();
    for (const pugi::xml_node item : array) {
        if (!readColor(item.child_value(), colors.emplace_back())) {
            return false;
        }
    }
    return !colors.empty();
}

// The pointers lead into `definition`, so the map must not outlive it.
std::map<std::string_view, float*> numbersOf(ParticleDefinition& definition) {
    return {
        {"rate", &definition.rate},
        {"life", &definition.life.mean},
        {"lifeSpread", &definition.life.spread},
        {"areaX", &definition.area.x},
        {"areaY", &definition.area.y},
        {"direction", &definition.direction.mean},
        {"directionSpread", &definition.direction.spread},
        {"speed", &definition.speed.mean},
        {"speedSpread", &definition.speed.spread},
        {"drag", &definition.drag},
        {"gravityX", &definition.gravity.x},
        {"gravityY", &definition.gravity.y},
        {"spin", &definition.spin.mean},
        {"spinSpread", &definition.spin.spread},
        {"startSize", &definition.startSize.mean},
        {"startSizeSpread", &definition.startSize.spread},
        {"endSize", &definition.endSize.mean},
        {"endSizeSpread", &definition.endSize.spread},
        {"fadeIn", &definition.fadeIn},
    };
}

bool readEntry(std::string_view key, pugi::xml_node value, ParticleDefinition& definition) {
    if (key == "picture") {
        definition.picture = value.child_value();
        return true;
    }
    if (key == "additive") {
        // A flag is an element named true or false with no text in it, so its name is read and not
        // its content.
        const std::string_view flag = value.name();
        definition.additive = flag == "true";
        return flag == "true" || flag == "false";
    }
    if (key == "burst") {
        return parse(value.child_value(), definition.burst);
    }
    if (key == "colors") {
        return readColors(value, definition.colors);
    }
    // parse writes into the definition before the range is checked. A refused number may thus stay
    // there, but readParticleFile then drops the whole definition.
    const auto numbers = numbersOf(definition);
    const auto number = numbers.find(key);
    // A NaN fails the comparison too.
    return number != numbers.end() && parse(value.child_value(), *number->second) &&
           std::abs(*number->second) <= LargestNumber;
}

bool isSensible(const ParticleDefinition& definition) {
    // At most the burst and what is emitted during one longest life are alive together. A burst of
    // 100, a rate of 300 and a life of 2 with spread 0.5 give 100 + 300 * 2.5 = 850, which passes;
    // a rate of 800 gives 2100, which does not.
    const float longestLife = definition.life.mean + std::abs(definition.life.spread);
    const float mostAlive = static_cast<float>(definition.burst) + definition.rate * longestLife;
    return !definition.picture.empty() && definition.life.mean > 0 && definition.burst >= 0 &&
           definition.rate >= 0 && mostAlive <= MostLiveParticles;
}

} // namespace

std::optional<ParticleDefinition> readParticleFile(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        return std::nullopt;
    }
    ParticleDefinition definition;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        // A last key without a value gets a null node, whose name and text are empty. readEntry
        // refuses that for a number, a flag or colours, and isSensible for a picture.
        if (!readEntry(key.child_value(), key.next_sibling(), definition)) {
            return std::nullopt;
        }
    }
    return isSensible(definition) ? std::optional(std::move(definition)) : std::nullopt;
}

} // namespace desktop

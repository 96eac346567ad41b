// Everything the engine needs from the machine it runs on. A port implements these interfaces.
#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/particle_definition.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

/// A picture or a rendered text. The host may free its pixels once no node holds it.
class Image {
public:
    explicit Image(Vec2 imageSize, bool isOpaque = false) : size(imageSize), opaque(isOpaque) {}
    virtual ~Image() = default;

    const Vec2 size;   ///< In design units.
    const bool opaque; ///< No pixel lets anything through.
};

using ImageHandle = std::shared_ptr<const Image>;

struct TextStyle {
    std::string font;
    int size = 0; ///< The em size, in design units.
    bool bold = false;
    Color color;
    std::optional<Color> glow;

    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

/// Asset files by name. A missing or damaged one yields nothing, and a line in the log.
class Assets {
public:
    virtual ~Assets() = default;

    virtual ImageHandle picture(std::string_view name) = 0;
    virtual ImageHandle text(const std::string& text, const TextStyle& style) = 0;
    virtual std::optional<ParticleDefinition> particles(std::string_view name) = 0;
};

/// One looping piece of music and any number of effects. Volumes run from 0 to 1 and act at once.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(std::string_view name) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void playEffect(std::string_view name) = 0;
    virtual void loopEffect(std::string_view name) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

/// The outside world's small services.
class System {
public:
    virtual ~System() = default;

    /// Uniform, with both bounds included.
    virtual int randomInt(int lowest, int highest) = 0;
    /// 1 to 31, by the local calendar.
    virtual int dayOfMonth() = 0;
    virtual void openUrl(std::string_view url) = 0;
    /// A line for developers.
    virtual void log(std::string_view line) = 0;
};

struct Platform {
    Assets& assets;
    Audio& audio;
    System& system;
    SettingsStore& settings;
};

} // namespace engine

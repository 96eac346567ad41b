// A platform with no window, sound card or disk, which remembers what was asked of it.
#pragma once

#include "desktop/files/asset_folder.h"
#include "engine/platform.h"
#include "engine/settings_store.h"

#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace headless {

/// Has a picture's file name, or a label's text, in place of pixels.
class NamedImage final : public engine::Image {
public:
    NamedImage(std::string_view imageName, engine::Vec2 imageSize, bool isOpaque)
        : Image(imageSize, isOpaque), name(imageName) {}

    const std::string name;
};

/// The built assets, as far as they can be known without decoding them.
class Assets final : public engine::Assets {
public:
    Assets();

    engine::ImageHandle picture(std::string_view name) override;
    engine::ImageHandle text(const std::string& text, const engine::TextStyle& style) override;
    std::optional<engine::ParticleDefinition> particles(std::string_view name) override;
    /// Notes a font or a sound as asked for.
    void require(std::string_view name);

    std::set<std::string, std::less<>> requested;
    std::set<std::string> missing;

private:
    desktop::AssetFolder folder_;
    std::map<std::string, engine::ImageHandle, std::less<>> pictures_;
    std::map<std::string, std::optional<engine::ParticleDefinition>, std::less<>> particles_;
};

class Audio final : public engine::Audio {
public:
    explicit Audio(Assets& assets) : assets_(assets) {}

    void playMusic(std::string_view name) override;
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(std::string_view name) override;
    void loopEffect(std::string_view name) override;
    void stopAllEffects() override { looping.clear(); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    std::string music;
    std::vector<std::string> played;
    std::vector<std::string> looping;
    float musicVolume = 0;
    float effectsVolume = 0;

private:
    Assets& assets_;
};

class System final : public engine::System {
public:
    int randomInt(int lowest, int highest) override;
    int dayOfMonth() override { return today; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void log(std::string_view line) override { logged.emplace_back(line); }

    std::mt19937 random{1};
    std::deque<int> nextDraws; ///< Handed out first, in place of random numbers.
    int today = 15;
    std::vector<std::string> openedUrls;
    std::vector<std::string> logged;
};

class MemoryStorage final : public engine::Storage {
public:
    explicit MemoryStorage(std::string initialText) : text(std::move(initialText)) {}

    std::string load() override { return text; }
    engine::SaveResult save(std::string_view newText) override;
    std::string failure() const override { return refusal; }
    /// Only the loaded text is ever copied, and the store asks before it saves.
    void copyAside() override { copies.push_back(text); }

    std::string text;
    int saveCount = 0; ///< Of the saves that worked.
    std::vector<std::string> copies;
    std::string refusal; ///< While set, every save fails for this reason.
};

} // namespace headless

#include "app/profile.h"

#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

using engine::settings;

constexpr std::string_view FirstLaunchKey = "FirstTimeLaunchQX";
constexpr std::string_view AdsRemovedKey = "isAdPurchased";
constexpr std::string_view SpinDateKey = "SpinDate";

constexpr std::array AllNumbers{Shields, Ghosts, LevelSkips, CommetSkips, Progress, Coins, Skin};

std::string unlockKey(int skin) {
    return "CommetUnLock" + std::to_string(skin);
}

void writeInRange(const ProfileNumber& number, std::int64_t value) {
    number.value = static_cast<int>(std::clamp<std::int64_t>(value, number.lowest, number.highest));
    settings().setInteger(number.key, number.value);
}

void writeFirstLaunchProfile() {
    settings().setBoolean(FirstLaunchKey, true);
    settings().setBoolean(AdsRemovedKey, false);
    for (const ProfileNumber& number : AllNumbers) {
        settings().setInteger(number.key, number.atFirstLaunch);
    }
    settings().setInteger(SpinDateKey, 0);
    for (int skin = 1; skin <= SkinCount; ++skin) {
        settings().setBoolean(unlockKey(skin), false);
    }
}

} // namespace

void ProfileNumber::reload() const {
    value = settings().integer(key);
}

ProfileChange& ProfileChange::set(const ProfileNumber& number, int value) {
    writeInRange(number, value);
    return *this;
}

ProfileChange& ProfileChange::add(const ProfileNumber& number, int amount) {
    writeInRange(number, std::int64_t{settings().integer(number.key)} + amount);
    return *this;
}

ProfileChange& ProfileChange::unlockSkin(int skin) {
    settings().setBoolean(unlockKey(skin), true);
    return *this;
}

ProfileChange& ProfileChange::removeAds() {
    isAdPurchased = true;
    settings().setBoolean(AdsRemovedKey, true);
    return *this;
}

ProfileChange& ProfileChange::useTodaysSpin() {
    settings().setInteger(SpinDateKey, engine::system().dayOfMonth());
    return *this;
}

void ProfileChange::save() {
    settings().flush();
}

void loadProfile() {
    if (!settings().boolean(FirstLaunchKey)) {
        writeFirstLaunchProfile();
    }
    isAdPurchased = settings().boolean(AdsRemovedKey);
    for (const ProfileNumber& number : AllNumbers) {
        writeInRange(number, settings().integer(number.key));
    }
    ProfileChange().unlockSkin(1).save();
}

void reloadItemCounts() {
    for (const ProfileNumber& item : {Shields, Ghosts, LevelSkips, CommetSkips}) {
        item.reload();
    }
}

bool ownsSkin(int skin) {
    return settings().boolean(unlockKey(skin));
}

bool hasSpunToday() {
    return settings().integer(SpinDateKey) == engine::system().dayOfMonth();
}

} // namespace game

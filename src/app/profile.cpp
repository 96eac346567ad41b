/*
 * Keeps the profile's globals and the settings store in step. `loadProfile` must run first: it
 * fills in missing keys, then clamps each number and copies it to its global. Later changes go
 * through `ProfileChange`, whose steps write to the store at once and whose `save` flushes them
 * together. Item counts and coins can be read back from the store with `reload`.
 */
#include "app/profile.h"

#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::settings;

constexpr std::string_view FirstLaunchKey = "FirstTimeLaunchQX";
constexpr std::string_view AdsRemovedKey = "isAdPurchased";
constexpr std::string_view SpinDateKey = "SpinDate";

// First-launch values and loading both walk this list; a number left out would get neither.
constexpr std::array AllNumbers{Shields, Ghosts, LevelSkips, CommetSkips, Progress, Coins, Skin};

std::string unlockKey(int skin) {
    return "CommetUnLock" + std::to_string(skin);
}

void writeInRange(const ProfileNumber& number, std::int64_t value) {
    // Clamped while still 64 bits wide, so the cast to int cannot lose anything. `number` is
    // const, but its `value` is a reference and can be assigned.
    number.value = static_cast<int>(std::clamp<std::int64_t>(value, number.lowest, number.highest));
    settings().setInteger(number.key, number.value);
}

struct StoredValue {
    std::string key;
    int value;
    bool isFlag = false;
};

/// Every key of a profile, with its value at the first launch.
std::vector<StoredValue> firstLaunchProfile() {
    std::vector<StoredValue> profile{{std::string(FirstLaunchKey), 1, true},
                                     {std::string(AdsRemovedKey), 0, true},
                                     {std::string(SpinDateKey), 0}};
    for (const ProfileNumber& number : AllNumbers) {
        profile.push_back({std::string(number.key), number.atFirstLaunch});
    }
    for (int skin = 1; skin <= SkinCount; ++skin) {
        profile.push_back({unlockKey(skin), 0, true});
    }
    return profile;
}

/// A store that holds none of the profile gets the first-launch profile. One that holds some of it keeps
/// every value that it could read, and only the keys lost to damage or to a hand take their first values.
void completeProfile() {
    const std::vector<StoredValue> profile = firstLaunchProfile();
    const auto isHeld = [](const StoredValue& stored) { return settings().holds(stored.key); };
    // Tested before the loop below, after which no key would be missing. An empty store is an
    // ordinary first launch with nothing to set aside.
    if (!settings().isEmpty() && !std::ranges::all_of(profile, isHeld)) {
        settings().setAsideLoadedText();
    }
    for (const StoredValue& stored : profile) {
        if (isHeld(stored)) {
            continue;
        }
        if (stored.isFlag) {
            settings().setBoolean(stored.key, stored.value != 0);
        } else {
            settings().setInteger(stored.key, stored.value);
        }
    }
}

} // namespace

void ProfileNumber::reload() const {
    // Copies without clamping; the range is enforced where values are written and at load.
    value = settings().integer(key);
}

ProfileChange& ProfileChange::set(const ProfileNumber& number, int value) {
    writeInRange(number, value);
    return *this;
}

ProfileChange& ProfileChange::add(const ProfileNumber& number, int amount) {
    // Starts from the stored value, not the global, and adds in 64 bits: 2147483000 coins plus
    // 3000 would overflow an int, but here stops at the highest int.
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
    // Without this call the changes are already in the globals and the store, but have not been
    // flushed.
    settings().flush();
}

void loadProfile() {
    completeProfile();
    isAdPurchased = settings().boolean(AdsRemovedKey);
    for (const ProfileNumber& number : AllNumbers) {
        // Writes the clamped value back as well, so a stored "LevelOpen" of 500 becomes 91 in both
        // places.
        writeInRange(number, settings().integer(number.key));
    }
    // The first-launch profile marks every skin as locked, so skin 1, the default selection, is
    // unlocked at each load. This save also flushes the repairs made above.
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
    // The first-launch value 0 is no day of a month, so a new player has a spin.
    return settings().integer(SpinDateKey) == engine::system().dayOfMonth();
}

} // namespace game

/*
 * Parses the stored text into a map of strings on construction and answers reads from that map.
 * Setters alter the map and raise changed_; flush writes the whole map out and lowers the flag
 * once the save is confirmed. Damage found while loading raises the same flag, after the text is
 * copied aside.
 */
#include "engine/settings_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

bool isKey(std::string_view text) {
    const auto isKeyLetter = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    return !text.empty() && std::ranges::all_of(text, isKeyLetter);
}

/// A number too large for an int reads as the nearest one.
std::optional<int> parseValue(std::string_view text) {
    if (text == "true" || text == "false") {
        return text == "true" ? 1 : 0;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflowing number still moves end past its digits, so this turns down 99999999999x,
    // while plain 99999999999 goes on to be capped.
    if (error == std::errc::invalid_argument || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return value;
}

} // namespace

SettingsStore::SettingsStore(Storage& storage) : storage_(storage) {
    const std::string loaded = storage_.load();
    std::istringstream text(loaded);
    bool damaged = !loaded.empty() && !loaded.ends_with('\n');
    for (std::string line; std::getline(text, line);) {
        damaged |= !readLine(line);
    }
    if (damaged) {
        setAsideLoadedText();
        flush();
    }
}

bool SettingsStore::readLine(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::size_t separator = line.find('=');
    if (separator == std::string_view::npos) {
        // Without a separator only an empty line passes; anything else counts as damage.
        return line.empty();
    }
    const std::string_view key = line.substr(0, separator);
    const std::string_view value = line.substr(separator + 1);
    if (!isKey(key) || !parseValue(value)) {
        return false;
    }
    // A later line with the same key wins. The text is kept as written, so true is saved again as
    // true, not as 1.
    values_[std::string(key)] = value;
    return true;
}

int SettingsStore::integer(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : parseValue(found->second).value_or(0);
}

void SettingsStore::setInteger(std::string_view key, int value) {
    set(key, std::to_string(value));
}

void SettingsStore::setBoolean(std::string_view key, bool value) {
    set(key, value ? "true" : "false");
}

void SettingsStore::set(std::string_view key, std::string value) {
    // A new key starts with an empty text, which differs from whatever the setters pass, so it
    // counts as a change.
    std::string& stored = values_[std::string(key)];
    if (stored != value) {
        stored = std::move(value);
        changed_ = true;
    }
}

void SettingsStore::setAsideLoadedText() {
    if (!std::exchange(setAside_, true)) {
        storage_.copyAside();
        changed_ = true;
    }
}

void SettingsStore::flush() {
    if (!changed_) {
        return;
    }
    std::string text;
    for (const auto& [key, value] : values_) {
        text.append(key).append("=").append(value).append("\n");
    }
    const SaveResult result = storage_.save(text);
    // Unconfirmed leaves the flag up too, so the next flush saves again although no failure is
    // reported.
    changed_ = result != SaveResult::Saved;
    std::string failure = result == SaveResult::Failed ? storage_.failure() : std::string();
    if (failure != failure_) {
        // Stored before the call, so that a watcher asking saveFailure() sees the new text.
        failure_ = std::move(failure);
        if (watcher_) {
            watcher_();
        }
    }
}

} // namespace engine

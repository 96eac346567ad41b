/*
 * Checks how a SettingsStore reads its text, when it saves and when it has damaged text copied
 * aside. A RecordingStorage stands in for the file: it keeps each saved text, counts the copies,
 * and hands the latest text to the next store, as a new run would find it.
 */
#include "engine/settings_store.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct RecordingStorage : Storage {
    std::string text;
    std::vector<std::string> saves;
    int copies = 0;

    std::string load() override { return text; }
    void copyAside() override { ++copies; }
    SaveResult save(std::string_view newText) override {
        // The saved text also becomes what load returns next.
        text = saves.emplace_back(newText);
        return SaveResult::Saved;
    }
    std::string failure() const override { return {}; }
};

TEST(SettingsStore, KeepsValuesForTheNextRunAndWritesOnlyWhatChanged) {
    RecordingStorage storage;
    SettingsStore first(storage);
    EXPECT_EQ(first.integer("Coins"), 0);
    first.flush();
    first.setInteger("Coins", -7);
    first.setBoolean("Bought", true);
    EXPECT_EQ(first.integer("Coins"), -7);
    first.flush();
    first.flush();

    SettingsStore second(storage);
    EXPECT_EQ(second.integer("Coins"), -7);
    EXPECT_TRUE(second.boolean("Bought"));
    // Setting a value to what it already is must not count as a change, so the flush after it
    // writes nothing.
    second.setInteger("Coins", -7);
    second.flush();

    // The keys are saved in sorted order, not in the order they were set.
    EXPECT_THAT(storage.saves, ElementsAre("Bought=true\nCoins=-7\n"));
    EXPECT_EQ(storage.copies, 0);
}

TEST(SettingsStore, SavesTheReadableLinesOfADamagedTextAtOnceAfterCopyingItAside) {
    for (const std::string& line : {"Coins"s, "Coins="s, "=5"s, "Coins=5x"s, "Coins=1.5"s, "Co ins=5"s,
                                    "Coins=5=6"s, "\xff\xfe\0\0=1"s, std::string(100'000, '\0')}) {
        SCOPED_TRACE(line.substr(0, 20));
        RecordingStorage storage;
        storage.text = "A=1\n" + line + "\nZ=true";
        SettingsStore store(storage);
        EXPECT_EQ(storage.copies, 1);
        EXPECT_THAT(storage.saves, ElementsAre("A=1\nZ=true\n"));
        EXPECT_EQ(store.integer("Coins"), 0);
        store.flush();
        // The save at loading already holds the cleaned text, so the flush adds none.
        EXPECT_EQ(storage.saves.size(), 1);
    }
}

TEST(SettingsStore, KeepsALastLineWithoutItsEndButCopiesTheTextThatMayHaveBeenCutShort) {
    RecordingStorage storage;
    storage.text = "A=1\nCoins=43";
    SettingsStore store(storage);
    EXPECT_EQ(store.integer("Coins"), 43);
    EXPECT_EQ(storage.copies, 1);
    // Loading has already made the copy, so asking for it again must not make a second.
    store.setAsideLoadedText();
    store.flush();
    EXPECT_EQ(storage.copies, 1);
    EXPECT_THAT(storage.saves, ElementsAre("A=1\nCoins=43\n"));
}

TEST(SettingsStore, AcceptsWhatATextEditorLeavesBehind) {
    RecordingStorage storage;
    // Carriage returns, empty lines and a repeated key are no damage. The later A wins, and
    // numbers too large for an int become its nearest limit.
    storage.text = "A=1\r\n\nA=2\r\nHuge=99999999999999999999\nTiny=-99999999999999999999\r\n";
    const SettingsStore store(storage);
    EXPECT_EQ(store.integer("A"), 2);
    EXPECT_EQ(store.integer("Huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.integer("Tiny"), std::numeric_limits<int>::min());
    EXPECT_EQ(storage.copies, 0);
}

} // namespace
} // namespace engine

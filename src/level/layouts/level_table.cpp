/*
 * Joins the nine groups of records into one table, built on the first request and kept for the
 * rest of the program, so spans and pointers into it stay valid.
 */
#include "level/layouts/level_table.h"

#include "level/layouts/level_records.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

std::vector<LevelLayout> buildTable() {
    using namespace records;
    std::vector<LevelLayout> table;
    for (const auto range : {levels1To10, levels11To20, levels21To30, levels31To40, levels41To50,
                             levels51To60, levels61To70, levels71To80, levels81To90}) {
        std::ranges::move(range(), std::back_inserter(table));
    }
    return table;
}

} // namespace

std::span<const LevelLayout> allLevels() {
    static const std::vector<LevelLayout> table = buildTable();
    return table;
}

const LevelLayout* findLevel(int number) {
    const std::span<const LevelLayout> table = allLevels();
    // Looks up by place, not by LevelNumber: level 7 is table[6], so the groups must be joined in
    // number order.
    return number >= 1 && number <= std::ssize(table) ? &table[number - 1] : nullptr;
}

} // namespace game

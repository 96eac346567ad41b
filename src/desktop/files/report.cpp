/*
 * Prints each line in a single call, passing its length because a view need not end in a null.
 */
#include "desktop/files/report.h"

#include <cstdio>

namespace desktop {

void report(std::string_view line) {
    std::fprintf(stderr, "vorlune: %.*s\n", static_cast<int>(line.size()), line.data());
}

void reportBadAsset(const std::filesystem::path& file) {
    report("missing or damaged asset: " + file.string());
}

} // namespace desktop

#include "desktop/files/report.h"

#include <cstdio>

namespace desktop {

void report(std::string_view line) {
    std::fprintf(stderr, "vorlune: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace desktop

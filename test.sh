#!/usr/bin/env bash
# Installs what is missing, then checks the format, builds and tests with and without the sanitizers, and lints.
# Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/set_up.sh
code=(src tools tests bench)
jobs=$(nproc)

echo "== Format"
find "${code[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

for preset in release sanitize; do
    echo "== Build and test: $preset"
    cmake --preset "$preset" --log-level=WARNING -DVORLUNE_WARNINGS_AS_ERRORS=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$jobs"
done

echo "== Lint"
find "${code[@]}" -name '*.cpp' -print0 |
    xargs -0 -P "$jobs" -n 4 clang-tidy -p build/release --quiet --extra-arg=-fno-caret-diagnostics

echo "All checks passed."

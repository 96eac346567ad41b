#!/usr/bin/env bash
# Installs what is missing, then checks the format, builds and tests with and without the sanitizers, and lints.
# Needs no display and no sound card.
#
# The lint, the slowest part, takes only the sources whose object files were built since they last passed it:
# a change to a source, to a header that it includes or to its flags rebuilds its object. A fresh clone, as in
# CI, has no record of passing, and so lints everything.
set -euo pipefail
cd "$(dirname "$0")"

scripts/set_up.sh
code=(src tools tests bench)
jobs=$(nproc)
passed_lint=build/release/passed-lint

mapfile -t sources < <(find "${code[@]}" \( -name '*.cpp' -o -name '*.h' \) | sort)
echo "== Format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

for preset in release sanitize; do
    echo "== Build: $preset"
    cmake --preset "$preset" --log-level=WARNING -DVORLUNE_WARNINGS_AS_ERRORS=ON
    cmake --build --preset "$preset"
    echo "== Test: $preset, $(ctest --preset "$preset" -N | sed -n 's/^Total Tests: //p') tests"
    ctest --preset "$preset" --parallel "$jobs"
done

# due_for_lint FILE...: those of the files that have no mark of passing the lint newer than their object file,
# or whose object the build does not know. A change to the lint's rules or program counts for every file.
due_for_lint() {
    local -A object_of
    local line object='' file mark tidy
    tidy=$(readlink -f "$(command -v clang-tidy)")
    while IFS= read -r line; do
        if [[ $line == ' '* ]]; then
            [[ -z $object ]] || object_of[${line##* }]=build/release/$object
            object=''
        elif [[ $line == *': #deps '* ]]; then
            object=${line%%: #deps *}
        fi
    done < <(ninja -C build/release -t deps)

    for file in "$@"; do
        mark=$passed_lint/$file
        object=${object_of[$PWD/$file]:-}
        if [[ -z $object || ! $mark -nt $object || .clang-tidy -nt $mark || $tidy -nt $mark ]]; then
            echo "$file"
        fi
    done
}

# Lints one file, and marks it as passed if it does.
lint() {
    clang-tidy -p build/release --quiet --extra-arg=-fno-caret-diagnostics "$1" &&
        mkdir -p "$(dirname "$passed_lint/$1")" && touch "$passed_lint/$1" && echo "   $1"
}
export -f lint
export passed_lint

mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cpp$')
# Through a variable, so that a failure stops the script rather than leave nothing to lint.
due_list=$(due_for_lint "${units[@]}")
due=()
[[ -z $due_list ]] || mapfile -t due <<<"$due_list"
echo "== Lint: ${#due[@]} of ${#units[@]} files, those changed since they last passed"
((${#due[@]} == 0)) || printf '%s\0' "${due[@]}" | xargs -0 -P "$jobs" -n 1 bash -c 'lint "$1"' lint

echo "All checks passed."

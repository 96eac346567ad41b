#!/usr/bin/env bash
# Installs the game as a player would, into the ~/.local of a throwaway home, and sees that it installed the
# game and nothing else. Then it plays it in a real window from its first start to a won level 1, and quits it.
# It starts the game again over the draft that a kill in the middle of a save leaves, which must be gone and
# the profile as it was. Then it deletes the player's folder and starts the game again with the developers'
# lines switched off, which must say nothing at all.
#
# The machine may be busy, so nothing here depends on timing: each step clicks until its effect is seen, on
# spots that do nothing on the screens before and after, and the level is won with the level skip.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
export HOME=$scratch/home
unset XDG_DATA_HOME
player=$HOME/.local/share/vorlune
profile=$player/profile.txt
log=$scratch/game.log

# `cmake --install` writes down in the build folder what it installed, and makes there the desktop entry that
# it installs (src/desktop/install.cmake). Those are the developer's records of their own installs, so they
# are kept aside and put back byte for byte, or removed if there were none, also when the test fails.
records=("$build/install_manifest.txt" "$build/src/desktop/vorlune.desktop")
kept=$scratch/records
keep_records() {
    mkdir "$kept"
    for i in "${!records[@]}"; do
        [[ ! -e ${records[i]} ]] || cp -p "${records[i]}" "$kept/$i"
    done
    touch "$kept/all"
}
put_records_back() {
    [[ -e $kept/all ]] || return 0
    for i in "${!records[@]}"; do
        if [[ -e $kept/$i ]]; then cp -p "$kept/$i" "${records[i]}"; else rm -f "${records[i]}"; fi
    done
}
trap 'kill $(jobs -p) 2>/dev/null || true; wait; put_records_back; rm -rf "$scratch"' EXIT

fail() {
    echo "real window: $1" >&2
    cat "$log" "$profile" >&2 || true
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.2
    done
}

# click X Y, in the units of a squeezed layer: 768 across, and from 1168 at the top down to -145.
click() {
    xdotool mousemove --window "$window" $(($1 * WIDTH / 768)) $(((1168 - $2) * HEIGHT / 1313)) click 1
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vorlune$'); }
profile_has() { grep -qx "$1" "$profile"; }

choose_level_1() {
    click 379 200 # The lower edge of the play button; on the level grid this is below the list.
    click 170 860
    grep -q 'Button clicked ENDED' "$log"
}

skip_the_level() {
    click 522 1100 # Also closes the loading scene's ad.
    profile_has SkipLevelCNT=0
}

# start [VARIABLE=VALUE...]: starts the installed game from the root folder, as a desktop's menu may.
start() {
    (cd / && exec env "$@" "$HOME/.local/bin/vorlune" 2>"$log") &
    game=$!
    await "the window" find_window
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
}

# What the prefix may hold: the program, its desktop entry and icon, and the game's data, which is pictures at
# both densities, sounds, particles, one font and the licences. A record of the build, or anything else, fails.
installed_pattern='^(bin/vorlune|share/applications/vorlune\.desktop|share/icons/hicolor/256x256/apps/vorlune\.png'
installed_pattern+='|share/games/vorlune/((2x/)?[^/]+\.png|[^/]+\.(mp3|plist)|Quicksand-Bold\.ttf|licences/[^/]+\.txt))$'
check_install() {
    local prefix=$1 source others fonts
    source=$(cd "$(dirname "$0")/../.." && pwd -P)
    others=$(cd "$prefix" && find . -mindepth 1 \( ! -type d -o -type d -empty \) -printf '%P\n' |
        grep -vE "$installed_pattern") || true
    [[ -z $others ]] || fail "the install holds more than the game: $others"
    others=$(grep -rlF -e "$source" -e "$(cd "$build" && pwd -P)" "$prefix") || true
    [[ -z $others ]] || fail "installed files name the source or build folder: $others"
    fonts=$(cd "$prefix/share/games/vorlune" && find . -iname '*.ttf' -o -iname '*.otf')
    [[ $fonts == ./Quicksand-Bold.ttf ]] || fail "the installed fonts are not Quicksand's one file: $fonts"
}

keep_records
cmake --install "$build" --prefix "$HOME/.local" >/dev/null
put_records_back
check_install "$HOME/.local"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
await "the display" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# With the developers' lines switched on, which tell when a button has taken a click.
start VORLUNE_DEBUG=1
await "the first-launch profile" profile_has LevelOpen=1
await "level 1 to be chosen" choose_level_1
await "the level to be skipped" skip_the_level
await "the win" profile_has LevelOpen=2
quit
profile_has LevelOpen=2 || fail "level 2 is not open after quitting"
! grep -v '^DEBUG: ' "$log" || fail "the game complained"
! ls -A "$player" | grep -vx -e profile.txt -e purchases.txt || fail "the player's folder holds more than a profile"

# Cut short, as a kill in the middle of a save leaves it.
head -c 20 "$profile" >"$profile.new"
cp "$profile" "$scratch/profile.before"
start
[[ ! -e $profile.new ]] || fail "the draft of a killed save is still there when the window shows"
quit
cmp "$profile" "$scratch/profile.before" || fail "a start over the draft of a killed save changed the profile"
[[ ! -s $log ]] || fail "a start over the draft of a killed save printed something"

rm -r "$player"
start VORLUNE_DEBUG=0
await "a new first-launch profile" profile_has LevelOpen=1
quit
[[ ! -s $log ]] || fail "a start and quit with the developers' lines switched off printed something"
echo "real window: the installed game won level 1, opened level 2, removed the draft of a killed save," \
    "and started again on a deleted profile"

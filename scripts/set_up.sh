#!/usr/bin/env bash
# Installs those of the packages in packages.txt that are missing.
set -euo pipefail
cd "$(dirname "$0")"

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: going on in the hope that the equivalents of scripts/packages.txt are installed."
    exit 0
fi

missing=()
while read -r package; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing+=("$package")
done < <(grep -vE '^(#|$)' packages.txt)
((${#missing[@]} > 0)) || exit 0

# Whether sudo will make this user root: at once, or after asking for the password on a terminal. Its own
# complaints are left out, since the line below says what to do instead.
may_use_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    [[ -t 0 ]] && sudo -v 2>/dev/null
}

install=(apt-get install --yes --no-install-recommends "${missing[@]}")
# Said before sudo asks for a password, so that whoever types it knows what it is for.
echo "Missing packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    echo "Installing them needs root: through sudo, this runs apt-get update and ${install[*]}"
    if ! may_use_sudo; then
        echo "sudo cannot make you root here. Install them as root with: apt-get update && ${install[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"

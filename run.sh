#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/set_up.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target vorlune
exec build/release/vorlune

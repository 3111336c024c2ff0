#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. The options are the game's: try --help.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

install_packages game >&2
build build bramblewicks >&2
exec "$root/build/bramblewicks" "$@"

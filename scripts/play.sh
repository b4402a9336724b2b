#!/usr/bin/env bash
# Installs what building and running the game needs (only what is missing), builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
KORVANE_SETUP=game bash scripts/setup.sh
exec ./build/korvane

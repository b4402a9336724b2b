#!/usr/bin/env bash
# Installs what the game and its tests need (only what is missing), builds everything and runs every test
# (unit, game and the smoke tests of the real binary).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

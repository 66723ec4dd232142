#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (e.g. --scene 1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target ragdoll-arena
exec build/src/app/ragdoll-arena "$@"

#!/usr/bin/env bash
# Configures and builds the project (Release) into build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release > "$top/build.configure.log" 2>&1 || { cat "$top/build.configure.log"; exit 1; }
cmake --build "$top/build" -j "$jobs"

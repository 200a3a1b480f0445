#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# every test there; any finding ends its test with a failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${VORNIX_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNIX_SANITIZE=ON > "$top/build-asan.configure.log" 2>&1 \
    || { cat "$top/build-asan.configure.log"; exit 1; }
cmake --build "$top/build-asan" -j "$jobs"
cd "$top/build-asan"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:malloc_context_size=2:suppressions=$top/scripts/sanitizer/asan.supp"
export LSAN_OPTIONS="suppressions=$top/scripts/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

ctest --output-on-failure --timeout 900 -j "$jobs"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each from its seed corpus
# (fuzz/corpus/<name>) for SECONDS (default 30). Inputs found on the way go to a scratch corpus
# so the one in the project stays small; a crash leaves its input in build-fuzz/findings/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
jobs="${VORNIX_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S "$top/fuzz" -B "$top/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release > "$top/build-fuzz.configure.log" 2>&1 \
    || { cat "$top/build-fuzz.configure.log"; exit 1; }
cmake --build "$top/build-fuzz" -j "$jobs"
mkdir -p "$top/build-fuzz/findings"
status=0
for name in server_answer http_parser form_data photo_decoder; do
    scratch="$top/build-fuzz/corpus/$name"
    mkdir -p "$scratch"
    echo "fuzz_$name: ${seconds}s"
    if ! "$top/build-fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$top/build-fuzz/findings/$name-" "$scratch" "$top/fuzz/corpus/$name" \
        > "$top/build-fuzz/$name.log" 2>&1; then
        tail -40 "$top/build-fuzz/$name.log"
        status=1
    else
        grep -E "stat::number_of_executed_units|stat::new_units_added" "$top/build-fuzz/$name.log" | tr '\n' ' '
        echo
    fi
done
exit $status

#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer. Layers, lowest first:
#   client: xml periods | net | core | instruments components | features | startup tour | app
#   server: http | storage | scripts | the server's top (DemoServer, main)
# Features (any other folder under src/) may include each other, never the layers above them.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
status=0

rank_client() {
    case "$1" in
        xml|periods) echo 0 ;;
        net) echo 1 ;;
        core) echo 2 ;;
        instruments|components) echo 3 ;;
        startup|tour) echo 5 ;;
        app) echo 6 ;;
        *) echo 4 ;;
    esac
}

rank_server() {
    case "$1" in
        http) echo 0 ;;
        storage) echo 1 ;;
        scripts) echo 2 ;;
        *) echo 3 ;;
    esac
}

check() { # root rank-function
    local root="$1" rank="$2"
    while IFS= read -r line; do
        local file="${line%%:*}" inc
        inc="$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")"
        local rel="${file#"$root"/}"
        local from="${rel%%/*}"
        [ "$from" = "$rel" ] && from="top"
        local target
        if [[ "$inc" == */* ]]; then
            target="${inc%%/*}"
        else
            target="$from" # same folder
        fi
        # An include that names no folder of this tree (a generated or system header) is not checked.
        [ -d "$root/$target" ] || [ "$target" = "$from" ] || continue
        if [ "$($rank "$target")" -gt "$($rank "$from")" ]; then
            echo "layer break: $file includes \"$inc\" ($from below $target)"
            status=1
        fi
    done < <(grep -rnE --include='*.h' --include='*.cpp' '^#include "' "$root" | sed -E 's/^([^:]+):[0-9]+:/\1:/')
}

check "$top/src" rank_client
check "$top/server" rank_server
if [ "$status" -eq 0 ]; then
    echo "layers: every include points down or sideways"
fi
exit "$status"

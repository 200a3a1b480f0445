#!/usr/bin/env bash
# Fails when a QML file outside the design system writes a colour or a pixel font size of its own:
# colours come from Theme's roles, type sizes from Metrics' type scale.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
status=0
# Colour literals: "#RGB"/"#RRGGBB"/"#AARRGGBB", named colours other than "transparent", colour
# functions; the brand constants go through Theme too. Font sizes: any number.
colour='"#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|rgb|hsla|hsva|darker|lighter|tint)\(|(color|Color|foreground|background|accent|primary)[A-Za-z.]*: *"[a-z]+"|AppConstants\.[A-Z_]*(COLOR|GRADIENT)'
size='(pixelSize|pointSize) *: *[0-9]|font: *Qt\.font'
while IFS= read -r file; do
    rel="${file#"$top"/}"
    case "$rel" in
        qml/components/Theme.qml|qml/components/Metrics.qml) continue ;;
    esac
    # Without the module's import, Theme and Metrics are undefined at run time.
    if grep -qE '\b(Theme|Metrics)\.' "$file" && ! grep -q '^import Vornix' "$file"; then
        echo "$rel: uses Theme or Metrics without 'import Vornix'"
        status=1
    fi
    # A role named on + capital would read as a signal handler; the roles are textOn...
    if grep -qE '\bTheme\.on[A-Z]' "$file"; then
        grep -nE '\bTheme\.on[A-Z]' "$file" | sed "s|^|$rel:|"
        status=1
    fi
    hits="$(grep -nE "$colour|$size" "$file" | grep -v '"transparent"')"
    if [ -n "$hits" ]; then
        while IFS= read -r hit; do echo "$rel:$hit"; done <<<"$hits"
        status=1
    fi
done < <(find "$top/qml" -name '*.qml' | sort)
# A property named "on" + capital reads as a signal handler in QML: it is declared but reads back
# empty (black as a colour). Theme's roles are textOnPrimary and the like, never onPrimary.
handlers="$(grep -rnE 'property +[A-Za-z]+ +on[A-Z]|Theme\.on[A-Z]' "$top/qml")"
if [ -n "$handlers" ]; then
    echo "$handlers"
    echo "QML properties may not be named on + capital (read back empty): use Theme.textOnPrimary etc."
    status=1
fi
[ $status -eq 0 ] && echo "No view writes a colour or a pixel font size of its own."
exit $status

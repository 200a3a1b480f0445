#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need, when any is missing.
set -euo pipefail

VORNIX_PACKAGES=(
    cmake ninja-build g++ pkg-config curl xvfb xauth libgl1-mesa-dri libglx-mesa0
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qt6-multimedia-dev qt6-positioning-dev libqt6opengl6-dev libgl-dev
    libqt6sql6-sqlite libpugixml-dev dpkg-dev
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtmultimedia qml6-module-qtpositioning qml6-module-qttest
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n # lupdate/lrelease, LinguistTools, Qt's own texts
    libvips-dev # only the peer of the photo benchmark (bench/photos)
    clang libfuzzer-14-dev libclang-rt-14-dev # the fuzz targets (scripts/fuzz.sh)
)

missing=()
for pkg in "${VORNIX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"

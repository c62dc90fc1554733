#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks and builds into the folder given (default build/).
# Sourced by run.sh and test.sh.
set -euo pipefail

ORVAK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

orvak_packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev libx11-dev libxcb1-dev libxcb-shape0-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth xdotool x11-utils imagemagick xcompmgr openbox wmctrl
    # fontconfig gives Liberation Sans, with Arial's metrics, for "Arial"
    fonts-dejavu-core fonts-liberation2 python3
)

orvak_install_packages() {
    local missing=()
    for package in "${orvak_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# orvak_build DIR [cmake options...]
orvak_build() {
    local dir="$1"
    shift
    cmake -S "$ORVAK_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

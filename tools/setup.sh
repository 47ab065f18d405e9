#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vorbix need,
# only those that are missing. Run as root (or with sudo available).
set -euo pipefail

packages=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-charts-dev qt6-l10n-tools qt6-translations-l10n
    libqt6sql6-sqlite
    # Play over the network: WebSocket over TLS, and the host's own certificate.
    qt6-websockets-dev libssl-dev
    # Qt Charts' CMake files ask for Qt OpenGL's, which qt6-charts-dev does not bring.
    libqt6opengl6-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth fonts-dejavu-core openbox xdotool x11-utils valgrind
    clang libclang-rt-14-dev
    xdg-utils libxcb1-dev strace
    desktop-file-utils appstream dpkg-dev file
    at-spi2-core python3-pyatspi dbus-x11
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    ((EUID == 0)) || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

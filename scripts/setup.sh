#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (only what is missing), then configures
# and builds the project in build/. Sourced by run.sh and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${CAMLAB_BUILD_DIR:-$root/build}"

packages=(
    build-essential cmake ninja-build pkg-config python3
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins
    libgl-dev libxcb1-dev libwayland-dev libwayland-bin wayland-protocols qt6-base-private-dev
    qt6-wayland weston
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth x11-utils x11-xkb-utils xdotool imagemagick desktop-file-utils appstream lintian dpkg-dev
    dbus-daemon at-spi2-core python3-pyatspi python3-pil libreoffice-calc-nogui poppler-utils
    fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra locales
    libpolyclipping-dev
    libdxflib-dev
    python3-ezdxf
    librsvg2-bin
    librecad
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    elif command -v sudo >/dev/null; then
        sudo=(sudo)
    else
        echo "setup: these packages are missing and there is no sudo: ${missing[*]}" >&2
        exit 1
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A Russian locale, in which the C library writes "," as the decimal separator, for the tests
# that check the number texts do not follow it.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "setup: generating the ru_RU.UTF-8 locale"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
fi

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${CAMLAB_BUILD_TYPE:-RelWithDebInfo}" \
    ${CAMLAB_CMAKE_ARGS:-}
cmake --build "$build_dir" --parallel

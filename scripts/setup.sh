#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (only what is missing), then configures
# and builds the project in build/. Sourced by run.sh (camlab_setup=run: the programs only) and
# test.sh (camlab_setup=test: the tests and the benchmarks too, warnings as errors).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${CAMLAB_BUILD_DIR:-$root/build}"

# What building and running the programs needs (scripts/run.sh installs only these) ...
run_packages=(
    build-essential cmake ninja-build pkg-config python3
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins
    libgl-dev libxcb1-dev libwayland-dev libwayland-bin wayland-protocols qt6-base-private-dev
    qt6-wayland libxlsxwriter-dev libdxflib-dev libpolyclipping-dev
    fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
)
# ... and what the tests, the benchmarks and the checks add (scripts/test.sh installs these too).
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format-14
    weston xvfb xauth x11-utils x11-xkb-utils xdotool imagemagick
    desktop-file-utils appstream lintian dpkg-dev
    dbus-daemon at-spi2-core python3-pyatspi python3-pil libreoffice-calc-nogui poppler-utils
    python3-openpyxl python3-ezdxf librsvg2-bin librecad inkscape qpdf mupdf-tools locales
)
# run.sh sets camlab_setup=run before it sources this file; otherwise everything is set up.
if [ "${camlab_setup:-test}" = run ]; then
    packages=("${run_packages[@]}")
else
    packages=("${run_packages[@]}" "${test_packages[@]}")
fi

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
if [ "${camlab_setup:-test}" != run ] && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "setup: generating the ru_RU.UTF-8 locale"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
fi

configure_args=()
build_args=()
case "${camlab_setup:-}" in
    run)
        # Only the programs. A build folder that already has the tests (test.sh ran in it) keeps
        # them, so the next test.sh rebuilds nothing the programs share with them.
        [ -e "$build_dir/CMakeCache.txt" ] ||
            configure_args=(-DCAMLAB_BUILD_TESTS=OFF -DCAMLAB_BUILD_BENCHMARKS=OFF)
        build_args=(--target kamvel orvik)
        ;;
    test) configure_args=(-DCAMLAB_BUILD_TESTS=ON -DCAMLAB_BUILD_BENCHMARKS=ON -DCAMLAB_WERROR=ON) ;;
esac
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${CAMLAB_BUILD_TYPE:-RelWithDebInfo}" \
    "${configure_args[@]}" ${CAMLAB_CMAKE_ARGS:-}
cmake --build "$build_dir" --parallel "${build_args[@]}"

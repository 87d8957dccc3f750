#!/usr/bin/env bash
# Builds the Debian package, checks it with Debian's own checkers (lintian, desktop-file-validate,
# appstreamcli), installs it into a fresh minimal Debian 12 (debootstrap, as root) and starts both
# installed programs there. Slow and needs a Debian mirror, so it is not part of the test command:
#   scripts/check-package.sh [folder for the new system]
# The mirror is the one this machine's apt uses for bookworm (CAMLAB_DEBIAN_MIRROR overrides it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target="${1:-$(mktemp -d)}"
suite=bookworm
[ "$(id -u)" -eq 0 ] || { echo "check-package: run as root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || apt-get install -y -q debootstrap

source "$root/scripts/debian-mirror.sh"
mirror=$(debian_mirror "$suite") || exit 1
echo "check-package: mirror $mirror"

source "$root/scripts/setup.sh"
(cd "$build_dir" && cpack >/dev/null)
package=$(ls "$build_dir"/camlab_*_amd64.deb | tail -n 1)

# The same checks as the suite's package tests, on the package that is installed below.
lintian --display-info "$package"
if lintian "$package" 2>/dev/null | grep -E '^[EW]: '; then
    echo "check-package: lintian reports errors or warnings" >&2
    exit 1
fi
unpacked=$(mktemp -d)
dpkg-deb -x "$package" "$unpacked"
bash "$root/packaging/validate.sh" desktop "$unpacked"/usr/share/applications/*.desktop
bash "$root/packaging/validate.sh" appstream "$unpacked"/usr/share/metainfo/*.metainfo.xml
rm -rf "$unpacked"

debootstrap --variant=minbase "$suite" "$target" "$mirror" >/dev/null
cp "$package" "$target/tmp/camlab.deb"
mount --bind /proc "$target/proc"
trap 'umount "$target/proc" 2>/dev/null || true' EXIT
chroot "$target" /bin/sh -c 'apt-get update -q >/dev/null &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/camlab.deb >/dev/null'
for program in kamvel orvik; do
    # No display at all: the version comes without one.
    chroot "$target" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "/usr/bin/$program" --version
    status=0
    chroot "$target" env QT_QPA_PLATFORM=offscreen timeout 3 "/usr/bin/$program" >/dev/null 2>&1 || status=$?
    # Still running when the time is up (124) is what a working program does.
    [ "$status" -eq 124 ] || { echo "check-package: $program exited with $status" >&2; exit 1; }
    echo "check-package: $program starts from the installed package"
done

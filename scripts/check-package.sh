#!/usr/bin/env bash
# Builds the Debian package and installs it into a fresh minimal Debian 12 (debootstrap, as
# root), then starts both installed programs there. Slow and needs the Debian mirror, so it is
# not part of the test command: scripts/check-package.sh [folder for the new system]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target="${1:-$(mktemp -d)}"
[ "$(id -u)" -eq 0 ] || { echo "check-package: run as root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || apt-get install -y -q debootstrap

source "$root/scripts/setup.sh"
(cd "$build_dir" && cpack >/dev/null)
package=$(ls "$build_dir"/camlab_*_amd64.deb | tail -n 1)

debootstrap --variant=minbase bookworm "$target" http://deb.debian.org/debian >/dev/null
cp "$package" "$target/tmp/camlab.deb"
mount --bind /proc "$target/proc"
trap 'umount "$target/proc" 2>/dev/null || true' EXIT
chroot "$target" /bin/sh -c 'apt-get update -q >/dev/null &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/camlab.deb >/dev/null'
for program in kamvel orvik; do
    status=0
    chroot "$target" env QT_QPA_PLATFORM=offscreen timeout 3 "/usr/bin/$program" >/dev/null 2>&1 || status=$?
    # Still running when the time is up (124) is what a working program does.
    [ "$status" -eq 124 ] || { echo "check-package: $program exited with $status" >&2; exit 1; }
    echo "check-package: $program starts from the installed package"
done

#!/usr/bin/env bash
# Runs README's test command as a new user would, on a fresh minimal Debian 12 with git and
# nothing else (debootstrap --variant=minbase, as root): a user with sudo clones the repository's
# committed state and runs scripts/test.sh, which installs what it needs. With --extra-fonts the
# system has more fonts than the set-up installs, which must change no test's result. Slow and
# needs a Debian mirror, so it is not part of the test command:
#   scripts/check-fresh-system.sh [--extra-fonts] [folder for the new system] [command...]
# Each command (a shell command line, scripts/test.sh when none is given) runs in the clone in
# turn, and the time it took is printed, for example
#   scripts/check-fresh-system.sh /tmp/debian 'scripts/run.sh kamvel --version' scripts/test.sh
# The mirror is the one this machine's apt uses for bookworm (CAMLAB_DEBIAN_MIRROR overrides it).
# The exit status is that of the first command that fails in the new system, else 0.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
suite=bookworm
extra_fonts=(fonts-dejavu-extra fonts-urw-base35 fonts-noto-core)
with_extra_fonts=0
if [ "${1:-}" = --extra-fonts ]; then
    with_extra_fonts=1
    shift
fi
target="${1:-$(mktemp -d)}"
[ $# -eq 0 ] || shift
commands=("$@")
[ ${#commands[@]} -gt 0 ] || commands=(scripts/test.sh)
[ "$(id -u)" -eq 0 ] || { echo "check-fresh-system: run as root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || apt-get install -y -q debootstrap

source "$root/scripts/debian-mirror.sh"
mirror=$(debian_mirror "$suite") || exit 1
echo "check-fresh-system: mirror $mirror, new system in $target"
debootstrap --variant=minbase --include=git,sudo "$suite" "$target" "$mirror" >/dev/null

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
}
trap unmount_all EXIT
mount_in() { # mount_in POINT ARGUMENTS...
    local point="$target$1"
    shift
    mount "$@" "$point"
    mounted+=("$point")
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs tmpfs

in_system() { chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
if [ "$with_extra_fonts" -eq 1 ]; then
    echo "check-fresh-system: installing ${extra_fonts[*]}"
    in_system sh -c 'apt-get update -q >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@" >/dev/null' sh "${extra_fonts[@]}"
fi

in_system useradd --create-home --shell /bin/bash student
echo 'student ALL=(ALL) NOPASSWD: ALL' >"$target/etc/sudoers.d/student"
chmod 0440 "$target/etc/sudoers.d/student"
commit=$(git -C "$root" rev-parse HEAD)
# The clone is made from a bare copy of the repository's committed state inside the new system.
git clone --quiet --bare --no-local "$root" "$target/tmp/camlab.git"
in_system chown -R student: /tmp/camlab.git
in_system sudo -u student git clone --quiet /tmp/camlab.git /home/student/camlab
in_system sudo -u student git -C /home/student/camlab checkout --quiet "$commit"
echo "check-fresh-system: testing $commit"
for command in "${commands[@]}"; do
    status=0
    started=$(date +%s)
    in_system sudo -u student -i sh -c "cd camlab && $command" || status=$?
    seconds=$(($(date +%s) - started))
    echo "check-fresh-system: $command exited with $status after $((seconds / 60)) min $((seconds % 60)) s"
    [ "$status" -eq 0 ] || exit "$status"
done

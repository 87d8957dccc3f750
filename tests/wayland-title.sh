#!/usr/bin/env bash
# Shows orvik on a private headless Wayland compositor and reads what it asks of the compositor:
# the last title it gives its toplevel before drawing its first frame must be empty.
# Usage: wayland-title.sh ORVIK
set -euo pipefail

command -v weston >/dev/null || { echo "wayland-title: weston is not installed" >&2; exit 1; }
runtime=$(mktemp -d)
log="$runtime/protocol.log"
trap 'kill "${orvik_pid:-}" "${weston_pid:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

weston --backend=headless-backend.so --socket=orvik-test --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/orvik-test" ] && break
    sleep 0.1
done
[ -S "$runtime/orvik-test" ] || { echo "wayland-title: weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }

WAYLAND_DISPLAY=orvik-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$1" 2>"$log" &
orvik_pid=$!
# The first buffer attached to a surface is the first frame the compositor can show.
for _ in $(seq 600); do
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log" && break
    kill -0 "$orvik_pid" 2>/dev/null || break
    sleep 0.1
done
grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log" || { echo "wayland-title: orvik drew no frame" >&2; tail -20 "$log" >&2; exit 1; }

before_first_frame=$(sed -n '/wl_surface@[0-9]*\.attach(wl_buffer/q;p' "$log")
titles=$(grep -o 'xdg_toplevel@[0-9]*\.set_title(".*")' <<<"$before_first_frame" || true)
echo "titles asked before the first frame:"
echo "$titles"
[ -n "$titles" ] || { echo "wayland-title: no title was set" >&2; exit 1; }
[ "$(tail -n 1 <<<"$titles" | sed 's/.*set_title(\(.*\))/\1/')" = '""' ] || {
    echo "wayland-title: the title shown is not empty" >&2; exit 1; }
echo "the title shown is empty"

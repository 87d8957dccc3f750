#!/usr/bin/env bash
# Runs a command on a private Xvfb display that lives as long as the command, so tests that
# click and grab the screen never touch the desktop of whoever runs them.
set -euo pipefail

command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is not installed" >&2; exit 1; }

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <"$fifo" || { echo "with-xvfb: Xvfb did not start" >&2; kill "$xvfb_pid" 2>/dev/null; rm -f "$fifo"; exit 1; }
rm -f "$fifo"
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT

export DISPLAY=":$display_number"
"$@"

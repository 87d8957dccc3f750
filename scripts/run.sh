#!/usr/bin/env bash
# Sets up and builds the programs (not the tests), then starts kamvel, or orvik when asked; the
# options after the name go to the program: scripts/run.sh [kamvel|orvik] [options]
set -euo pipefail
program="${1:-kamvel}"
case "$program" in
    kamvel|orvik) ;;
    *) echo "usage: $0 [kamvel|orvik] [options]" >&2; exit 2 ;;
esac
[ $# -eq 0 ] || shift
camlab_setup=run
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/$program/$program" "$@"

#!/usr/bin/env bash
# Sets up, builds and starts kamvel, or orvik when asked: scripts/run.sh [kamvel|orvik]
set -euo pipefail
program="${1:-kamvel}"
case "$program" in
    kamvel|orvik) ;;
    *) echo "usage: $0 [kamvel|orvik]" >&2; exit 2 ;;
esac
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/$program/$program"

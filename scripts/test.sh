#!/usr/bin/env bash
# Sets up, builds and runs every test. Tests that need a real X display start their own Xvfb.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

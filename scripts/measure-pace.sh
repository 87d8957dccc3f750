#!/usr/bin/env bash
# Measures the pace of whole runs on a private Xvfb display: a default kamvel revolution and
# orvik's flywheel in their real windows, each against the time its pauses alone take, with the
# median of several repetitions.
#   scripts/measure-pace.sh [repetitions (9)] [build folder (build)]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repetitions=${1:-9}
build=${2:-"$here/../build"}
bench="$build/bench/pace_bench"
[ -x "$bench" ] || { echo "measure-pace: $bench is not built" >&2; exit 1; }

json=$(mktemp)
log=$(mktemp)
trap 'rm -f "$json" "$log"' EXIT
QT_QPA_PLATFORM=xcb "$here/with-xvfb.sh" "$bench" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json >"$log" 2>&1 || { cat "$log" >&2; exit 1; }

python3 - "$json" <<'PY'
import json, sys

targets = {"BM_KamvelRun": ("kamvel, one default revolution", 1.02),
           "BM_FlywheelRun": ("orvik, the flywheel", 1.015),
           "BM_KamvelPausesAlone": ("kamvel's pauses with nothing drawn", None)}
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("aggregate_name") != "median":
        continue
    name, target = targets[run["run_name"].split("/")[0]]
    line = (f"{name}: {run['real_time']:.0f} ms against {run['pauses_s'] * 1000:.0f} ms of "
            f"pauses, x {run['ratio']:.4f}, {run['extra_us_per_frame']:.0f} us a frame besides "
            f"its pause")
    if target:
        line += f" (at most x {target})"
    print(line)
PY

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded number of inputs:
# scripts/fuzz.sh [runs]   (CAMLAB_WERROR=ON treats warnings as errors, as test.sh asks)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs="${1:-300000}"
fuzz_dir="${CAMLAB_BUILD_DIR:-$root/build}-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCAMLAB_BUILD_FUZZERS=ON -DCAMLAB_BUILD_TESTS=OFF -DCAMLAB_BUILD_BENCHMARKS=OFF \
    -DCAMLAB_WERROR="${CAMLAB_WERROR:-OFF}" >/dev/null
cmake --build "$fuzz_dir" --parallel --target numbertext_fuzzer
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/* "$corpus"/
cd "$corpus"
status=0
"$fuzz_dir/fuzz/numbertext_fuzzer" -runs="$runs" -max_len=64 -print_final_stats=1 "$corpus" \
    >fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 fuzz.log
    echo "fuzz: numbertext_fuzzer failed" >&2
    exit "$status"
fi
grep -E '^(Done|stat::number_of_executed_units)' fuzz.log

#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded libFuzzer run over the number texts. Every build treats
# warnings as errors. Tests that need a real X display start their own Xvfb.
set -euo pipefail
camlab_setup=test
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
jobs=$(nproc)
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT

# Keeps ctest's closing counts for the summary at the end.
counted_ctest() {
    ctest "$@" | tee -a "$summary"
    return "${PIPESTATUS[0]}"
}

echo "== test suite"
(cd "$build_dir" && counted_ctest --output-on-failure --parallel "$jobs" --timeout 900)

echo "== test suite with AddressSanitizer and UndefinedBehaviorSanitizer"
sanitize_dir="${build_dir}-sanitize"
cmake -S "$root" -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAMLAB_SANITIZE=ON \
    -DCAMLAB_BUILD_BENCHMARKS=OFF -DCAMLAB_WERROR=ON >/dev/null
cmake --build "$sanitize_dir" --parallel
(cd "$sanitize_dir" &&
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" \
    counted_ctest --output-on-failure --parallel "$jobs" --timeout 1800)

echo "== fuzzing the number texts"
CAMLAB_WERROR=ON bash "$root/scripts/fuzz.sh" "${CAMLAB_FUZZ_RUNS:-300000}"

total=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$summary" | awk '{sum += $NF} END {print sum + 0}')
failed=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$summary" | awk '{sum += $4} END {print sum + 0}')
echo "all: $((total - failed)) passed, $failed failed"

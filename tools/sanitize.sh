#!/usr/bin/env bash
# Builds the programs, every test and the benchmarks with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test: any report of either ends
# the run with a failure. The benchmarks are built, not run: their figures
# mean nothing under the sanitizers.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$source_dir/tools/setup.sh"

build_dir=$(bash "$source_dir/tools/build_dir.sh" sanitize)
# Line tables only (-g1): enough for the reports' stacks, and a third quicker to build than full debugging information.
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DVORBIX_SANITIZE=ON -DVORBIX_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir"
echo "== built with the sanitizers in $SECONDS s"
cd "$build_dir"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900 -j "$(nproc)"

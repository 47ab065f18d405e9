#!/usr/bin/env bash
# Builds the fuzz harnesses of the readers with clang and runs each for the
# given number of seconds (default 60), as many at once as there are cores,
# starting from the committed corpus.
# Findings are written to the build folder's findings/, named at the end, and make the script fail.
set -euo pipefail
seconds=${1:-60}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$source_dir/tools/setup.sh"
build_dir=$(bash "$source_dir/tools/build_dir.sh" fuzz)
CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORBIX_FUZZ=ON -DVORBIX_BUILD_TESTS=OFF -DVORBIX_BUILD_BENCHMARKS=OFF -DVORBIX_BUILD_WINDOWS=OFF >/dev/null
cmake --build "$build_dir"

# Harnesses that write files run several times faster in memory.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build_dir/findings"

# One harness: its log, and a mark when it failed.
fuzz_one() {
    local harness=$1 name
    name=$(basename "$harness" _fuzzer)
    mkdir -p "$work/$name"
    "$harness" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build_dir/findings/$name-" \
        "$work/$name" "$source_dir/fuzz/corpus/$name" 2>"$work/$name.log" || touch "$work/$name.failed"
}

# A harness a core at a time: each runs on one.
for harness in "$build_dir"/fuzz/*_fuzzer; do
    while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
    fuzz_one "$harness" &
done
wait

status=0
for harness in "$build_dir"/fuzz/*_fuzzer; do
    name=$(basename "$harness" _fuzzer)
    echo "== $name: $seconds s"
    if [[ -e $work/$name.failed ]]; then
        status=1
        tail -n 30 "$work/$name.log"
    fi
    grep -E "^stat::number_of_executed_units|^Done" "$work/$name.log" || true
done
if [[ $status != 0 ]]; then echo "findings: $build_dir/findings"; fi
exit "$status"

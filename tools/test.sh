#!/usr/bin/env bash
# Installs what is missing, builds Vorbix with its tests and benchmarks under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there
# (tools/sanitize.sh); then a short run of each fuzz harness.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$source_dir/tools/setup.sh"
# Each stage's time, so that the whole command's budget can be watched.
stage() { echo "== $1: $SECONDS s since the start"; }
# The source tree, ignored files included, as the run found it: it must leave it so.
tree_state() { git -C "$source_dir" status --porcelain --ignored 2>/dev/null || true; }
tree_before=$(tree_state)
stage "set up"

# What the build generates besides compiling, made once with CMake's default
# generator as packagers build, which makes no output folder by itself.
make_dir=$(bash "$source_dir/tools/build_dir.sh" make)
cmake -S "$source_dir" -B "$make_dir" -DCMAKE_BUILD_TYPE=Release -DVORBIX_BUILD_TESTS=OFF \
      -DVORBIX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$make_dir" --target vorbix_game_translations vorbix_man_page vorbix-text_man_page \
      vorbix_icon_pictures -- -j "$(nproc)" >/dev/null
stage "generated files built with the default generator"

# Every test once, in the one build that also catches what a plain build
# would let pass: two full builds would not fit the command's time.
bash "$source_dir/tools/sanitize.sh"
stage "built and tested with the sanitizers"
bash "$source_dir/tools/fuzz.sh" "${VORBIX_FUZZ_SECONDS:-20}"
stage "fuzzed"
if [[ $(tree_state) != "$tree_before" ]]; then
    echo "The run changed the source tree:"
    diff <(echo "$tree_before") <(tree_state) || true
    exit 1
fi

#!/usr/bin/env bash
# Installs what is missing, builds Vorbix for release outside the source tree
# and makes its Debian package there; prints the package's path.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$source_dir/tools/setup.sh"

build_dir=$(bash "$source_dir/tools/build_dir.sh" package)
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVORBIX_BUILD_TESTS=OFF -DVORBIX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir"
cd "$build_dir"
cpack -G DEB >/dev/null
ls "$build_dir"/vorbix_*.deb

#!/usr/bin/env bash
# Prints the build directory for a kind of build ("game" or "tests"): outside
# the source tree, one per checkout, so that building leaves the tree clean.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
key=$(printf '%s' "$source_dir" | md5sum | cut -c1-8)
echo "${VORBIX_BUILD_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/vorbix}/$1-$key"

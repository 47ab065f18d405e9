#!/usr/bin/env bash
# Runs one test with folders of its own, made fresh and removed afterwards:
# a home folder, the desktop's data, settings and cache folders inside it, and
# a runtime folder (where the game keeps its single-instance lock). No test
# reads or writes the player's own files, and a game the player has open
# changes no result.
#
#   run_isolated.sh PROGRAM [ARGUMENT...]
set -euo pipefail
root=$(mktemp -d "${TMPDIR:-/tmp}/vorbix-test.XXXXXX")
# A test may leave read-only folders behind.
trap 'chmod -R u+rwx "$root" 2>/dev/null; rm -rf "$root"' EXIT

export HOME="$root/home"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$root/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$@"

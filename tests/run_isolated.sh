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

source "$(dirname "${BASH_SOURCE[0]}")/own_folders.sh"
own_folders "$root"

"$@"

#!/usr/bin/env bash
# From starting a program to its first dialog on the screen, and its resident
# size then: the game (its start dialog) against a bare Qt dialog program,
# started the same way, turn about, on a virtual screen under the window
# manager with folders of their own. Prints the medians and the differences.
#
#   bench/startup/startup_bench.sh VORBIX BARE_DIALOG [RUNS]
#
# VORBIX is an installed game (cmake --install), which finds its delivered
# files; BARE_DIALOG the program built beside the benchmarks.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ -z "${VORBIX_STARTUP_INSIDE:-}" ]]; then
    VORBIX_STARTUP_INSIDE=1 exec bash "$here/../../tests/desktop/under_window_manager.sh" bash "$0" "$@"
fi
game=$1
bare=$2
runs=${3:-9}
cd "$HOME"

# Milliseconds until a visible window titled with three blanks shows, then the resident kilobytes.
measure() {
    local start end pid rss
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^   $' >/dev/null 2>&1; do sleep 0.002; done
    end=$(date +%s%N)
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A first run of each makes the game's data folder and warms the caches.
measure "$game" >/dev/null
measure "$bare" >/dev/null
: >"$HOME/game" && : >"$HOME/bare"
for _ in $(seq "$runs"); do
    measure "$game" >>"$HOME/game"
    measure "$bare" >>"$HOME/bare"
done
game_ms=$(cut -d' ' -f1 "$HOME/game" | median)
bare_ms=$(cut -d' ' -f1 "$HOME/bare" | median)
game_kb=$(cut -d' ' -f2 "$HOME/game" | median)
bare_kb=$(cut -d' ' -f2 "$HOME/bare" | median)
echo "| median of $runs runs | to the first dialog | resident size then |"
echo "|---|---|---|"
echo "| bare Qt dialog | $bare_ms ms | $(( bare_kb / 1024 )) MB |"
echo "| Vorbix, start dialog | $game_ms ms | $(( game_kb / 1024 )) MB |"
echo "| difference | +$(( game_ms - bare_ms )) ms | +$(( (game_kb - bare_kb) / 1024 )) MB |"

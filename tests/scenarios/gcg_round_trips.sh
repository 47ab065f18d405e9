#!/usr/bin/env bash
# Every game of the scenarios goes round a GCG file: where a session ends,
# the game is exported, imported back, and its board, scores, racks of a
# finished game and history (without the game clock, which the file does not
# keep) must be as they were. A session that ends without a game, or with a
# game opened from a saved file (whose turns before were not kept), has
# nothing to compare; at least MIN games must be compared.
#
#   gcg_round_trips.sh PROGRAM WORK_FOLDER MIN
set -euo pipefail
program=$1
work=$2
least=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$work"
mkdir -p "$work/inputs"

# The lines of the game as the transcript prints it after the command that
# starts the part, the clocks, the caption, the info line and the enabled
# commands left out, and the racks unless the game is over.
part() {
    awk -v from="$2" -v to="$3" '
        $0 == from { on = 1; next }
        $0 == to { on = 0 }
        on' "$1" | grep -v -E '^(game time|turn time|caption|info|enabled|\? |== )' |
        sed -E 's/ +[0-9]{2}:[0-9]{2}$//' | { if grep -q '^game over: yes$' "$1"; then cat; else grep -v '^letters '; fi; }
}

compared=0
status=0
for input in "$here"/*.in; do
    name=$(basename "$input" .in)
    [[ $name == gcg_export_import ]] && continue
    { cat "$input"; printf '%s\n' board history state 'export round.gcg' 'import round.gcg' board history state; } \
        >"$work/inputs/$name.in"
    bash "$here/run_scenario.sh" "$program" "$work/inputs/$name.in" "$work/$name" --record >/dev/null 2>&1 || true
    transcript="$work/inputs/$name.out"
    after=$(awk '/^< export round.gcg$/ { on = 1 } on' "$transcript")
    # No game, or none whose turns are all known: nothing to compare.
    if ! grep -q '^< import round.gcg$' <<<"$after" || grep -q '^>>' <<<"$(awk '/^< import round.gcg$/ { exit } 1' <<<"$after")" ||
        ! grep -q '^< board$' <<<"$(tail -n +2 <<<"$after")"; then
        continue
    fi
    # Read to the end, whatever is printed: a reader that stops early breaks the pipe.
    before=$(tac "$transcript" | awk '/^< export round.gcg$/ && !on { on = 1; next } on && !done { print } on && /^< board$/ { done = 1 }' | tac)
    if grep -q '^error:' <<<"$before"; then continue; fi
    printf '%s\n' "$before" >"$work/$name.before"
    awk '/^< import round.gcg$/ { on = 1; next } on' "$transcript" >"$work/$name.after"
    compared=$((compared + 1))
    if ! diff <(part "$work/$name.before" '< board' '< export round.gcg') <(part "$work/$name.after" '< board' '< no such line') \
        >"$work/$name.diff"; then
        echo "$name: the game imported back differs (- before, + after):"
        head -n 40 "$work/$name.diff"
        status=1
    fi
done
echo "$compared games compared"
if ((compared < least)); then
    echo "fewer than $least games compared"
    status=1
fi
exit "$status"

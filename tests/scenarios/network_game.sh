#!/usr/bin/env bash
# A whole Classic game between two vorbix-text processes through the loopback
# address: one hosts (network/host.in), the other joins with the invitation
# the first printed (network/join.in, INVITATION in its first line). Each
# transcript, its invitation written INVITATION, is compared with its .out, or
# written to it when recording.
#
#   network_game.sh PROGRAM WORK_FOLDER [--record]
set -euo pipefail
program=$1
work=$2
record=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
data="$here/../../data"
source "$here/../own_folders.sh"

rm -rf "$work"
mkdir -p "$work"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT

# One side in a folder and a home of its own, reading its lines from a pipe.
start() {
    local side=$1 seed=$2
    mkdir -p "$work/$side/folder"
    cp "$data/vorbix1.ret" "$data/vorbix1.lev" "$here/files/"* "$work/$side/folder/"
    mkfifo "$work/$side/input"
    # The other side's pipe is not held open by this one.
    (exec 3>&- 4>&- && own_folders "$work/$side" && cd "$work/$side/folder" &&
        exec timeout 120 "$program" --seed "$seed" --echo <"$work/$side/input" >"$work/$side/transcript" 2>"$work/$side/stderr") &
    pids+=($!)
}

# Waits, at most a minute, for a line of the transcript.
await() {
    for _ in $(seq 600); do
        grep -q -- "$2" "$work/$1/transcript" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "no \"$2\" in the $1's transcript:"
    cat "$work/$1/transcript"
    return 1
}

start host 5
exec 3>"$work/host/input"
cat "$here/network/host.in" >&3
await host '^invitation: '
invitation=$(sed -n 's/^invitation: //p' "$work/host/transcript")

start join 6
exec 4>"$work/join/input"
sed "s|INVITATION|$invitation|" "$here/network/join.in" >&4
# Both have seen the end before either leaves: the host first, so that
# neither is told of the other's going.
await host '^With a score of'
await join '^With a score of'
await join '^< history'
exec 3>&-
wait "${pids[0]}"
exec 4>&-
wait "${pids[1]}"

status=0
for side in host join; do
    sed -E 's#vorbix://[^ ]*#INVITATION#' "$work/$side/transcript" >"$work/$side/normalised"
    if [[ $record == --record ]]; then
        cp "$work/$side/normalised" "$here/network/$side.out"
    elif ! diff -u "$here/network/$side.out" "$work/$side/normalised"; then
        status=1
    fi
done
exit $status

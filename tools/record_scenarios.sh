#!/usr/bin/env bash
# Writes the transcripts of the text front end's scenarios anew, after a
# behaviour changed on purpose: builds vorbix-text, runs every
# tests/scenarios/NAME.in (or only the names given) and replaces NAME.out;
# "network_game" records the two transcripts of the game over the network.
# Review the change with `git diff tests/scenarios` before committing it.
#
#   bash tools/record_scenarios.sh [NAME...]
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(bash "$source_dir/tools/build_dir.sh" tests)
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target vorbix-text
program="$build_dir/src/text/vorbix-text"
scenarios="$source_dir/tests/scenarios"
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    for input in "$scenarios"/*.in; do names+=("$(basename "$input" .in)"); done
    names+=(network_game)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${names[@]}"; do
    if [[ $name == network_game ]]; then
        bash "$scenarios/network_game.sh" "$program" "$work/$name" --record
    else
        bash "$scenarios/run_scenario.sh" "$program" "$scenarios/$name.in" "$work/$name" --record
    fi
    echo "recorded $name"
done

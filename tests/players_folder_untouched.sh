#!/usr/bin/env bash
# The suite's programs, run as their tests run them, by a player who has
# played on this machine: his home holds a data folder with a word list, the
# settings and the program's own settings, read-only. Every file access of the
# runs is traced; none may reach that home, the home stays as it was, and
# every run still passes.
#
#   players_folder_untouched.sh WORK_FOLDER VORBIX_TEXT [WINDOW_TEST...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$1
program=$2
shift 2

chmod -R u+w "$work" 2>/dev/null || true
rm -rf "$work"
player="$work/player"
data="$player/.local/share/vorbix"
mkdir -p "$data" "$player/.config" "$work/runs"
cp "$here/../data/vorbix1.ret" "$here/../data/vorbix3.ret" "$here/../data/option.ret" "$data/"
printf '[startDialog]\nplayAgainstComputer=true\ncomputerLevel=Expert\n' >"$data/vorbix.ini"
chmod -R a-w "$player"
trap 'chmod -R u+w "$player"' EXIT

snapshot() {
    cd "$player"
    find . -printf '%p %M %s %T@ %C@\n' | sort
    find . -type f -exec sha256sum {} + | sort
}
before=$(snapshot)

failed=()
# A run as its test does it: through the test's launcher, with the player's
# home and none of the desktop's folders named, as in his session.
traced() {
    local name=$1
    shift
    if ! (cd "$work/runs" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
        HOME="$player" strace -f -qq --seccomp-bpf -e trace=%file -o "$work/trace.$name" \
        bash "$here/run_isolated.sh" "$@" >"$work/output.$name" 2>&1); then
        failed+=("$name (see $work/output.$name)")
    fi
}
for input in "$here"/scenarios/*.in; do
    name=$(basename "$input" .in)
    traced "scenario_$name" bash "$here/scenarios/run_scenario.sh" "$program" "$input" "$work/runs/$name"
done
for test in "$@"; do
    QT_QPA_PLATFORM=offscreen traced "$(basename "$test")" "$test"
done

status=0
if ((${#failed[@]})); then
    printf 'Failed with the player'\''s folder present: %s\n' "${failed[@]}"
    status=1
fi
if grep -F -- "$player" "$work"/trace.* | head -n 20 | grep .; then
    echo "The runs above reached the player's home $player"
    status=1
fi
if [[ $(snapshot) != "$before" ]]; then
    echo "The player's home changed:"
    diff <(echo "$before") <(snapshot) || true
    status=1
fi
exit $status

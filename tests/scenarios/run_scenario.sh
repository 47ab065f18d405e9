#!/usr/bin/env bash
# Runs one scenario of the text front end: NAME.in is fed to vorbix-text in a
# fresh folder holding the data files, and the whole transcript is compared
# with NAME.out (a diff is printed when they differ), or written to it when
# recording. The run has a home, data, settings and runtime folder of its own
# in the work folder, so the player's files never change a transcript.
#
#   run_scenario.sh PROGRAM NAME.in WORK_FOLDER [--record]
#
# Lines at the head of NAME.in set the run (the program ignores them as comments):
#   # seed N          the seed of the draws (default 1)
#   # locale NAME     LC_ALL and LANG of the run (default C.UTF-8)
#   # remove FILE     a data file left out of the folder, and out of every
#                     other folder the run may read it from
#   # open-racks      the computer's rack is shown (vorbix-text --open-racks)
#   # lang LANGUAGE   the boxes in that language (vorbix-text --lang LANGUAGE)
# Lines anywhere that the program must receive as raw bytes are written:
#   #! repeat N TEXT  TEXT repeated N times, on one line
#   #! bytes HEX...   the bytes given in hexadecimal, on one line
set -euo pipefail
program=$1
input=$2
work=$3
record=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
data="$here/../../data"
expected="${input%.in}.out"

seed=1
locale=C.UTF-8
removed=()
options=()
while IFS= read -r line; do
    case $line in
    '# seed '*) seed=${line#'# seed '} ;;
    '# open-racks') options+=(--open-racks) ;;
    '# lang '*) options+=(--lang "${line#'# lang '}") ;;
    '# locale '*) locale=${line#'# locale '} ;;
    '# remove '*) removed+=("${line#'# remove '}") ;;
    '#'*) ;;
    *) break ;;
    esac
done <"$input"

rm -rf "$work"
mkdir -p "$work/folder"
cp "$data/vorbix1.ret" "$data/vorbix3.ret" "$data/vorbix1.lev" "$data/vorbix3.lev" "$data/links.htm" "$data/coucou.wav" "$here/files/"* "$work/folder/"
for file in "${removed[@]}"; do rm -f "$work/folder/$file"; done

source "$here/../own_folders.sh"
own_folders "$work"
# A folder without the chosen word list sends the run to the player's data
# folder, given the files delivered beside the program: both then lack the
# files the folder lacks, and the program runs from a folder of its own.
if ((${#removed[@]})); then
    cp -r "$work/folder" "$XDG_DATA_HOME/vorbix"
    mkdir "$work/bin"
    ln "$program" "$work/bin/" 2>/dev/null || cp "$program" "$work/bin/"
    program="$work/bin/$(basename "$program")"
fi

while IFS= read -r line || [[ -n $line ]]; do
    case $line in
    '#! repeat '*)
        set -- ${line#'#! repeat '}
        head -c "$1" /dev/zero | tr '\0' "${2:0:1}"
        printf '\n'
        ;;
    '#! bytes '*)
        for byte in ${line#'#! bytes '}; do printf "\\x$byte"; done
        printf '\n'
        ;;
    *) printf '%s\n' "$line" ;;
    esac
done <"$input" >"$work/input"

(cd "$work/folder" && LC_ALL=$locale LANG=$locale "$program" --seed "$seed" --echo "${options[@]}" <"$work/input" >"$work/transcript" 2>"$work/stderr")

if [[ $record == --record ]]; then
    cp "$work/transcript" "$expected"
    exit 0
fi
if ! cmp -s "$expected" "$work/transcript"; then
    echo "The transcript differs from $(basename "$expected") (- expected, + this run):"
    diff -u "$expected" "$work/transcript" | head -n 200 || true
    exit 1
fi

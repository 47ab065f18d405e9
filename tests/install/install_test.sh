#!/usr/bin/env bash
# Installs this build into a temporary DESTDIR and plays the installed text
# front end from an empty folder, with a home folder of its own:
#
#   install_test.sh BUILD_DIR INSTALLED_BIN_DIR WORK_FOLDER
#
# First start: the player's data folder is made and given the delivered
# files, a turn is played and counted, and the settings are written there.
# Second start: the player's settings and high scores stay as they were,
# while a word list older than the delivered one is replaced.
set -euo pipefail
build=$1
bin_dir=$2
work=$3

rm -rf "$work"
mkdir -p "$work/empty" "$work/home"
DESTDIR="$work/root" cmake --install "$build" >/dev/null
program="$work/root$bin_dir/vorbix-text"
delivered=$(cd "$(dirname "$program")/../share/vorbix" && pwd)
data="$work/home/data/vorbix"

fail() {
    echo "FAILED: $*"
    exit 1
}

play() {
    (cd "$work/empty" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" LC_ALL=C.UTF-8 \
        "$program" --seed 1 >"$work/$1.out" 2>"$work/$1.err")
}

# The first start: a training game of one counted turn (HAUL, 14 points), then the window closed.
printf '%s\n' 'new training Zed' 'place 4 H8' 'place 3 H9' 'place 5 H10' 'place 6 H11' count yes state close no |
    play first
for file in vorbix1.ret vorbix2.ret vorbix3.ret links.htm coucou.wav; do
    cmp -s "$delivered/$file" "$data/$file" || fail "$file was not delivered to the data folder"
done
grep -q "can not be loaded" "$work/first.out" && fail "the first start showed the settings error"
grep -qx 'turn: 2' "$work/first.out" || fail "no turn was counted"
grep -qx 'score 1: 14' "$work/first.out" || fail "the turn's points are missing"
[[ $(head -n 1 "$data/option.ret") == $'Zed\r' ]] || fail "the settings were not written in the data folder"
[[ -z $(ls -A "$work/empty") ]] || fail "the folder the game was started from was written into"

# The second start: the player's own files, older than any delivery, are kept;
# an older copy of a word list is renewed.
printf 'Owner\r\nNina\r\nPeter\r\nDanny\r\nMathilda\r\n1\r\n1\r\n2\r\n0 AlarmOK\r\n00:00\r\n00:00\r\n0 Son oui non\r\n50\r\n' \
    >"$data/option.ret"
printf 'Owner,120,14.00,01/01/2026 12:00\r\n' >"$data/vorbhi1.ret"
printf 'AA\r\n' >"$data/vorbix1.ret"
touch -d '2001-01-01 12:00' "$data/option.ret" "$data/vorbhi1.ret" "$data/vorbix1.ret"
cp -p "$data/option.ret" "$data/vorbhi1.ret" "$work/"
echo quit | play second
cmp -s "$work/option.ret" "$data/option.ret" || fail "the player's settings were replaced"
cmp -s "$work/vorbhi1.ret" "$data/vorbhi1.ret" || fail "the player's high scores were replaced"
cmp -s "$delivered/vorbix1.ret" "$data/vorbix1.ret" || fail "the older word list was not renewed"
grep -q "can not be loaded" "$work/second.out" && fail "the player's settings were not read"
echo "installed into $work/root; the data folder $data was made, played in and kept"

#!/usr/bin/env bash
# Installs this build into a temporary DESTDIR and plays the installed text
# front end from an empty folder, with a home folder of its own:
#
#   install_test.sh BUILD_DIR INSTALLED_BIN_DIR WORK_FOLDER
#
# First start: the player's data folder is made and given the delivered
# files, a turn is played and counted, and the settings are written there.
# Second start: the player's settings and high scores stay as they were; a
# word list older than the delivered one is replaced while it is still as it
# was delivered, kept when the player edited it (and he is told once).
# Without a home folder the run plays in the current folder, says so, reads the
# delivered lists and makes no data folder under the root.
set -euo pipefail
build=$1
bin_dir=$2
work=$3

rm -rf "$work"
mkdir -p "$work/empty" "$work/home" "$work/runtime" "$work/homeless"
chmod 700 "$work/runtime"
DESTDIR="$work/root" cmake --install "$build" >/dev/null
program="$work/root$bin_dir/vorbix-text"
delivered=$(cd "$(dirname "$program")/../share/vorbix" && pwd)
data="$work/home/data/vorbix"

fail() {
    echo "FAILED: $*"
    exit 1
}

play() {
    (cd "$work/empty" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
        XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 "$program" --seed 1 >"$work/$1.out" 2>"$work/$1.err")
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
# an older copy of a word list is renewed as long as it is what was delivered,
# as the checksum the first start remembered says.
printf 'Owner\r\nNina\r\nPeter\r\nDanny\r\nMathilda\r\n1\r\n1\r\n2\r\n0 AlarmOK\r\n00:00\r\n00:00\r\n0 Son oui non\r\n50\r\n' \
    >"$data/option.ret"
printf 'Owner,120,14.00,01/01/2026 12:00\r\n' >"$data/vorbhi1.ret"
printf 'AA\r\n' >"$data/vorbix1.ret"
sed -i "s/^vorbix1.ret=.*/vorbix1.ret=$(sha256sum <"$data/vorbix1.ret" | cut -d ' ' -f 1)/" "$data/vorbix.ini"
printf 'ZZ\r\n' >>"$data/vorbix3.ret"
touch -d '2001-01-01 12:00' "$data/option.ret" "$data/vorbhi1.ret" "$data/vorbix1.ret" "$data/vorbix3.ret"
cp -p "$data/option.ret" "$data/vorbhi1.ret" "$data/vorbix3.ret" "$work/"
printf '%s\n' ok quit | play second
cmp -s "$work/option.ret" "$data/option.ret" || fail "the player's settings were replaced"
cmp -s "$work/vorbhi1.ret" "$data/vorbhi1.ret" || fail "the player's high scores were replaced"
cmp -s "$delivered/vorbix1.ret" "$data/vorbix1.ret" || fail "the older word list was not renewed"
cmp -s "$work/vorbix3.ret" "$data/vorbix3.ret" || fail "the edited word list was replaced"
grep -qF "A newer vorbix3.ret came with the game: $delivered/vorbix3.ret." "$work/second.out" ||
    fail "the player was not told of the newer list"
grep -q "can not be loaded" "$work/second.out" && fail "the player's settings were not read"
echo quit | play third
grep -q "came with the game" "$work/third.out" && fail "the player was told of the newer list again"

# A start without a home folder, from a folder without the lists.
[[ -e /.local/share/vorbix ]] && made_before=yes || made_before=no
printf '%s\n' ok ok 'lookup cat' quit |
    (cd "$work/homeless" && env -u HOME -u XDG_DATA_HOME LC_ALL=C.UTF-8 "$program" --seed 1 >"$work/homeless.out")
grep -qF "Vorbix plays in the folder $work/homeless: no home folder is set (HOME). The word lists are read from $delivered." \
    "$work/homeless.out" || fail "the start without a home folder did not say where it plays"
grep -qx 'is valid' "$work/homeless.out" || fail "the delivered list was not read"
[[ $made_before == yes || ! -e /.local/share/vorbix ]] || fail "a data folder was made under the root"
echo "installed into $work/root; the data folder $data was made, played in and kept"

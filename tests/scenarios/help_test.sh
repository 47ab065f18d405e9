#!/usr/bin/env bash
# vorbix-text --help prints the options and every command on standard output
# and ends well; an unknown option, or a language the game does not speak,
# still gets the usage line on standard error.
#
#   help_test.sh PROGRAM WORK_FOLDER
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/home" "$work/data" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
status=0
"$program" --help >"$work/out" 2>"$work/err" || status=$?
fail() { echo "$1"; cat "$work/out" "$work/err"; exit 1; }
[[ $status -eq 0 ]] || fail "--help ended with $status"
[[ ! -s $work/err ]] || fail "--help wrote on standard error"
head -n 1 "$work/out" | grep -q '^usage: vorbix-text ' || fail "no usage line first"
for wanted in '--seed N' '--echo' '--open-racks' '--lang' '--help' 'new classic NAME --computer LEVEL' \
    '^  board$' '^  place SLOT SQUARE$' '^  count$' '^  option NAME VALUE$' '^  top N$' '^  hint$' '^  quit$'; do
    grep -q -e "$wanted" "$work/out" || fail "the help lacks $wanted"
done
status=0
"$program" --no-such-option >"$work/out" 2>"$work/err" </dev/null || status=$?
[[ $status -eq 2 ]] || fail "an unknown option ended with $status"
[[ ! -s $work/out ]] || fail "an unknown option wrote on standard output"
grep -q '^usage: vorbix-text ' "$work/err" || fail "no usage line for an unknown option"
# A language the game does not speak is refused as an unknown option is.
status=0
"$program" --lang de >"$work/out" 2>"$work/err" </dev/null || status=$?
[[ $status -eq 2 ]] || fail "an unknown language ended with $status"
grep -q '^usage: vorbix-text ' "$work/err" || fail "no usage line for an unknown language"

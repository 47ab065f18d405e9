#!/usr/bin/env bash
# Every text of the sources has a finished translation in each language:
# lupdate brings a copy of each file up to the sources, as a developer's run
# would, and lrelease then counts no unfinished and no untranslated message.
#
#   check_finished.sh LUPDATE LRELEASE WORK_FOLDER TS_FILE... -- SOURCE_FOLDER...
set -euo pipefail
lupdate=$1 lrelease=$2 work=$3
shift 3
files=()
while [[ $1 != -- ]]; do files+=("$1"); shift; done
shift
rm -rf "$work"
mkdir -p "$work"
copies=()
for file in "${files[@]}"; do
    cp "$file" "$work/"
    copies+=("$work/$(basename "$file")")
done
"$lupdate" -silent -locations none -no-obsolete "$@" -ts "${copies[@]}"
status=0
for copy in "${copies[@]}"; do
    report=$("$lrelease" "$copy" -qm "${copy%.ts}.qm" 2>&1)
    if ! grep -q '(\([0-9]*\) finished and 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
        echo "$(basename "$copy") has texts without a finished translation:"
        echo "$report"
        status=1
    fi
done
exit $status

#!/usr/bin/env bash
# Fails, naming them, on the tests of a build that are registered without the
# launcher giving each its own folders (run_isolated.sh): register a test with
# vorbix_add_test or vorbix_discover_tests.
#
#   check_isolated.sh CTEST BUILD_DIR
set -euo pipefail
listing=$(cd "$2" && "$1" --show-only -V)
bare=$(awk '/ Test command: / { command = $0 }
            /^ *Test +#[0-9]+: / { if (command !~ /run_isolated\.sh/) print $3; command = "" }' <<<"$listing")
count=$(grep -cE '^ *Test +#[0-9]+: ' <<<"$listing")
if [[ -n $bare ]]; then
    echo "Registered without run_isolated.sh:"
    echo "$bare"
    exit 1
fi
echo "all $count tests run with folders of their own"

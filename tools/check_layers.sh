#!/usr/bin/env bash
# Checks that no file of src/ includes a header of a layer above its own, and
# prints the include graph between layers: one line "FROM -> TO  N" for each
# pair of layers joined by N include lines.
#
#   check_layers.sh [SOURCE_DIR]
#
# Exits with 1, naming each file and line, when an include runs against the
# directions allowed below.
set -euo pipefail
source_dir=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# The layers each layer may include, besides itself. This table is the one
# place that names the allowed directions.
declare -A allowed=(
    [model]=""
    [platform]=""
    [dictionary]="model"
    [storage]="model"
    [engine]="model dictionary"
    [session]="model dictionary"
    [network]="model dictionary storage session"
    [game]="model platform dictionary storage engine session network"
    [ui]="model platform dictionary storage engine session network game"
    [text]="model platform dictionary storage engine session network game"
    [website]=""
)

declare -A edges=()
failures=0
cd "$source_dir/src"
for layer in */; do
    layer=${layer%/}
    if [[ -z ${allowed[$layer]+set} ]]; then
        echo "src/$layer: a folder that is not a layer; name it in tools/check_layers.sh"
        failures=$((failures + 1))
        continue
    fi
    while IFS=: read -r file line text; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
        [[ $target == "$text" || $target == "$layer" ]] && continue
        [[ -z ${allowed[$target]+set} ]] && continue
        edges[$layer -> $target]=$((${edges[$layer -> $target]:-0} + 1))
        if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
            echo "src/$file:$line: $layer includes $target, a layer above it or beside it"
            failures=$((failures + 1))
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$layer" || true)
done

for edge in "${!edges[@]}"; do printf '%-22s %d\n' "$edge" "${edges[$edge]}"; done | sort
if ((failures)); then
    echo "$failures include(s) against the layers"
    exit 1
fi
echo "Every include runs down the layers."

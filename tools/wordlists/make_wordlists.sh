#!/bin/sh
# Install the Debian packages that the word lists are made from (only those
# missing; needs root for that) and rebuild data/vorbix1.ret, vorbix2.ret and
# vorbix3.ret. Extra arguments go to make_wordlists.py (e.g. --out DIR).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
packages="wamerican wamerican-small wamerican-large wfrench wspanish
hunspell hunspell-fr-comprehensive fortunes-es"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    echo "installing:$missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "make_wordlists.sh: run as root to install:$missing" >&2
        exit 1
    fi
    apt-get install -y $missing || { apt-get update && apt-get install -y $missing; }
fi

echo "package versions:"
for p in $packages; do
    printf '  %-28s %s\n' "$p" "$(dpkg-query -W -f='${Version}' "$p")"
done

exec python3 "$here/make_wordlists.py" "$@"

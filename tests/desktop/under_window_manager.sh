#!/usr/bin/env bash
# Runs a program as on a player's desktop: on a virtual screen of its own
# (Xvfb picks a free display), under the openbox window manager, with the X11
# platform of Qt and home and XDG folders of its own. The screen and the
# manager end with the program; neither may outlive a hung run.
set -euo pipefail

limit=${VORBIX_DESKTOP_SECONDS:-240}
scratch=$(mktemp -d)
server=
manager=
finish() {
    [[ -n "$manager" ]] && kill "$manager" 2>/dev/null
    [[ -n "$server" ]] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM INT

source "$(dirname "${BASH_SOURCE[0]}")/../own_folders.sh"
own_folders "$scratch"

# Xvfb writes the display it took once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$scratch/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

openbox --sm-disable 2>"$scratch/openbox.log" &
manager=$!
# The manager is ready once it names itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$manager" 2>/dev/null || { cat "$scratch/openbox.log" >&2; exit 1; }
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
timeout --kill-after=10 "$limit" "$@"

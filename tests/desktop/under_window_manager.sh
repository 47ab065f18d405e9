#!/usr/bin/env bash
# Runs a program as on a player's desktop: on a virtual screen of its own
# (Xvfb picks a free display), under the openbox window manager, with the X11
# platform of Qt and home and XDG folders of its own. The screen and the
# manager end with the program; neither may outlive a hung run.
# VORBIX_DESKTOP_SCREEN sets the screen's size (1280x1024 unless told).
set -euo pipefail

limit=${VORBIX_DESKTOP_SECONDS:-240}
scratch=$(mktemp -d)
server=
manager=
# Every step runs whatever the one before gave: a manager already gone must
# not leave the screen behind.
finish() {
    if [[ -n "$manager" ]]; then kill "$manager" 2>/dev/null || true; fi
    if [[ -n "$server" ]]; then kill "$server" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM INT

source "$(dirname "${BASH_SOURCE[0]}")/../own_folders.sh"
own_folders "$scratch"

# Xvfb writes the display it took once it accepts clients.
# Its output goes to its log, never to the test's, whose reader would wait for it.
Xvfb -displayfd 3 -screen 0 "${VORBIX_DESKTOP_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$scratch/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

# A client may still be refused for a moment on a loaded machine: the screen
# is ready once one reads its root window, and a manager that could not open
# it is started again.
for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
done
start_manager() {
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    manager=$!
}
start_manager
# The manager is ready once it names itself on the root window.
attempts=1
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    if ! kill -0 "$manager" 2>/dev/null; then
        (( attempts++ < 3 )) || { cat "$scratch/openbox.log" >&2; exit 1; }
        start_manager
    fi
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
timeout --kill-after=10 "$limit" "$@"

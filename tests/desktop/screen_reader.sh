#!/usr/bin/env bash
# Runs a command as beside a screen reader: with a session D-Bus and an
# accessibility bus (AT-SPI) of its own, as a desktop with a screen reader has
# them, and Qt's accessibility turned on. Both buses end with the command.
# Runs on a screen under under_window_manager.sh.
#
#   screen_reader.sh COMMAND [ARGUMENT...]
set -euo pipefail
launcher=
# Every step runs whatever the one before gave.
finish() {
    if [[ -n "$launcher" ]]; then kill -- "-$launcher" 2>/dev/null || true; fi
    if [[ -n "${DBUS_SESSION_BUS_PID:-}" ]]; then kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
trap finish EXIT
trap 'exit 143' TERM INT

eval "$(dbus-launch --sh-syntax)"
# The launcher, the accessibility bus it starts and the registry that bus
# starts share one process group, ended together.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
timeout --kill-after=5 120 "$@"

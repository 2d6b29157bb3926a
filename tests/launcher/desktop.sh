#!/usr/bin/env bash
# Setup started from its desktop entry, as a desktop would start it, from an
# install folder whose name holds a blank and Chinese characters (run under
# xvfb-run).  Usage: desktop.sh DIST
set -euo pipefail
entry="$1/share/applications/arvenstart-setup.desktop"

gio launch "$entry" || { echo "FAIL: the desktop entry did not start:" >&2; grep '^Exec=' "$entry" >&2; exit 1; }
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Qendrix' | head -n 1) ||
	{ echo "FAIL: no window" >&2; exit 1; }
pid=$(xdotool getwindowpid "$window")
[ "$(readlink "/proc/$pid/exe")" = "$1/Setup" ] || { echo "FAIL: not $1/Setup" >&2; kill "$pid"; exit 1; }
kill "$pid"
echo "ok: started from its desktop entry"

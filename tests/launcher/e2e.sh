#!/usr/bin/env bash
# Setup as installed, used as a person would: on an X server of its own
# (run under xvfb-run), driven with xdotool.  Usage: e2e.sh DIST WORK
# The screenshot stays in WORK.
set -euo pipefail
dist=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
# Retries a command for up to 10 seconds.
wait_for() {
	for _ in $(seq 100); do
		"$@" && return 0
		sleep 0.1
	done
	return 1
}
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

(cd "$work" && exec "$dist/Setup" >"$work/setup.log" 2>&1) &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window() { xdotool search --onlyvisible --name '^Qendrix' >"$work/windows" 2>/dev/null; }
wait_for find_window || fail "the window did not appear"
window=$(head -n 1 "$work/windows")
[ "$(xdotool getwindowname "$window")" = "Qendrix等考系列软件K27" ] || fail "caption"

# 600 x 450, centred on the 1024 x 768 screen.
geometry
[ "$WIDTH x $HEIGHT" = "600 x 450" ] || fail "size $WIDTH x $HEIGHT"
[ "$X,$Y" = "212,159" ] || fail "not centred: at $X,$Y"

# Dragged by the top band.
xdotool mousemove $((X + 300)) $((Y + 20)) mousedown 1
xdotool mousemove $((X + 340)) $((Y + 50))
xdotool mousemove $((X + 360)) $((Y + 70)) mouseup 1
dragged() { geometry; [ "$X,$Y" = "272,209" ]; }
wait_for dragged || fail "the drag moved the window to $X,$Y"

# Over the C button: its hover face, checked on a spot clear of the caption.
hover=$(pixel "$dist/image/AN42.gif" 6 5)
normal=$(pixel "$dist/image/AN41.gif" 6 5)
[ "$hover" != "$normal" ] || fail "the hover and normal faces look alike"
xdotool mousemove $((X + 30)) $((Y + 125))
hover_shown() {
	import -window root "$work/screenshot.png"
	shown=$(pixel "$work/screenshot.png" $((X + 30)) $((Y + 125)))
	[ "$shown" = "$hover" ]
}
wait_for hover_shown || fail "the C button shows $shown, not the hover face $hover"

# A click on the C caption: the notice, confirmed with Enter.
xdotool mousemove $((X + 140)) $((Y + 132)) click 1
find_notice() {
	xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | grep -vx "$window" >"$work/notice"
}
wait_for find_notice || fail "no notice"
notice=$(head -n 1 "$work/notice")
[ "$(xdotool getwindowname "$notice")" = "软件使用提示" ] || fail "notice title"
xdotool windowfocus --sync "$notice" key Return

# The launcher ends and the C package's placeholder installer has run.
launcher_gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_for launcher_gone || fail "the launcher did not end"
wait "$pid" || fail "the launcher ended with status $?"
installer_ran() { grep -q '^PKGSETB.DLL: placeholder .* level-two C ' "$work/setup.log"; }
wait_for installer_ran || fail "PKGSETB.DLL did not run: $(cat "$work/setup.log")"
echo "ok: window, drag, hover face, notice, installer, end"

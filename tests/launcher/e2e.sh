#!/usr/bin/env bash
# Setup as installed, used as a person would: on an X server of its own
# (run under xvfb-run), driven with xdotool.  Usage: e2e.sh DIST WORK
# WORK is laid anew at each run; its screenshots and log stay there.
set -euo pipefail
dist=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

# Every launcher started here ends with the script, however it ends.
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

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
shoot() { import -window root "$work/$1.png"; }
# The windows of the launcher other than its own: its message boxes.
find_box() {
	xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | grep -vx "$window" >"$work/boxes"
}
launcher_gone() { ! kill -0 "$pid" 2>/dev/null; }

# Starts Setup from an install folder, the rest of the line its arguments,
# and waits for its window.
start() {
	local folder=$1
	shift
	(cd "$work" && exec "$folder/Setup" "$@" >>"$work/setup.log" 2>&1) &
	pid=$!
	pids+=("$pid")
	find_window() { xdotool search --onlyvisible --pid "$pid" >"$work/windows" 2>/dev/null; }
	wait_for find_window || fail "the window did not appear"
	window=$(head -n 1 "$work/windows")
}

# A dark colour scheme's near-white text, as a KDE session gives it.
mkdir -p "$work/config"
cat >"$work/config/kdeglobals" <<'EOF'
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
EOF

# ---- 1. The main road --------------------------------------------------
# Installed where a folder's name holds a backslash, started on the dark
# scheme with Qt's own options, which change nothing.
folder="$work/a\\b"
cp -a "$dist" "$folder"
xdotool mousemove 0 0
XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$work/config" \
	start "$folder" -qwindowtitle Hello -qwindowgeometry 300x200+0+0 -reverse
[ "$(xdotool getwindowname "$window")" = "Qendrix等考系列软件K27" ] || fail "caption"

# 600 x 450, centred on the 1024 x 768 screen.
geometry
[ "$WIDTH x $HEIGHT" = "600 x 450" ] || fail "size $WIDTH x $HEIGHT"
[ "$X,$Y" = "212,159" ] || fail "not centred: at $X,$Y"

# Once the window is drawn (the C button shows its normal face on a spot
# clear of the caption), its captions are dark: a package caption, a
# description paragraph, the help heading.
hover=$(pixel "$folder/image/AN42.gif" 6 5)
normal=$(pixel "$folder/image/AN41.gif" 6 5)
[ "$hover" != "$normal" ] || fail "the hover and normal faces look alike"
drawn() { shoot dark; [ "$(pixel "$work/dark.png" $((X + 30)) $((Y + 125)))" = "$normal" ]; }
wait_for drawn || fail "the window is not drawn"
for box in 60x18+120+123 281x67+300+183 300x15+304+365; do
	IFS=x+ read -r w h x y <<<"$box"
	darkest=$(convert "$work/dark.png" -crop "${w}x$h+$((X + x))+$((Y + y))" +repage \
		-colorspace Gray -format '%[fx:int(255 * minima)]' info:)
	[ "$darkest" -lt 64 ] || fail "the caption at $x,$y is light: its darkest pixel is $darkest"
done

# Dragged by the top band.
xdotool mousemove $((X + 300)) $((Y + 20)) mousedown 1
xdotool mousemove $((X + 340)) $((Y + 50))
xdotool mousemove $((X + 360)) $((Y + 70)) mouseup 1
dragged() { geometry; [ "$X,$Y" = "272,209" ]; }
wait_for dragged || fail "the drag moved the window to $X,$Y"

# Over the C button: its hover face.
xdotool mousemove $((X + 30)) $((Y + 125))
hover_shown() {
	shoot screenshot
	shown=$(pixel "$work/screenshot.png" $((X + 30)) $((Y + 125)))
	[ "$shown" = "$hover" ]
}
wait_for hover_shown || fail "the C button shows $shown, not the hover face $hover"

# A click on the C caption: the notice, confirmed with Enter.
xdotool mousemove $((X + 140)) $((Y + 132)) click 1
wait_for find_box || fail "no notice"
notice=$(head -n 1 "$work/boxes")
[ "$(xdotool getwindowname "$notice")" = "软件使用提示" ] || fail "notice title"
xdotool windowfocus --sync "$notice" key Return

# The launcher ends and the C package's placeholder installer has run.
wait_for launcher_gone || fail "the launcher did not end"
wait "$pid" || fail "the launcher ended with status $?"
installer_ran() { grep -q '^PKGSETB.DLL: placeholder .* level-two C ' "$work/setup.log"; }
wait_for installer_ran || fail "PKGSETB.DLL did not run: $(cat "$work/setup.log")"

# ---- 2. The first press without motion ---------------------------------
# The image folder is gone and the pointer rests over the window from the
# moment it appears: a press in the top band drags it and reads no file.
bare="$work/no-image"
cp -a "$dist" "$bare"
rm -r "$bare/image"
xdotool mousemove 512 180
start "$bare"
geometry
xdotool mousedown 1
xdotool mousemove 552 210
xdotool mousemove 572 230 mouseup 1
wait_for dragged || fail "the first press in the band moved the window to $X,$Y"
! find_box || fail "a message box after a press in the band"
kill "$pid"
wait "$pid" || true

# The same with the pointer resting below the band: the press reads no
# file; the first real move reads one and fails.
xdotool mousemove $((212 + 150)) $((159 + 60))
start "$bare"
xdotool click 1
sleep 1
! find_box || fail "a message box after a press below the band"
xdotool mousemove_relative 5 5
wait_for find_box || fail "no error box after a move"
xdotool windowfocus --sync "$(head -n 1 "$work/boxes")" key Return
wait_for launcher_gone || fail "the launcher did not end after the error box"

echo "ok: window, options, dark scheme, drag, hover face, notice, installer, end; first press"

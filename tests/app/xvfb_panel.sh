#!/usr/bin/env bash
# The panel program in a real window on an X server: a tap on 13 May, a tap on its first shift and
# a tap on OK, delivered by the X server, must print that shift's Ergebnis. Optional second argument:
# a PNG file for a screenshot of the window after the choice.
set -euo pipefail
panel=$1
shot=${2:-}
work=$(mktemp -d)
cleanup() {
  kill "${panel_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

XDG_DATA_HOME="$work/data" "$panel" --today 2024-05-20 >"$work/out" 2>"$work/err" &
panel_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Shift selection panel" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 0.5

# Pixels of the 1280 layout, relative to the control: the window onto the strip starts at 7, the
# centred page at 3 inside it, day keys are 64 wide with 3 between them and start 76 below the page
# top. 13 May 2024 is key 16 (row 3, column 2).
tap() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
  sleep 0.3
}
tap $((7 + 3 + 67 + 32)) $((7 + 3 + 76 + 2 * 67 + 32))
tap $(((7290 + 2085) / 15)) $(((1245 + 262) / 15))
[ -n "$shot" ] && xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
tap $(((9450 + 480) / 15)) $(((6315 + 480) / 15))

for _ in $(seq 50); do grep -q '^Ergebnis ' "$work/out" && break; sleep 0.1; done
cat "$work/out"
grep -qx 'Ergebnis "24051301"' "$work/out" || { echo "no Ergebnis for the chosen shift" >&2; cat "$work/err" >&2; exit 1; }

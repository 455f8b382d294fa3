#!/usr/bin/env bash
# Starts the standalone program under a virtual display of its own, waits for its window,
# optionally saves a screenshot of the display, asks the program to quit
# (SIGINT, which the framework's event loop turns into a normal quit) and
# checks that it ends cleanly. Usage: check_standalone.sh PROGRAM [SCREENSHOT.png]
# SORVANE_PAINT_SECONDS (default 1): time given to the page to paint before
# the screenshot.
set -euo pipefail
# A display of our own (tests/support/with_display.sh), so checks running at
# the same time never share or race for one.
if [ -z "${SORVANE_STANDALONE_DISPLAY:-}" ]; then
  SORVANE_STANDALONE_DISPLAY=1 exec "$(dirname "$0")/../support/with_display.sh" "$0" "$@"
fi
program=$1
screenshot=${2:-}
[ -x "$program" ] || { echo "no program at $program"; exit 1; }

log=$(mktemp)
group=""
cleanup() {
  [ -n "$group" ] && kill -KILL -- "-$group" 2>/dev/null
  rm -f "$log"
}
trap cleanup EXIT

setsid "$program" >"$log" 2>&1 &
pid=$!
group=$pid

shown=""
for _ in $(seq 1 200); do
  # The program's window: its title, and the editor's size (not a first 10x10 frame).
  if xwininfo -root -tree 2>/dev/null | grep '"Halvorin Sorvane"' | grep -Eq ' [0-9]{3,}x[0-9]{3,}\+'; then
    shown=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$shown" ]; then
  status=running
  kill -0 "$pid" 2>/dev/null || { status=0; wait "$pid" || status=$?; }
  echo "the standalone program showed no window (program: $status)"; cat "$log"; exit 1
fi
sleep "${SORVANE_PAINT_SECONDS:-1}"  # let it paint
xwininfo -root -tree | grep '"Halvorin Sorvane"' | grep -E ' [0-9]{3,}x[0-9]{3,}\+' | head -1
# The screenshot is a record for people, not part of the check: taken with
# ImageMagick or xwd when either is installed.
if [ -n "$screenshot" ]; then
  if command -v import >/dev/null; then
    import -window root "$screenshot" || true
  elif command -v xwd >/dev/null; then
    xwd -root -silent > "${screenshot%.png}.xwd" || true
  fi
fi

kill -INT "$pid"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the standalone program did not quit"; exit 1
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the standalone program ended with status $status"; cat "$log"; exit 1
fi
echo "standalone: window shown, quit cleanly"

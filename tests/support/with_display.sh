#!/usr/bin/env bash
# Runs a program under a virtual display of its own and returns its status.
# The server picks a free display number itself and writes it back, so runs
# at the same time never share or race for one. Usage: with_display.sh PROGRAM [ARGS...]
set -euo pipefail
displayfile=$(mktemp)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -f "$displayfile"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
server=$!
for _ in $(seq 1 100); do
  [ -s "$displayfile" ] && break
  sleep 0.1
done
[ -s "$displayfile" ] || { echo "the virtual display did not start"; exit 1; }
export DISPLAY=":$(head -1 "$displayfile")"
status=0
"$@" || status=$?
exit $status

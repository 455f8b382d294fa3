#!/usr/bin/env bash
# The Windows build under Wine, against the Linux build of the same sources.
# Usage: check_windows.sh LINUX_BUILD WINDOWS_BUILD
#
#  - the Windows VST3 host lists the Windows bundle exactly as the Linux host
#    lists the Linux bundle (classes, buses, latency, tail, parameters with
#    their texts, programs);
#  - the demo phrase rendered with a few programs through both bundles: finite,
#    audible, equal within a tolerance (below);
#  - state saved by one bundle loads in the other with every value equal;
#  - the "hostKey" native function posts the host's key messages;
#  - the standalone program shows its window with the fallback label centred
#    at 1200 x 440, resizes within its limits and quits with exit code 0,
#    leaving no process behind.
#
# Every Wine program runs on one virtual display (xvfb-run) in a fresh Wine
# prefix under the Windows build; the prefix's wineserver is ended at the end.
set -euo pipefail
linux=$(realpath "$1")
windows=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

if [ -z "${SORVANE_ON_VIRTUAL_DISPLAY:-}" ]; then
  exec env SORVANE_ON_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$@"
fi

export WINEPREFIX="$windows/wine-prefix"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
work="$windows/windows-checks"
rm -rf "$WINEPREFIX" "$work"
mkdir -p "$work"

group=""
cleanup() {
  [ -n "$group" ] && kill -KILL -- "-$group" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

wineboot -i >/dev/null 2>&1
# Unmanaged windows: without it closing a window waits for the window
# manager, which this display does not have.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver -w

# Windows path of a file of this machine (Wine's Z: drive).
win() { printf 'Z:%s' "${1//\//\\}"; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

linux_host="$linux/tools/vst3host/sorvane_vst3host"
linux_bundle="$linux/Source/plugin/Sorvane_artefacts/Release/VST3/Halvorin Sorvane.vst3"
windows_host="$windows/tools/vst3host/sorvane_vst3host.exe"
windows_bundle="$windows/Source/plugin/Sorvane_artefacts/Release/VST3/Halvorin Sorvane.vst3"
standalone="$windows/Source/plugin/Sorvane_artefacts/Release/Standalone/Halvorin Sorvane.exe"
whost() { wine "$windows_host" "$(win "$windows_bundle")" "$@" | tr -d '\r'; }
lhost() { "$linux_host" "$linux_bundle" "$@"; }

[ -f "$windows_bundle/Contents/x86_64-win/Halvorin Sorvane.vst3" ] || fail "no module in the Windows bundle"

echo "== linked statically"
# Only system DLLs: no MinGW runtime (libstdc++, libgcc, winpthread) or zlib DLL.
for file in "$windows_bundle/Contents/x86_64-win/Halvorin Sorvane.vst3" "$standalone" "$windows_host"; do
  imports=$(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name:/ { print $3 }' | tr '\n' ' ')
  if echo "$imports" | grep -Eiq '(^| )(lib[^ ]*|zlib[^ ]*|[^ ]*mingw[^ ]*)\.dll'; then
    fail "$(basename "$file") imports $imports"
  else
    echo "ok: $(basename "$file") imports only $imports"
  fi
done

echo "== what a host sees"
lhost info >"$work/linux-info.txt"
whost info >"$work/windows-info.txt"
if diff -u "$work/linux-info.txt" "$work/windows-info.txt"; then
  echo "ok: the Windows bundle lists as the Linux bundle ($(grep -c '' "$work/windows-info.txt") lines)"
else
  fail "the listings differ"
fi
grep -q '^parameters: 76$' "$work/windows-info.txt" || fail "the Windows bundle does not list 76 parameters"

echo "== the demo phrase"
# The two builds compile the same code with the same compiler version and
# take the same SIMD path on this processor, but link different C maths
# libraries (glibc, and the Windows C runtime with MinGW's own functions):
# sin, exp, pow and tanh may differ in their last bit, and that passes through
# the filters, feedback paths and free-running phases. Measured: at most
# 1.4e-6 (-117 dB of full scale). 1e-5 (-100 dB) leaves room for that and
# still catches any real difference in the code (a sound, a parameter, an
# envelope), which differs by orders of magnitude more.
tolerance=1e-5
for program in 19 36 143 970; do
  lhost render --program "$program" --events "$source_dir/tools/render/demo.txt" \
    --out "$work/linux-$program.wav" >/dev/null
  whost render --program "$program" --events "$(win "$source_dir/tools/render/demo.txt")" \
    --out "$(win "$work/windows-$program.wav")" >/dev/null
  echo -n "program $program: "
  node "$here/compare_renders.mjs" "$work/linux-$program.wav" "$work/windows-$program.wav" "$tolerance" ||
    fail "program $program renders differently"
done

echo "== state from one build to the other"
lhost state --program 143 --set Motion=80 --set Space=12 --save "$work/linux.state" >"$work/linux-saved.txt"
whost state --load "$(win "$work/linux.state")" >"$work/windows-loaded.txt"
if diff -u "$work/linux-saved.txt" "$work/windows-loaded.txt"; then
  echo "ok: Linux state loads in Windows, every value equal"
else
  fail "Linux state loads differently in Windows"
fi
whost state --program 970 --set Motion=25 --set Color=64 --save "$(win "$work/windows.state")" >"$work/windows-saved.txt"
lhost state --load "$work/windows.state" >"$work/linux-loaded.txt"
if diff -u "$work/windows-saved.txt" "$work/linux-loaded.txt"; then
  echo "ok: Windows state loads in Linux, every value equal"
else
  fail "Windows state loads differently in Linux"
fi
cmp -s "$work/linux-saved.txt" "$work/windows-saved.txt" && fail "the two saved states are the same"

echo "== hostKey"
wine "$windows/tests/windows/sorvane_hostkey_check.exe" | tr -d '\r' || fail "hostKey"

echo "== the standalone program"
setsid wine "$standalone" >"$work/standalone.log" 2>&1 &
pid=$!
group=$pid
check() { wine "$windows/tests/windows/sorvane_window_check.exe" "Halvorin Sorvane" "$@" | tr -d '\r'; }
check show "$(win "$work/standalone.bmp")" || fail "the standalone program's window"
check resize || fail "the standalone program's resizing"
check close || fail "closing the standalone program"
started=$(date +%s%N)
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the standalone program did not quit"
else
  status=0
  wait "$pid" || status=$?
  echo "the standalone program quit $(( ($(date +%s%N) - started) / 1000000 )) ms after it was asked to, status $status"
  [ "$status" -eq 0 ] || fail "the standalone program ended with status $status"
  left=$( (pgrep -g "$group"; pgrep -f "Halvorin Sorvane.exe") | sort -u || true)
  [ -z "$left" ] || fail "processes left behind: $(ps -o pid=,args= -p "$(echo $left | tr ' ' ',')")"
  group=""
fi

if [ "$failures" -ne 0 ]; then
  echo "windows checks: $failures failed"
  exit 1
fi
echo "windows checks: all passed"

#!/usr/bin/env bash
# Checks the built VST3 bundle in a real DAW, headless: Debian's Ardour (its
# Lua session tool and its exporter, on the "None (Dummy)" audio backend).
# One ardour-vst3-scanner run indexes the bundle; then a session is made with
# a MIDI track playing the instrument, a program is chosen from the host's
# preset menu, macros are edited (Motion, Texture, Glide) and the session is
# saved. A MIDI region is written into the session (a small MIDI file
# referenced from the session file, as Ardour keeps its own: its Lua API
# cannot make one). The session is reopened, left running for a while, and
# the edits must have come back both in Ardour's view and in the plug-in's
# own saved state; finally the exporter reopens it once more and bounces it,
# and the bounce must be finite and audible.
#
# Installs the package `ardour` when it is missing (apt-get, as root or with
# sudo). Everything else stays in a scratch folder (its own HOME, so Ardour's
# settings and plug-in cache are not touched); KEEP=1 leaves it in place.
# BUNDLE=path checks that bundle instead of building build/release's.
# Not part of scripts/test.sh: it takes a minute or two and a DAW install.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

program="Amber Cells"  # program 68, not the one current at load
motion=0.80 texture=0.30 glide=1

if ! dpkg-query -W -f='${Status}' ardour 2>/dev/null | grep -q "install ok installed"; then
  echo "check-in-daw: installing ardour"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq ardour
fi
command -v python3 >/dev/null || { echo "check-in-daw: python3 is needed" >&2; exit 1; }

if [ -n "${BUNDLE:-}" ]; then
  built=$(cd "$(dirname "$BUNDLE")" && pwd)/$(basename "$BUNDLE")  # another build's bundle
else
  echo "check-in-daw: building the VST3 bundle"
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j"$(nproc)" --target Sorvane_VST3 >/dev/null
  built="$root/build/release/Source/plugin/Sorvane_artefacts/Release/VST3/Halvorin Sorvane.vst3"
fi

work=$(mktemp -d /tmp/sorvane-daw.XXXXXX)
if [ "${KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$work"' EXIT
fi
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
# A display that does not exist: the plug-in runs without one, whatever the
# machine's other X servers do.
export DISPLAY=:9999
mkdir -p "$HOME/.vst3"
# The copy keeps the bundle's times: Ardour takes a bundle newer than its
# scan (within the same second) for one that changed after the scan.
cp -a "$built" "$HOME/.vst3/"
bundle="$HOME/.vst3/Halvorin Sorvane.vst3"
name=check
session="$work/$name"  # Ardour names the media folder after the session folder

ardour_env=(env LD_LIBRARY_PATH=/usr/lib/ardour7 ARDOUR_DATA_PATH=/usr/share/ardour7
            ARDOUR_CONFIG_PATH=/etc/ardour7 ARDOUR_DLL_PATH=/usr/lib/ardour7)
echo "check-in-daw: scanning the bundle"
timeout 120 "${ardour_env[@]}" /usr/lib/ardour7/ardour-vst3-scanner -q "$bundle"

# --- Lua: the session as the user leaves it, and as it comes back --------
cat > "$work/common.lua" <<'EOF'
function sorvane_plugin()
  local route = Session:route_by_name("Synth")
  assert(not route:isnil(), "no track Synth")
  local insert = route:to_track():nth_plugin(0):to_insert()
  assert(not insert:isnil(), "no plug-in on the track")
  return insert, insert:plugin(0)
end

function parameter_index(plugin, label)
  for i = 0, plugin:parameter_count() - 1 do
    if plugin:parameter_label(i) == label then return i end
  end
  error("no parameter " .. label)
end

function report(insert, plugin, when)
  for _, label in ipairs({"Source preset", "Motion", "Texture", "Glide", "Output"}) do
    local value = ARDOUR.LuaAPI.get_plugin_insert_param(insert, parameter_index(plugin, label), false)
    print(string.format("%s %s=%.6f", when, label, value))
  end
end
EOF

cat > "$work/create.lua" <<EOF
dofile("$work/common.lua")
assert(create_session("$session", "$name", 48000), "could not create the session")
local info = ARDOUR.LuaAPI.new_plugin_info("Halvorin Sorvane", ARDOUR.PluginType.VST3)
assert(not info:isnil(), "Ardour does not list Halvorin Sorvane")
Session:new_midi_track(ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1), ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2),
                       true, info, nil, nil, 1, "Synth", ARDOUR.PresentationInfo.max_order,
                       ARDOUR.TrackMode.Normal, true)
local insert, plugin = sorvane_plugin()
local preset = plugin:preset_by_label("$program")
assert(preset, "no program $program in the preset menu")
assert(plugin:load_preset(preset), "the program did not load")
ARDOUR.LuaAPI.usleep(500000)
ARDOUR.LuaAPI.set_plugin_insert_param(insert, parameter_index(plugin, "Motion"), $motion)
ARDOUR.LuaAPI.set_plugin_insert_param(insert, parameter_index(plugin, "Texture"), $texture)
ARDOUR.LuaAPI.set_plugin_insert_param(insert, parameter_index(plugin, "Glide"), $glide)
ARDOUR.LuaAPI.usleep(1000000)
report(insert, plugin, "saved")
Session:save_state("", false, false, false, false, false)
close_session()
EOF

cat > "$work/reopen.lua" <<EOF
dofile("$work/common.lua")
assert(load_session("$session", "$name"), "could not reopen the session")
-- A good while of audio and messages: whatever the plug-in still has to
-- tell the host arrives now.
ARDOUR.LuaAPI.usleep(3000000)
local insert, plugin = sorvane_plugin()
report(insert, plugin, "reopened")
print("reopened program=" .. plugin:last_preset().label)
-- Saved again, so that the plug-in's own state after the reopening can be read.
Session:save_state("", false, false, false, false, false)
close_session()
EOF

lua_run() {
  local status=0
  timeout 300 ardour7-lua "$1" > "$1.log" 2>&1 || status=$?
  grep -E "^(saved|reopened) " "$1.log" || true
  if [ "$status" -ne 0 ] || grep -qE "^Error|\[ERROR\]|\[FATAL\]" "$1.log"; then
    echo "check-in-daw: Ardour failed (exit $status); the end of $1.log:" >&2
    tail -20 "$1.log" >&2
    exit 1
  fi
}

echo "check-in-daw: making the session: program \"$program\", Motion $motion, Texture $texture, Glide $glide"
lua_run "$work/create.lua"

# --- The MIDI region, the session range, and the checks (Python) ----------
cat > "$work/session.py" <<'EOF'
"""Writes the MIDI region into an Ardour 7 session and reads the plug-in's
saved state and the bounce back out of it."""
import base64, math, re, struct, sys, xml.etree.ElementTree as ET
from array import array

SUPERCLOCK = 282240000   # Ardour's time unit per second
TICKS = 1920             # Ardour's ticks per beat

def midi_file(path):
    """A one-track MIDI file: a held chord under a short melody, 8 beats."""
    def vlq(n):
        out = [n & 0x7F]
        n >>= 7
        while n:
            out.insert(0, 0x80 | (n & 0x7F))
            n >>= 7
        return bytes(out)
    events = []  # (tick, bytes)
    for note in (48, 55, 60, 64):
        events += [(0, bytes([0x90, note, 90])), (6 * TICKS, bytes([0x80, note, 0]))]
    for beat, note in enumerate((72, 74, 76, 79, 76, 74)):
        events += [(beat * TICKS, bytes([0x90, note, 100])), (beat * TICKS + TICKS * 3 // 4, bytes([0x80, note, 0]))]
    events.sort(key=lambda e: (e[0], e[1][0] == 0x90))
    track, last = b"", 0
    for tick, data in events:
        track += vlq(tick - last) + data
        last = tick
    track += vlq(8 * TICKS - last) + b"\xff\x2f\x00"
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS))
        f.write(b"MTrk" + struct.pack(">I", len(track)) + track)

def add_region(session_file, midi_name, seconds):
    tree = ET.parse(session_file)
    root = tree.getroot()
    ids = [int(e.get("id")) for e in root.iter() if (e.get("id") or "").isdigit()]
    source_id, region_id, location_id = (str(max(ids) + n) for n in (1000, 1001, 1002))
    sources = root.find("Sources")
    ET.SubElement(sources, "Source", {"name": midi_name, "type": "midi", "flags": "", "id": source_id,
                                      "origin": "", "natural-position": "b0"})
    route = next(r for r in root.iter("Route") if r.get("name") == "Synth")
    playlist = next(p for p in root.iter("Playlist") if p.get("id") == route.get("midi-playlist"))
    ET.SubElement(playlist, "Region", {
        "name": "phrase", "muted": "0", "opaque": "1", "locked": "0", "video-locked": "0", "automatic": "0",
        "whole-file": "0", "import": "0", "external": "0", "sync-marked": "0", "left-of-split": "0",
        "right-of-split": "0", "hidden": "0", "position-locked": "0", "valid-transients": "0",
        "start": "b0", "length": "b%d@b0" % (8 * TICKS), "sync-position": "b0", "ancestral-start": "b0",
        "ancestral-length": "b0@b0", "stretch": "1", "shift": "1", "layering-index": "0", "tags": "",
        "id": region_id, "type": "midi", "first-edit": "nothing",
        "source-0": source_id, "master-source-0": source_id})
    locations = root.find("Locations")
    ET.SubElement(locations, "Location", {"id": location_id, "name": "session", "start": "a0",
                                          "end": "a%d" % (seconds * SUPERCLOCK), "flags": "IsSessionRange",
                                          "locked": "0", "timestamp": "0", "cue": "0"})
    tree.write(session_file, encoding="UTF-8", xml_declaration=True)

def saved_values(session_file):
    """The plug-in's own saved parameters, from its chunk in the session."""
    text = open(session_file, encoding="utf-8").read()
    chunk = base64.b64decode(re.search(r"<chunk>([^<]+)</chunk>", text).group(1))
    at = chunk.index(b"VC2!")
    size = struct.unpack("<I", chunk[at + 4:at + 8])[0]
    state = ET.fromstring(chunk[at + 8:at + 8 + size].rstrip(b"\0"))
    return {p.get("id"): float(p.get("value")) for p in state.iter("PARAM")}

def bounce(path):
    data = open(path, "rb").read()
    pos, fmt, samples = 12, None, None
    while pos + 8 <= len(data):
        kind, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if kind == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif kind == b"data":
            samples = array("f", body[:len(body) // 4 * 4])
        pos += 8 + size + (size & 1)
    assert fmt and fmt[0] in (3, 0xFFFE) and fmt[5] == 32, "not a 32-bit float WAV: %r" % (fmt,)
    finite = all(math.isfinite(x) for x in samples)
    peak = max((abs(x) for x in samples), default=0.0)
    rms = math.sqrt(sum(x * x for x in samples) / max(len(samples), 1))
    return fmt[1], fmt[2], len(samples) // fmt[1], finite, peak, rms

command = sys.argv[1]
if command == "region":
    midi_file(sys.argv[3])
    add_region(sys.argv[2], sys.argv[3].rsplit("/", 1)[-1], 6)
elif command == "values":
    v = saved_values(sys.argv[2])
    print("source=%g motion=%g texture=%g glide=%g output=%g" %
          (v["source"], v["motion"], v["texture"], v["glide"], v["output"]))
elif command == "bounce":
    channels, rate, frames, finite, peak, rms = bounce(sys.argv[2])
    print("channels=%d rate=%d seconds=%.2f finite=%s peak=%.4f rms=%.4f" %
          (channels, rate, frames / rate, finite, peak, rms))
EOF

midi="$session/interchange/$name/midifiles/phrase.mid"
python3 "$work/session.py" region "$session/$name.ardour" "$midi"
echo "check-in-daw: saved by the plug-in:    $(python3 "$work/session.py" values "$session/$name.ardour")"

echo "check-in-daw: reopening the session"
lua_run "$work/reopen.lua"
echo "check-in-daw: reopened, the plug-in's: $(python3 "$work/session.py" values "$session/$name.ardour")"

echo "check-in-daw: bouncing the session"
# Ardour 7.3's exporter now and then hangs waiting for its disk thread (with
# no plug-in in the session too): a failed attempt is shown and tried again.
for attempt in 1 2 3; do
  status=0
  timeout 90 ardour7-export -b float -o "$work/bounce.wav" "$session" "$name" > "$work/export.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] && break
  echo "check-in-daw: export attempt $attempt failed (exit $status): $(tail -1 "$work/export.log")"
  if [ "$attempt" -eq 3 ]; then
    cat "$work/export.log" >&2
    exit 1
  fi
done
bounced=$(python3 "$work/session.py" bounce "$work/bounce.wav")
echo "check-in-daw: bounce: $bounced"

# --- Verdict ---------------------------------------------------------------
failures=0
expect() {  # what, actual, wanted
  if python3 -c "import sys; sys.exit(0 if abs(float(sys.argv[1]) - float(sys.argv[2])) < 1e-3 else 1)" "$2" "$3"; then
    echo "  ok    $1 = $2"
  else
    echo "  FAIL  $1 = $2, wanted $3"
    failures=$((failures + 1))
  fi
}
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" <<<"$2"; }
saved_log=$(grep '^saved ' "$work/create.lua.log")
reopened_log=$(grep '^reopened ' "$work/reopen.lua.log")
plugin_values=$(python3 "$work/session.py" values "$session/$name.ardour")
source_normalised=$(python3 -c "print(69 / 1024)")
echo "check-in-daw: results"
for when in saved reopened; do
  log=$([ $when = saved ] && echo "$saved_log" || echo "$reopened_log")
  expect "Ardour's view $when: Source preset" "$(field 'Source preset' "$log")" "$source_normalised"
  expect "Ardour's view $when: Motion" "$(field Motion "$log")" "$motion"
  expect "Ardour's view $when: Texture" "$(field Texture "$log")" "$texture"
  expect "Ardour's view $when: Glide" "$(field Glide "$log")" "$glide"
done
expect "plug-in after reopening: source" "$(field source "$plugin_values")" 69
expect "plug-in after reopening: motion" "$(field motion "$plugin_values")" "$(python3 -c "print($motion * 100)")"
expect "plug-in after reopening: texture" "$(field texture "$plugin_values")" "$(python3 -c "print($texture * 100)")"
expect "plug-in after reopening: glide" "$(field glide "$plugin_values")" "$glide"
if [ "$(field finite "$bounced")" = True ]; then echo "  ok    bounce finite"; else echo "  FAIL  bounce not finite"; failures=$((failures + 1)); fi
if python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > 0.01 else 1)" "$(field rms "$bounced")"; then
  echo "  ok    bounce audible (rms $(field rms "$bounced"))"
else
  echo "  FAIL  bounce silent (rms $(field rms "$bounced"))"
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "check-in-daw: $failures check(s) failed (scratch folder: $work)" >&2
  trap - EXIT
  exit 1
fi
echo "check-in-daw: all checks passed"

#!/usr/bin/env bash
# Builds the headless renderer and plays the demo phrase through the instrument
# with bank sound 36 ("Burnished Skyline") into a 48 kHz WAV file. Extra
# arguments go to the renderer (for example --sound "Vowel Anthem", id=value
# overrides or --format s24); see build/release/tools/render/sorvane_render --help.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target sorvane_render

out=build/demo.wav
build/release/tools/render/sorvane_render --sound 36 --events tools/render/demo.txt --out "$out" "$@"
echo "Rendered the demo phrase to $out (stereo, 48 kHz, through the instrument)."

#!/usr/bin/env bash
# Builds the headless renderer and renders the demo phrase to a WAV file.
# Extra arguments go to the renderer (for example id=value overrides or
# --format s24); see build/release/tools/render/sorvane_render --help.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target sorvane_render

out=build/demo.wav
build/release/tools/render/sorvane_render --events tools/render/demo.txt --out "$out" "$@"
echo "Rendered the demo phrase to $out (stereo, at twice the 48 kHz host rate)."

#!/usr/bin/env bash
# Builds the plug-in (the VST3 bundle and the standalone program) and the
# headless VST3 host, then plays the demo phrase (tools/render/demo.txt)
# through the built VST3 bundle with program 36 ("Burnished Skyline") into a
# 48 kHz WAV file. Extra arguments go to the host's render command (for
# example --program 970 or --set Motion=80); see
# build/release/tools/vst3host/sorvane_vst3host --help.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target Sorvane_VST3 Sorvane_Standalone sorvane_vst3host

artefacts=build/release/Source/plugin/Sorvane_artefacts/Release
bundle="$artefacts/VST3/Halvorin Sorvane.vst3"
program="$artefacts/Standalone/Halvorin Sorvane"
out=build/demo.wav
build/release/tools/vst3host/sorvane_vst3host "$bundle" render --program 36 \
  --events tools/render/demo.txt --out "$out" "$@"
echo "VST3 bundle: $bundle"
echo "Standalone program: $program"
echo "Rendered the demo phrase through the VST3 bundle to $out (stereo, 48 kHz)."

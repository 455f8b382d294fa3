#!/usr/bin/env bash
# Builds everything and runs every test: a release build with all tests (the
# plug-in's through its shared code, the built VST3 bundle through our own
# headless host, the standalone program under a virtual display), the
# engine's tests again in a build without its SSE2 paths (as a processor
# without SSE2, such as an ARM one, builds it), then the layers, the
# processor, the VST3 bundle and its host under AddressSanitizer and UBSan
# (the framework's modules uninstrumented), then the processor's tests under
# ThreadSanitizer (the framework's modules instrumented too). The page tests
# run right after the release build, against its page host, in Chromium and
# (a smoke set) in WebKitGTK; the Windows build, cross-built and checked
# under Wine, after them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
# Each phase's time in the log, so a slow run shows where it went.
phase_name="" phase_start=$SECONDS
phase() {
  [ -n "$phase_name" ] && echo "== $phase_name took $(( SECONDS - phase_start )) s"
  phase_name="$1" phase_start=$SECONDS
  [ -n "$phase_name" ] && echo "== $phase_name"
  return 0
}
trap 'phase ""' EXIT

phase "release build"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$jobs"
phase "release tests"
ctest --test-dir build/release --output-on-failure -j"$jobs"

# The page in Debian's Chromium against the real processor and editor: each
# test file starts the page host of this build (tools/pagehost); setup.sh has
# installed the npm packages. A few browsers at a time at most. The same run
# takes the display components' tests, the advanced value mapping and the
# artwork check.
phase "page tests in Chromium"
SORVANE_PAGEHOST="$PWD/build/release/tools/pagehost/sorvane_pagehost" \
  node --test --test-concurrency="$(( jobs < 4 ? jobs : 4 ))" tests/web/*.test.mjs
# A smoke set of the same page in WebKitGTK, the engine of the Linux
# editor's web view: Debian's WebKitWebDriver drives its MiniBrowser against
# the page host, under a virtual display.
phase "page tests in WebKitGTK"
SORVANE_PAGEHOST="$PWD/build/release/tools/pagehost/sorvane_pagehost" \
  xvfb-run -a node --test tests/webkit/*.test.mjs

# The Windows VST3 bundle, standalone program and VST3 host, cross-built with
# MinGW-w64 from the same sources (the release build's sound table generator
# runs during the build), then checked under Wine against the release
# build's bundle: what a host sees, renders, state both ways, the host keys,
# the standalone window.
phase "Windows build"
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
      -DSORVANE_HOST_BUILD="$PWD/build/release"
cmake --build build/windows -j"$jobs"
phase "Windows checks"
tests/windows/check_windows.sh build/release build/windows

phase "scalar engine"
cmake -S . -B build/scalar -DCMAKE_BUILD_TYPE=Release -DSORVANE_SCALAR=ON -DSORVANE_BENCHMARKS=OFF -DSORVANE_PLUGIN=OFF
cmake --build build/scalar -j"$jobs" --target engine_tests
ctest --test-dir build/scalar --output-on-failure -j"$jobs" -R '^engine_tests[.]'

phase "sanitizer build"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_SANITIZE=ON -DSORVANE_BENCHMARKS=OFF \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1"
cmake --build build/sanitize -j"$jobs"
phase "sanitizer tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

phase "thread sanitizer"
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_TSAN=ON -DSORVANE_BENCHMARKS=OFF \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
cmake --build build/tsan -j"$jobs" --target processor_tests
# The wave tables' concurrent first calls on their own first, in a process
# where nothing has built the tables yet; then every test.
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/processor_tests --gtest_brief=1 \
  --gtest_filter='Wavetables.ConcurrentFirstCallsBuildOnce'
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/processor_tests --gtest_brief=1


#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Quick when
# everything is already there; safe to run again.
set -euo pipefail

packages=(cmake g++ make pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the sound files under sounds/ are read at build time
  libtomlplusplus-dev
  # loudness measurements of the sounds (ITU-R BS.1770)
  libebur128-dev
  # JUCE and what its modules build against on Linux (Debian's JUCE is unbundled)
  juce-modules-source juce-tools
  libasound2-dev libfreetype-dev libfontconfig1-dev libwebkit2gtk-4.0-dev libgtk-3-dev
  libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxcomposite-dev libxrender-dev
  zlib1g-dev libpng-dev libjpeg-dev libflac-dev libvorbis-dev libogg-dev
  # a virtual display for the standalone program's check
  xvfb xauth x11-utils
  # screenshots of the virtual display and WebKitGTK under WebDriver, for the editor benchmarks
  x11-apps webkit2gtk-driver
  # the page's npm packages and the browser of the page tests
  nodejs chromium
  # the page's smoke tests in WebKitGTK (the Linux editor's engine): the
  # WebDriver server and the MiniBrowser of its WebKitGTK build
  libwebkit2gtk-4.1-0
  # the Windows cross build (MinGW-w64, posix threads) and Wine for its tests
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  libz-mingw-w64-dev mingw-w64-tools wine wine64 libwine fonts-wine)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi

# The page's npm packages (the framework's front-end module, the browser
# driver of the page tests), exactly as the lock file pins them.
cd "$(dirname "$0")/.."
if ! command -v npm >/dev/null; then
  # Debian's own nodejs comes without npm; the nodesource build carries it.
  $SUDO apt-get install -y -qq npm
fi
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "setup: installing the page's npm packages"
  npm ci --no-audit --no-fund
fi

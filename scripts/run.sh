#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "Nothing to run yet: the voice engine and its renderer are still to come."

#!/usr/bin/env bash
# Checks with nm that the shipped VST3 module holds no plug-in hosting, no
# modal loops and no editor test hooks. The host tool (which hosts) and a
# test program (which has the test hooks) must show the same symbols, so the
# check is known to see them where they are.
# Usage: check_bundle_symbols.sh MODULE.so HOST_PROGRAM TEST_PROGRAM
set -euo pipefail
module=$1 host=$2 tests=$3
listing=$(mktemp -d)
trap 'rm -rf "$listing"' EXIT
for name in module host tests; do
  file=${!name}
  [ -f "$file" ] || { echo "missing $file"; exit 1; }
  { nm -C "$file" 2>/dev/null || true; nm -DC "$file" 2>/dev/null || true; } >"$listing/$name"
done
[ -s "$listing/module" ] || { echo "nm lists nothing in $module"; exit 1; }

status=0
check() {  # what, pattern, the listing that must show it (or "none")
  local what=$1 pattern=$2 control=$3
  if [ "$control" != none ] && ! grep -Eq "$pattern" "$listing/$control"; then
    echo "the check for $what finds nothing in ${!control} either: $pattern"
    status=1
  fi
  if grep -Eq "$pattern" "$listing/module"; then
    echo "the shipped module holds $what:"
    grep -E "$pattern" "$listing/module" | head -5
    status=1
  fi
}
check "VST3 hosting" 'juce::VST3PluginFormat::' host
check "the editor's test hooks" 'PrototypeEditor::TestHooks' tests
# Modal loops are in none of our programs; these are the framework's
# functions that exist only with them.
check "modal loops" 'juce::MessageManager::runDispatchLoopUntil|juce::Component::runModalLoop' none
[ $status -eq 0 ] && echo "no hosting, modal loops or test hooks in $(basename "$module")"
exit $status

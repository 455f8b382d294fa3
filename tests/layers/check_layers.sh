#!/bin/sh
# Checks that no layer under Source/ includes a layer above it.
#
#   engine      may include engine/
#   recipes     may include engine/, recipes/
#   bank        may include engine/, recipes/, bank/
#   instrument  may include engine/, recipes/, bank/, instrument/
#   webhost, hostkeys (the editor's framework-free parts) include themselves only
#   plugin      may include any of them, and the framework
#
# Every project include names its folder ("engine/Synth.h"), so a look at
# the folder part is enough; an include that names no folder fails too, as
# it could hide a wrong-way one. No folder but plugin/ includes the
# framework. Prints each offending line as file:line: text and fails.
#
# Usage: check_layers.sh SOURCE_DIR   (the Source/ folder of a checkout)
set -u
src=${1:?usage: check_layers.sh SOURCE_DIR}
[ -d "$src" ] || { echo "check_layers: no folder $src" >&2; exit 2; }

layers="engine recipes bank instrument webhost hostkeys plugin"
status=0

# forbid FOLDER EXTENDED-REGEX WHY: lines of FOLDER's sources matching the pattern
forbid() {
  [ -d "$src/$1" ] || return 0
  hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' --include='*.mm' "$2" "$src/$1")
  if [ -n "$hits" ]; then
    printf '%s\n' "$hits" | sed "s|^$src/|Source/|; s|\$|   <- $3|"
    status=1
  fi
}

include_word='[[:space:]]*#[[:space:]]*include[[:space:]]*'
inc="^$include_word"
forbid engine     "$inc\"(recipes|bank|instrument|webhost|hostkeys|plugin)/" "the engine includes a layer above it"
forbid recipes    "$inc\"(bank|instrument|webhost|hostkeys|plugin)/"         "the recipes include a layer above them"
forbid bank       "$inc\"(instrument|webhost|hostkeys|plugin)/"              "the bank includes a layer above it"
forbid instrument "$inc\"(webhost|hostkeys|plugin)/"                         "the instrument includes the editor's side or the plug-in"
forbid webhost    "$inc\"(engine|recipes|bank|instrument|hostkeys|plugin)/"  "the web host includes another layer"
forbid hostkeys   "$inc\"(engine|recipes|bank|instrument|webhost|plugin)/"   "the host-key core includes another layer"
for layer in engine recipes bank instrument webhost hostkeys; do
  forbid "$layer" "$inc[<\"]juce" "a framework-free layer includes the framework"
done
# Quoted includes that do not start with a layer's folder.
folders=$(echo "$layers" | tr ' ' '|')
hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' --include='*.mm' "$inc\"" "$src" |
       grep -vE "^[^:]*:[0-9]+:$include_word\"($folders)/")
if [ -n "$hits" ]; then
  printf '%s\n' "$hits" | sed "s|^$src/|Source/|; s|\$|   <- a project include without its layer's folder|"
  status=1
fi

# Folders that are no layer, and files outside every folder, would escape
# the rules above.
for entry in "$src"/*; do
  name=$(basename "$entry")
  if [ -d "$entry" ]; then
    case " $layers " in
      *" $name "*) ;;
      *) echo "Source/$name: a folder that is no layer of this check"; status=1 ;;
    esac
  elif [ -e "$entry" ]; then
    echo "Source/$name: a file outside every layer's folder"; status=1
  fi
done

[ $status -eq 0 ] && echo "Layers include downwards only."
exit $status

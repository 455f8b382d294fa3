#!/usr/bin/env bash
# Instance time and memory of two builds side by side: every measurement in
# a fresh process pinned to one core, the builds interleaved round by round,
# medians printed.
#
#   bench/instance/compare.sh OLD_BUILD_DIR NEW_BUILD_DIR [rounds] [core]
#
# Each build dir needs bench/sorvane_instance_bench (and, where it is built,
# bench/sorvane_bundle_instance_bench) and the VST3 bundle
# Source/plugin/Sorvane_artefacts/Release/VST3/Halvorin Sorvane.vst3.
set -euo pipefail
old=$1
new=$2
rounds=${3:-9}
core=${4:-2}
bundle="Source/plugin/Sorvane_artefacts/Release/VST3/Halvorin Sorvane.vst3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # build label mode args...
    local dir=$1 label=$2
    shift 2
    (cd "$dir" && taskset -c "$core" ./bench/sorvane_instance_bench "$@") >>"$work/$label"
}

for ((r = 0; r < rounds; r++)); do
    for side in old new; do
        dir=${!side}
        run "$dir" "$side.bank" bank
        run "$dir" "$side.bare" bare 4
        # Builds since the plug-in ships without hosting measure the bundle
        # with a program of their own.
        if [ -x "$dir/bench/sorvane_bundle_instance_bench" ]; then
            (cd "$dir" && taskset -c "$core" ./bench/sorvane_bundle_instance_bench bundle "$bundle" 4) >>"$work/$side.bundle"
        else
            run "$dir" "$side.bundle" bundle "$bundle" 4
        fi
    done
done

# Median of one field over the rounds: field is "ms" or "residentMiB", index
# the instance (0 the first).
median() {
    local file=$1 field=$2 index=$3
    sed -n "s/.*\"$field\": \[\([^]]*\)\].*/\1/p" "$file" | awk -F', ' -v i=$((index + 1)) '{print $i}' |
        sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

row() {  # label file field index
    printf '%-44s %10s %10s\n' "$1" "$(median "$work/old.$2" "$3" "$4")" "$(median "$work/new.$2" "$3" "$4")"
}

printf '%-44s %10s %10s\n' "median of $rounds rounds, core $core" old new
row "bank build (ms)" bank ms 0
row "resident after the bank (MiB)" bank residentMiB 0
row "first instance, bare (ms)" bare ms 0
row "second instance, bare (ms)" bare ms 1
row "resident after one instance, bare (MiB)" bare residentMiB 0
row "resident after four instances, bare (MiB)" bare residentMiB 3
row "first instance, bundle (ms)" bundle ms 0
row "second instance, bundle (ms)" bundle ms 1
row "resident after one instance, bundle (MiB)" bundle residentMiB 0
row "resident after four instances, bundle (MiB)" bundle residentMiB 3

#!/bin/sh
# The cost of one conversion process: tonoverbena-cli converting one melody to
# Nokia composer text against gammu converting the same melody (RTTTL to MIDI
# with copyringtone, and to composer text with nokiacomposer), runs times each;
# prints the time per process and the ratio (goal: at most 1.0×).
#   bench/cli/start_cost.sh build/src/cli/tonoverbena-cli [runs]
set -eu
cli=$(realpath "$1")
runs=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TONOVERBENA_HOME="$work/programa"
melody='Melodia:d=4,o=5,b=125:8c#6,4p,16a,8g.,2e,c,d,e,f,g,a,b,8c6,8p,4d6,16e6,32f6,2g6,4a6,8b6'
printf '%s\n' "$melody" > "$work/melodia.rtttl"

seconds_per_run() {  # command...
  start=$(date +%s.%N)
  i=0
  while [ "$i" -lt "$runs" ]; do
    "$@" > /dev/null 2>&1
    i=$((i + 1))
  done
  end=$(date +%s.%N)
  echo "$start $end $runs" | awk '{ printf "%.6f", ($2 - $1) / $3 }'
}

ours=$(seconds_per_run "$cli" convert --model " Compositor" --text "$melody")
midi=$(seconds_per_run gammu copyringtone "$work/melodia.rtttl" "$work/melodia.mid")
composer=$(seconds_per_run gammu nokiacomposer "$work/melodia.rtttl")
awk -v o="$ours" -v m="$midi" -v c="$composer" -v n="$runs" 'BEGIN {
  printf "%d procesos de cada uno\n", n
  printf "tonoverbena-cli convert --model \" Compositor\"  %.2f ms por proceso\n", o * 1000
  printf "gammu copyringtone RTTTL → MIDI                %.2f ms por proceso\n", m * 1000
  printf "gammu nokiacomposer                            %.2f ms por proceso\n", c * 1000
  printf "proyecto/gammu copyringtone = %.2f×   (objetivo ≤ 1.0×: %s)\n", o / m, o <= m ? "cumplido" : "no cumplido"
  printf "proyecto/gammu nokiacomposer = %.2f×   (objetivo ≤ 1.0×: %s)\n", o / c, o <= c ? "cumplido" : "no cumplido"
}'

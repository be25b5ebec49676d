#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build for a set time from its seed
# corpus in the tree (read only: new inputs go to a scratch folder) and a
# fixed seed, prints the executions of each and fails when any target finds
# a crash, a leak or a broken property. Usage: run-fuzzers.sh BIN_DIR SECONDS [SEED]
set -uo pipefail
bin_dir=$1
seconds=$2
seed=${3:-1}
corpus_root="$(cd "$(dirname "$0")/.." && pwd)/fuzz/corpus"
artifacts="$bin_dir/artifacts"
mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The targets that write real files do it here too, even when they crash.
mkdir "$scratch/tmp"
export TMPDIR="$scratch/tmp"

failed=()
for seeds in "$corpus_root"/*/; do
  target=$(basename "$seeds")
  mkdir -p "$scratch/$target"
  log="$bin_dir/$target.log"
  # A slow input under the sanitizers on a loaded machine is no finding: the
  # time limit per input is generous.
  "$bin_dir/${target}_fuzz" -seed="$seed" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$scratch/$target" "$seeds" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    printf '%-20s %12s ejecuciones\n' "$target" "${runs:-?}"
  else
    printf '%-20s %12s ejecuciones  FALLO (%s)\n' "$target" "${runs:-?}" "$log"
    grep -m3 -E 'ERROR|Property failed|runtime error|SUMMARY' "$log" | sed 's/^/    /'
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Objetivos con fallos: ${failed[*]} (entradas en $artifacts)"
  exit 1
fi

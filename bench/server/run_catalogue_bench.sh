#!/usr/bin/env bash
# The catalogue server under load on loopback: 100,000 generated melodies,
# then wrk on search requests and on melody requests, each for a bounded time.
# Usage: bench/server/run_catalogue_bench.sh [BUILD_DIR] [SECONDS] [CONNECTIONS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
connections=${3:-8}
count=${TV_BENCH_MELODIES:-100000}

work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$build_dir/bench/server/catalogue_bench_seed" "$work/catalogo.sqlite" "$count" "$work"

"$build_dir/server/tonoverbena-catalogo" --host 127.0.0.1 --port 0 --db "$work/catalogo.sqlite" --seed none \
    >"$work/address" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do
  grep -q "Escuchando" "$work/address" 2>/dev/null && break
  sleep 0.1
done
base=$(grep -o 'http://[^ ]*' "$work/address")

# wrk threads stay below the connections; the server holds one worker thread per open connection.
threads=$(( connections < 4 ? connections : 4 ))
run() {
  local label=$1 paths=$2
  TV_BENCH_PATHS="$paths" wrk -t "$threads" -c "$connections" -d "${seconds}s" --latency \
      -s "$here/paths.lua" "$base" >"$work/wrk.out"
  local rate p50 p99
  rate=$(awk '/^Requests\/sec:/ {print $2}' "$work/wrk.out")
  p50=$(awk '$1 == "50%" {print $2}' "$work/wrk.out")
  p99=$(awk '$1 == "99%" {print $2}' "$work/wrk.out")
  printf '%-10s %10s req/s   p50 %8s   p99 %8s   (%s melodías, %s conexiones, %s s)\n' \
      "$label" "$rate" "$p50" "$p99" "$count" "$connections" "$seconds"
  grep -E "Non-2xx|Socket errors" "$work/wrk.out" || true
}
run "búsqueda" "$work/busquedas.txt"
run "melodía" "$work/melodias.txt"

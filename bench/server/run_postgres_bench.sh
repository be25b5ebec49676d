#!/usr/bin/env bash
# The catalogue server on PostgreSQL under load: a private PostgreSQL in a
# temporary folder, generated melodies, then wrk on a common word, a rare word,
# two words, the random list and one melody, against one server process and
# against two sharing the database (one wrk each, half the connections each).
# Usage: bench/server/run_postgres_bench.sh [BUILD_DIR] [SECONDS] ["CONNECTIONS ..."]
# TV_BENCH_MELODIES sets the catalogue size (100000).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
connection_counts=${3:-8 64}
count=${TV_BENCH_MELODIES:-100000}
pg_bin=/usr/lib/postgresql/15/bin

work=$(mktemp -d)
server_pids=()
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$work"
  as_owner=(runuser -u nobody --)   # PostgreSQL refuses to run as root
fi
cleanup() {
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

"${as_owner[@]}" "$pg_bin/initdb" -D "$work/data" -U tonoverbena -A trust -E UTF8 --locale=C --no-sync >/dev/null
cat >>"$work/data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$work'
port = 5432
max_connections = 300
shared_buffers = 2GB
fsync = off
synchronous_commit = off
CONF
"${as_owner[@]}" "$pg_bin/pg_ctl" -D "$work/data" -l "$work/postgres.log" -w start >/dev/null
"$pg_bin/psql" -q -h "$work" -U tonoverbena -d postgres -c "CREATE DATABASE catalogo"
database="postgresql:///catalogo?host=$work&port=5432&user=tonoverbena"

"$build_dir/bench/server/catalogue_bench_seed" "$database" "$count" "$work"
"$pg_bin/psql" -q -h "$work" -U tonoverbena -d catalogo -c "VACUUM ANALYZE melodies"

# Starts server number $1 and sets base to its address (no subshell, so that
# cleanup knows its process).
start_server() {
  local n=$1
  "$build_dir/server/tonoverbena-catalogo" --host 127.0.0.1 --port 0 --db "$database" --seed none \
      >"$work/address$n" 2>"$work/server$n.log" &
  server_pids+=($!)
  for _ in $(seq 100); do
    grep -q "Escuchando" "$work/address$n" 2>/dev/null && break
    sleep 0.1
  done
  base=$(grep -o 'http://[^ ]*' "$work/address$n")
}

# One path a line per column of the table.
printf '/listatonos.php?cadenadebusqueda=amor\n' >"$work/comun.txt"
for i in $(seq 1000); do printf '/listatonos.php?cadenadebusqueda=%d\n' $(( 10000 + (i * 7919) % 90000 )); done >"$work/rara.txt"
printf '/listatonos.php?cadenadebusqueda=amor%%20luna\n/listatonos.php?cadenadebusqueda=r%%C3%%ADo%%20noche\n' >"$work/dos.txt"
printf '/azar.php\n' >"$work/azar.txt"

# wrk on every base URL at once, connections split among them; prints the sum
# of the rates and the worst p50 and p99.
run() {
  local label=$1 paths=$2
  shift 2
  local per=$(( connections / $# )) i=0 loads=()
  local threads=$(( per < 4 ? per : 4 ))
  for base in "$@"; do
    TV_BENCH_PATHS="$paths" wrk -t "$threads" -c "$per" -d "${seconds}s" --latency \
        -s "$here/paths.lua" "$base" >"$work/wrk$i.out" &
    loads+=($!)
    i=$((i + 1))
  done
  wait "${loads[@]}"
  awk -v label="$label" -v count="$count" -v conns="$connections" -v servers="$#" '
    function ms(v) { if (v ~ /us$/) return v / 1000; if (v ~ /ms$/) return v + 0; if (v ~ /s$/) return v * 1000; return v }
    /^Requests\/sec:/ { rate += $2 }
    $1 == "50%" { if (ms($2) > p50) p50 = ms($2) }
    $1 == "99%" { if (ms($2) > p99) p99 = ms($2) }
    /Non-2xx/ { bad += $NF }
    /Socket errors/ { errors = errors " " $0 }
    END { printf "%-14s %10.0f req/s   p50 %8.2f ms   p99 %8.2f ms   (%s melodías, %s servidor(es), %s conexiones)%s%s\n",
          label, rate, p50, p99, count, servers, conns, bad ? "  no-2xx: " bad : "", errors }' "$work"/wrk*.out
  rm -f "$work"/wrk*.out
}

table() {
  run "palabra común" "$work/comun.txt" "$@"
  run "palabra rara" "$work/rara.txt" "$@"
  run "dos palabras" "$work/dos.txt" "$@"
  run "lista al azar" "$work/azar.txt" "$@"
  run "una melodía" "$work/melodia.txt" "$@"
}

start_server 1
first=$base
start_server 2
second=$base
for connections in $connection_counts; do
  table "$first"
  table "$first" "$second"
done

#!/usr/bin/env bash
# The catalogue server beside nginx serving a static copy of each of its
# replies, both under wrk on loopback in the same run; prints req/s, p99 and
# timeouts of each and the catalogue's share of nginx's req/s. A last run puts
# slow clients (a request line a second, never finished) beside the load.
#
# Usage: bench/server/run_catalogue_bench.sh [BUILD_DIR]
# Environment:
#   TV_BENCH_SIZES        melodies in the catalogue (default "1000 10000 100000"; add 1000000 on request)
#   TV_BENCH_SECONDS      length of each wrk run (default 10)
#   TV_BENCH_CONNECTIONS  open connections of each run (default "8 64 256")
#   TV_BENCH_SLOW         slow clients of the last run (default 32)
#   TV_BENCH_KINDS        which requests (default "comun rara dos azar melodia")
# Seeded databases are kept under BUILD_DIR/bench/server/catalogos, as a
# million melodies take a while to generate.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${1:-build}" && pwd)
sizes=${TV_BENCH_SIZES:-1000 10000 100000}
seconds=${TV_BENCH_SECONDS:-10}
connection_counts=${TV_BENCH_CONNECTIONS:-8 64 256}
slow_count=${TV_BENCH_SLOW:-32}
kinds=${TV_BENCH_KINDS:-comun rara dos azar melodia}
cache="$build_dir/bench/server/catalogos"
workers=$(nproc)
workers=$(( workers < 2 ? 2 : workers > 8 ? 8 : workers ))  # the catalogue's own thread count

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

stop() {  # stops one process started here
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

wait_for_port() {
  for _ in $(seq 200); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  echo "Nada escucha en el puerto $1" >&2
  return 1
}

seeded() {  # the folder with the database and request paths for $1 melodies, seeded once
  local folder="$cache/$1"
  if [ ! -f "$folder/catalogo.sqlite" ]; then
    rm -rf "$folder.nuevo"
    mkdir -p "$folder.nuevo"
    "$build_dir/bench/server/catalogue_bench_seed" "$folder.nuevo/catalogo.sqlite" "$1" "$folder.nuevo" >&2
    rm -rf "$folder"
    mv "$folder.nuevo" "$folder"
  fi
  echo "$folder"
}

start_catalogue() {  # $1 seeded folder; sets catalogue_pid and catalogue_url
  "$build_dir/server/tonoverbena-catalogo" --host 127.0.0.1 --port 0 --db "$1/catalogo.sqlite" --seed none \
      >"$work/address" 2>>"$work/catalogue.log" &
  catalogue_pid=$!
  started+=("$catalogue_pid")
  until grep -q "^Escuchando en " "$work/address" 2>/dev/null; do
    kill -0 "$catalogue_pid" 2>/dev/null || { cat "$work/catalogue.log" >&2; return 1; }
    sleep 0.05
  done
  catalogue_url=$(grep -o 'http://[^ ]*' "$work/address")
}

# nginx's files: each reply the catalogue gave, where nginx finds it for the same request.
copy_replies() {  # $1 seeded folder
  local static="$work/static"
  rm -rf "$static"
  mkdir -p "$static/listatonos" "$static/tonos"
  chmod go+rx "$work"  # nginx's workers run as another user
  cat "$1"/comun.txt "$1"/rara.txt "$1"/dos.txt "$1"/melodia.txt "$1"/azar.txt | sort -u |
    awk -v base="$catalogue_url" -v static="$static" '
      /^\/listatonos\.php\?cadenadebusqueda=/ { file = static "/listatonos/" substr($0, 34) }
      /^\/tonos\//                            { file = static "/tonos/" substr($0, 8) }
      /^\/azar\.php$/                         { file = static "/azar.txt" }
      { printf "url = \"%s%s\"\noutput = \"%s\"\n", base, $0, file }' >"$work/copies.curl"
  curl -s --fail -K "$work/copies.curl"
}

start_nginx() {  # sets nginx_pid and nginx_url
  local port
  port=$(free_port)
  mkdir -p "$work/nginx"
  cat >"$work/nginx/nginx.conf" <<EOF
worker_processes $workers;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log $work/nginx/access.log;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  types { }
  default_type "text/plain; charset=utf-8";
  keepalive_requests 100;
  keepalive_timeout 5s;
  server {
    listen 127.0.0.1:$port;
    root $work/static;
    location = /listatonos.php { try_files /listatonos/\$arg_cadenadebusqueda =404; }
    location = /azar.php { try_files /azar.txt =404; }
    location /tonos/ { }
  }
}
EOF
  nginx -c "$work/nginx/nginx.conf" -e "$work/nginx/error.log" &
  nginx_pid=$!
  started+=("$nginx_pid")
  wait_for_port "$port"
  nginx_url="http://127.0.0.1:$port"
}

# One wrk run: prints "req/s p99 timeouts errors".
measure() {  # $1 url, $2 paths file, $3 connections
  local threads=$(( $3 < 4 ? $3 : 4 ))
  TV_BENCH_PATHS="$2" wrk -t "$threads" -c "$3" -d "${seconds}s" --latency -s "$here/paths.lua" "$1" >"$work/wrk.out"
  : >"$work/catalogue.log"  # one line per request: keep the disk out of it
  : >"$work/nginx/access.log" 2>/dev/null || true
  awk '
    /^Requests\/sec:/ { rate = $2 }
    $1 == "99%"       { p99 = $2 }
    /Socket errors:/  { timeouts = $NF; errors = $4 + $6 + $8 }
    /Non-2xx/         { errors += $NF }
    END { printf "%s %s %d %d\n", rate, p99, timeouts, errors }' "$work/wrk.out"
}

row() {  # $1 label, $2 connections, $3 ours, $4 nginx (each "req/s p99 timeouts errors")
  read -r rate p99 timeouts errors <<<"$3"
  read -r peer_rate peer_p99 peer_timeouts peer_errors <<<"$4"
  printf '%-15s %6s %11.0f %9s %6s %6s %11.0f %9s %6s %6s %9.3f\n' "$1" "$2" "$rate" "$p99" "$timeouts" "$errors" \
      "$peer_rate" "$peer_p99" "$peer_timeouts" "$peer_errors" "$(awk -v a="$rate" -v b="$peer_rate" 'BEGIN { print (b > 0 ? a / b : 0) }')"
}

header() {
  printf '%-15s %6s %11s %9s %6s %6s %11s %9s %6s %6s %9s\n' "consulta" "conex." "catálogo/s" "p99" "t.ago." "err." \
      "nginx/s" "p99" "t.ago." "err." "proporción"
}

with_slow_clients() {  # $1 url, $2 paths, $3 connections: the measure with slow clients beside it
  "$build_dir/bench/server/catalogue_slow_clients" "${1##*:}" "$slow_count" >"$work/slow.out" &
  local slow_pid=$!
  started+=("$slow_pid")
  sleep 2  # every slow client connected and well into its request
  measure "$1" "$2" "$3"
  stop "$slow_pid"
}

label() {
  case "$1" in
    comun) echo "palabra común" ;; rara) echo "palabra rara" ;; dos) echo "dos palabras" ;;
    azar) echo "lista al azar" ;; melodia) echo "una melodía" ;; *) echo "$1" ;;
  esac
}

echo "catálogo: $workers hilos; nginx: $workers procesos; wrk: ${seconds} s por medida; $(nproc) núcleos"
for size in $sizes; do
  folder=$(seeded "$size")
  start_catalogue "$folder"
  copy_replies "$folder"
  start_nginx
  echo
  echo "== $size melodías"
  header
  for kind in $kinds; do
    for connections in $connection_counts; do
      row "$(label "$kind")" "$connections" "$(measure "$catalogue_url" "$folder/$kind.txt" "$connections")" \
          "$(measure "$nginx_url" "$folder/$kind.txt" "$connections")"
    done
  done
  echo "-- con $slow_count clientes lentos al lado (una melodía, 8 conexiones)"
  header
  row "sin lentos" 8 "$(measure "$catalogue_url" "$folder/melodia.txt" 8)" "$(measure "$nginx_url" "$folder/melodia.txt" 8)"
  row "con lentos" 8 "$(with_slow_clients "$catalogue_url" "$folder/melodia.txt" 8)" \
      "$(with_slow_clients "$nginx_url" "$folder/melodia.txt" 8)"
  echo "catálogo: memoria máxima $(awk '/^VmHWM/ { print $2, $3 }' "/proc/$catalogue_pid/status")"
  stop "$nginx_pid"
  stop "$catalogue_pid"
done

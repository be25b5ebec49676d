#!/usr/bin/env bash
# Starts the local catalogue on loopback and the desktop program; stops the
# catalogue when the program ends.
set -euo pipefail
build_dir=${1:-build}
# The address the program uses unless its settings name another catalogue.
port=8906
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
db_dir="$data_home/tonoverbena-catalogo"
mkdir -p "$db_dir"

catalogue_pid=""
if [ -x "$build_dir/server/tonoverbena-catalogo" ]; then
  log="$db_dir/catalogo.log"
  "$build_dir/server/tonoverbena-catalogo" --host 127.0.0.1 --port "$port" \
      --db "$db_dir/catalogo.sqlite" --seed "$(pwd)/data/catalogo" >"$log" 2>&1 &
  catalogue_pid=$!
  trap '[ -n "$catalogue_pid" ] && kill "$catalogue_pid" 2>/dev/null || true' EXIT
  # Wait for our own catalogue to say it listens: a port that answers may
  # belong to another program, and the desktop program must not talk to it.
  until grep -q "^Escuchando en " "$log" 2>/dev/null; do
    if ! kill -0 "$catalogue_pid" 2>/dev/null; then
      catalogue_pid=""
      echo "No se ha podido arrancar el catálogo local en 127.0.0.1:$port:" >&2
      grep -v "^Escuchando en " "$log" >&2 || true
      exit 1
    fi
    sleep 0.1
  done
fi

export TONOVERBENA_DATA="$(pwd)/data"
if [ -x "$build_dir/src/shell/tonoverbena" ]; then
  "$build_dir/src/shell/tonoverbena"
else
  "$build_dir/src/cli/tonoverbena-cli" --help
fi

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
  "$build_dir/server/tonoverbena-catalogo" --host 127.0.0.1 --port "$port" \
      --db "$db_dir/catalogo.sqlite" --seed "$(pwd)/data/catalogo" \
      >"$db_dir/catalogo.log" 2>&1 &
  catalogue_pid=$!
  trap '[ -n "$catalogue_pid" ] && kill "$catalogue_pid" 2>/dev/null || true' EXIT
  # The start page comes from the catalogue: give it a moment to listen.
  for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
fi

export TONOVERBENA_DATA="$(pwd)/data"
if [ -x "$build_dir/src/shell/tonoverbena" ]; then
  "$build_dir/src/shell/tonoverbena"
else
  "$build_dir/src/cli/tonoverbena-cli" --help
fi

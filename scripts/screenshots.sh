#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb: the splash and every view of the
# main window, driven against a seeded local catalogue, into docs/capturas/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
out_dir=docs/capturas

cmake --build "$build_dir" --target shell_capture_views tonoverbena-catalogo >/dev/null
mkdir -p "$out_dir"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
TONOVERBENA_DATA="$(pwd)/data" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build_dir/tests/shell/shell_capture_views" "$out_dir" 2>"$home/capturas.log" ||
  { cat "$home/capturas.log" >&2; exit 1; }
ls "$out_dir"

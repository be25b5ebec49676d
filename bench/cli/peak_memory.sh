#!/bin/sh
# Peak memory of tonoverbena-cli commands on 10 MB inputs, against a limit of
# 20 times the input: prints peak, input and their ratio per command.
#   bench/cli/peak_memory.sh build/src/cli/tonoverbena-cli
set -eu
cli=$(realpath "$1")
limit=20
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TONOVERBENA_HOME="$work/programa"
mkdir -p "$work/programa/melodias"
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
size = 10 * 1024 * 1024
def write(name, head, unit):
    open(f'{work}/{name}', 'w').write(head + unit * ((size - len(head)) // len(unit)) + '\n')
write('comas.rtttl', 'Grande:d=4,o=5,b=125:', 'c,')
write('blancos.rtttl', 'Grande:d=4,o=5,b=125:', 'c ')
write('notas.rtttl', 'Grande:d=4,o=5,b=125:', '8c#6, 4p, ')
write('nombre.rtttl', '', 'N')
write('compositor.txt', '', '4c1, ')
write('programa/melodias/Grande.1', 'Grande:d=4,o=5,b=125:', 'c,')
PY
measure() {  # label input-file command...
  label=$1 input=$2
  shift 2
  peak=$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1)
  bytes=$(stat -c %s "$input")
  awk -v l="$label" -v p="$peak" -v b="$bytes" -v m="$limit" \
    'BEGIN { r = p * 1024 / b; printf "%-48s peak %7d KiB  input %6d KiB  ratio %5.1f (limit %d) %s\n", l, p, b / 1024, r, m, r <= m ? "ok" : "OVER" }'
}
"$cli" models | cut -f2 > "$work/models.txt"
for melody in comas blancos notas nombre; do
  while IFS= read -r model; do
    measure "convert $melody [$model]" "$work/$melody.rtttl" \
      "$cli" convert --model "$model" --out "$work/salida" --file "$work/$melody.rtttl"
  done < "$work/models.txt"
done
measure "composer" "$work/compositor.txt" "$cli" composer --name Grande --tempo 125 --file "$work/compositor.txt"
measure "composer --json" "$work/compositor.txt" "$cli" --json composer --name Grande --tempo 125 --file "$work/compositor.txt"
measure "repertoire" "$work/programa/melodias/Grande.1" "$cli" repertoire

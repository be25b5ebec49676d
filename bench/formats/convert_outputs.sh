#!/bin/sh
# Prints what a tonoverbena-cli gives for every model over a generated melody
# corpus (convert --json, one object per model and melody), so that the
# outputs of two builds can be compared byte for byte:
#   bench/formats/convert_outputs.sh OLD/tonoverbena-cli > old.txt
#   bench/formats/convert_outputs.sh NEW/tonoverbena-cli > new.txt && cmp old.txt new.txt
set -eu
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TONOVERBENA_HOME="$work/programa"
python3 - "$work/melodias.txt" <<'PY'
import random, sys
random.seed(906)
notes = ['c', 'd', 'e', 'f', 'g', 'a', 'b', 'h', 'p', '#', '.', '']
lines = ['Tema:d=4,o=5,b=125:c,d,e', 'sin dos puntos', ':d=4:c', 'T:d=4,o=5,b=125:c,,d',
         'T:d=x,o=5,b=125:c', 'T:d=4,o=12,b=125:c', 'Dos  (blancos:d=4,o=5,b=100:c,d,e',
         'T:d=4,o=5,b=0:c', 'Canción:d=8,o=6,b=63:c#.7, 4p, 32a#4', 'T:d=4,o=5,b=125:' + 'c,' * 60]
for _ in range(150):
    header = 'd=%s,o=%s,b=%s' % (random.choice('1248') + random.choice(['', '6']),
                                  random.randint(3, 8), random.randint(25, 900))
    body = ','.join(random.choice(['', '1', '2', '4', '8', '16', '32']) + random.choice(notes[:9]) +
                    random.choice(['', '#']) + random.choice(['', '.']) + random.choice(['', '4', '5', '6', '7'])
                    for _ in range(random.randint(1, 80)))
    lines.append('Mel %d:%s:%s' % (random.randint(0, 999), header, body))
open(sys.argv[1], 'w').write('\n'.join(lines) + '\n')
PY
"$cli" models | cut -f2 > "$work/models.txt"
while IFS= read -r model; do
  while IFS= read -r melody; do
    "$cli" --json convert --model "$model" --text "$melody" || true
  done < "$work/melodias.txt"
done < "$work/models.txt"

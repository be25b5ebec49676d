"""Prints what an independent MIDI reader finds in a file: the division,
the tempo, the program, then one line per note: number, start and length in ticks."""
import sys

import mido

midi = mido.MidiFile(sys.argv[1])
print("division", midi.ticks_per_beat)
print("tracks", len(midi.tracks), "type", midi.type)
now = 0
started = {}
for message in midi.tracks[0]:
    now += message.time
    if message.type == "set_tempo":
        print("tempo", message.tempo)
    elif message.type == "program_change":
        print("program", message.program)
    elif message.type == "note_on" and message.velocity > 0:
        started[message.note] = now
    elif message.type in ("note_off", "note_on"):
        start = started.pop(message.note)
        print("note", message.note, start, now - start)

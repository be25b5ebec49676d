"""Writes the MIDI files of the import tests with python3-mido, a writer that
is not ours: make_midi.py CASE PATH."""
import sys

import mido


def track(*notes, name=None, channel=0, tempo=None):
    """notes: (pitch, start beat, length in beats) at 480 ticks a beat."""
    events = []
    for pitch, start, length in notes:
        events.append((int(start * 480), 1, mido.Message("note_on", note=pitch, velocity=90, channel=channel)))
        events.append((int((start + length) * 480), 0, mido.Message("note_off", note=pitch, velocity=0, channel=channel)))
    t = mido.MidiTrack()
    if name:
        t.append(mido.MetaMessage("track_name", name=name, time=0))
    if tempo:
        for at, value in tempo:
            events.append((int(at * 480), -1, mido.MetaMessage("set_tempo", tempo=value)))
    now = 0
    for at, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        t.append(message.copy(time=at - now))
        now = at
    return t


def melody(start=0):
    # c5 d5 e5 (eighths) g5 (dotted quarter) a rest, then c6 half
    return [(60, start, 0.5), (62, start + 0.5, 0.5), (64, start + 1, 0.5), (67, start + 1.5, 1.5), (72, start + 4, 2)]


def main():
    case, path = sys.argv[1], sys.argv[2]
    f = mido.MidiFile(type=1, ticks_per_beat=480)
    if case == "plain":
        f.tracks.append(track(*melody(), name="Sencilla", tempo=[(0, 500000)]))
    elif case == "chords":
        chord = [(48, 0, 2), (52, 0, 2), (55, 0, 2)]
        f.tracks.append(track(*(melody() + chord), name="Acordes"))
    elif case == "tempo-change":
        f.tracks.append(track(*melody(), tempo=[(0, 500000), (2, 250000)]))
    elif case == "outside":
        f.tracks.append(track((30, 0, 1), (62, 1, 1), (110, 2, 1)))
    elif case == "tracks":
        f.tracks.append(track(*melody(), name="Primera"))
        f.tracks.append(track((81, 0, 1), (79, 1, 1), name="Segunda"))
        f.tracks.append(track((36, 0, 1), (38, 1, 1), channel=9))
    else:
        raise SystemExit("unknown case " + case)
    f.save(path)


main()

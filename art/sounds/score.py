"""Tunes written as text, turned into Standard MIDI Files for FluidSynth to play.

A part is one instrument playing a line of notes: "C5:1 E5:0.5 r:0.5 ...", each token a note
(letter, # or b, octave) or r for a rest, and its length in beats. Drum parts name General MIDI
percussion ("kick:1 hat:0.5 ..."). Parts of one tune must be equally long.
"""
import struct

TICKS = 480  # per beat
PITCH_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# General MIDI programs, counted from 0.
PROGRAMS = {"glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
            "celesta": 8, "harp": 46, "pizzicato": 45, "acoustic_bass": 32, "flute": 73, "ukulele": 24,
            "woodblock": 115}
DRUMS = {"kick": 36, "snare": 38, "clap": 39, "hat": 42, "open_hat": 46, "tambourine": 54, "shaker": 70,
         "cabasa": 69, "triangle": 81, "woodblock": 76, "low_woodblock": 77}
DRUM_CHANNEL = 9


class Part:
    """instrument: a name of PROGRAMS, or "drums"; velocity 1..127; gate: how much of each note's
    length it sounds (short for plucked, bell-like notes)."""

    def __init__(self, instrument, notes, velocity=90, gate=0.9, pan=64):
        if instrument != "drums" and instrument not in PROGRAMS:
            raise ValueError(f"unknown instrument '{instrument}' (known: {', '.join(sorted(PROGRAMS))}, drums)")
        self.instrument, self.notes, self.velocity, self.gate, self.pan = instrument, notes, velocity, gate, pan


def midi_number(note):
    """'C4' -> 60, 'A4' -> 69; 'Bb4', 'F#5'."""
    letter, rest = note[0].upper(), note[1:]
    step = PITCH_STEPS[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def tokens(notes):
    for token in notes.split():
        name, _, beats = token.partition(":")
        yield name, float(beats)


def part_beats(part):
    return sum(beats for _, beats in tokens(part.notes))


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _track(events):
    """events: (tick, order, bytes); returns an MTrk chunk."""
    data, last = b"", 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += _vlq(tick - last) + message
        last = tick
    data += _vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def midi_file(bpm, parts, passes=1):
    """The tune as a type-1 MIDI file (bytes), played `passes` times in a row."""
    lengths = {part_beats(p) for p in parts}
    if len(lengths) != 1:
        raise ValueError(f"parts of a tune differ in length: {sorted(lengths)} beats")
    length = round(lengths.pop() * TICKS)
    tempo = round(60_000_000 / bpm)
    tracks = [_track([(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")), (length * passes, 0, b"\xff\x01\x00")])]
    melodic = 0
    for part in parts:
        if part.instrument == "drums":
            channel = DRUM_CHANNEL
        else:
            channel = melodic if melodic < DRUM_CHANNEL else melodic + 1
            melodic += 1
        events = [(0, 0, bytes([0xB0 | channel, 10, part.pan]))]
        if channel != DRUM_CHANNEL:
            events.append((0, 0, bytes([0xC0 | channel, PROGRAMS[part.instrument]])))
        for n in range(passes):
            tick = n * length
            for name, beats in tokens(part.notes):
                span = round(beats * TICKS)
                if name != "r":
                    key = DRUMS[name] if channel == DRUM_CHANNEL else midi_number(name)
                    off = tick + max(1, round(span * part.gate))
                    events.append((tick, 2, bytes([0x90 | channel, key, part.velocity])))
                    events.append((off, 1, bytes([0x80 | channel, key, 0])))
                tick += span
        tracks.append(_track(events))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(tracks)

"""Small sound-making helpers over sox and espeak-ng, shared by the recipes in recipes.py.

Every helper takes the recipe context `ctx` (scratch files, sox, espeak-ng) and returns the path of a
mono 44.1 kHz WAV file. Times are in seconds unless a name says samples.
"""

RATE = 44100
NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """'A4' -> 440.0; sharps with '#', flats with 'b' ('Bb4', 'F#5')."""
    letter, rest = note[0].upper(), note[1:]
    step = NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((step + 12 * (int(rest) - 4)) / 12)


def synth(ctx, seconds, *shape, effects=()):
    """sox's synth effect on silence: synth(ctx, 0.1, "sine", "800:400", effects=["fade", "q", 0, 0.1, 0.08])."""
    out = ctx.tmp("synth")
    ctx.sox("-r", RATE, "-c", 1, "-n", "-b", 16, out, "synth", seconds, *shape, *effects)
    return out


def silence(ctx, seconds):
    out = ctx.tmp("rest")
    ctx.sox("-r", RATE, "-c", 1, "-n", "-b", 16, out, "trim", 0, seconds)
    return out


def concat(ctx, parts, effects=()):
    out = ctx.tmp("concat")
    ctx.sox(*parts, out, *effects)
    return out


def mix(ctx, parts, effects=()):
    """Parts side by side, each at its own volume: mix(ctx, [(wav, 1.0), (wav, 0.5)])."""
    if len(parts) == 1:
        return concat(ctx, [parts[0][0]], effects)
    out = ctx.tmp("mix")
    args = []
    for wav, volume in parts:
        args += ["-v", volume, wav]
    ctx.sox("-m", *args, out, *effects)
    return out


def process(ctx, wav, *effects):
    out = ctx.tmp("fx")
    ctx.sox(wav, out, *effects)
    return out


def fade(ctx, wav, fade_in, fade_out, *effects):
    """Effects, then a quarter-sine fade in and out (sox's own "stop at the end" is unreliable after effects)."""
    if effects:
        wav = process(ctx, wav, *effects)
    return process(ctx, wav, "fade", "q", fade_in, ctx.duration(wav), fade_out)


def level(ctx, wav, peak_db):
    """Normalises the peak to peak_db (negative: how soft the sound is)."""
    return process(ctx, wav, "norm", peak_db)


def seamless(ctx, wav, overlap):
    """Makes a steady sound loop without a seam: its last `overlap` seconds fade into its start."""
    total = ctx.duration(wav)
    body = total - overlap
    head = process(ctx, wav, "trim", 0, body, "fade", "q", overlap, body, 0)
    tail = process(ctx, wav, "trim", body, overlap, "fade", "q", 0, overlap, overlap)
    return mix(ctx, [(head, 1.0), (tail, 1.0)])


def say(ctx, text, peak_db=-3, pitch=70, speed=150, voice="en+f4"):
    """A friendly high voice speaking text, trimmed of silence at both ends."""
    raw = ctx.tmp("voice")
    ctx.espeak("-v", voice, "-p", pitch, "-s", speed, "-w", raw, text)
    trimmed = ctx.tmp("voice")
    ctx.sox(raw, "-r", RATE, trimmed, "silence", 1, 0.01, "0.3%", "reverse", "silence", 1, 0.01, "0.3%", "reverse")
    # The fade needs a known length, hence a second pass.
    soft = fade(ctx, trimmed, 0.01, 0.06, "highpass", 150, "equalizer", 3000, "1q", 2)
    return process(ctx, soft, "reverb", 12, 50, 40, 100, 0, 0, "pad", 0.02, 0.08, "norm", peak_db)


def tune(ctx, bpm, voices, reverb=(25, 50, 60)):
    """A looping tune from note lists.

    voices: [(instrument, volume, notes)], notes as "C5:1 E5:0.5 r:0.5 ..." (note:beats, r = rest).
    instrument(ctx, note, samples) returns a WAV of exactly that many samples. The tune is rendered
    twice in a row and the second pass kept, so notes and reverb ringing over the end of the loop
    sound at its start: the loop has no seam.
    """
    beat = RATE * 60 / bpm
    rendered, lengths = [], set()
    cache = {}
    for instrument, volume, notes in voices:
        parts, total = [], 0
        for token in notes.split():
            note, _, beats = token.partition(":")
            samples = round(float(beats) * beat)
            total += samples
            key = (instrument, note, samples)
            if key not in cache:
                if note == "r":
                    cache[key] = silence(ctx, f"{samples}s")
                else:
                    cache[key] = instrument(ctx, note, samples)
            parts.append(cache[key])
        lengths.add(total)
        rendered.append((concat(ctx, parts), volume))
    if len(lengths) != 1:
        raise ValueError(f"voices of a tune differ in length: {sorted(lengths)} samples")
    length = lengths.pop()
    once = mix(ctx, rendered)
    twice = concat(ctx, [once, once], ["reverb", *reverb])
    return process(ctx, twice, "trim", f"{length}s", f"{length}s")

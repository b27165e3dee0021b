"""Small sound-making helpers over sox, Festival, espeak-ng and FluidSynth, shared by the recipes in
recipes.py.

Every helper takes the recipe context `ctx` (scratch files and the sound programs) and returns the
path of a 44.1 kHz WAV file (mono, but stereo for music played by FluidSynth). Times are in seconds
unless a name says samples.
"""
import re

from score import midi_file, midi_number, part_beats

RATE = 44100
# The General MIDI soundfont the music and a few effects are played on, and its Debian package.
SOUNDFONT = ("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3", "musescore-general-soundfont-small")


def voice(recipe):
    """Marks a recipe as a voice: the asset check holds every voice to one loudness."""
    recipe.sound_kind = "voice"
    return recipe


def loop(recipe):
    """Marks a recipe as a loop: the asset check makes sure it has no seam."""
    recipe.sound_kind = "loop"
    return recipe


def freq(note):
    """'A4' -> 440.0; sharps with '#', flats with 'b' ('Bb4', 'F#5'), spelt as the scores spell them."""
    return 440.0 * 2 ** ((midi_number(note) - 69) / 12)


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


class Voice:
    """A speaker: Festival's voice `name` (engine "festival") or espeak-ng's (engine "espeak"),
    from Debian package `package`, with how far to raise its pitch (cents) and quicken it."""

    def __init__(self, engine, name, package, pitch=0, tempo=1.0):
        self.engine, self.name, self.package, self.pitch, self.tempo = engine, name, package, pitch, tempo


# Festival's HTS voice, the warmest Debian has: raised a little and a touch quicker, it sounds bright
# and friendly to a child.
WARM_VOICE = Voice("festival", "cmu_us_slt_arctic_hts", "festvox-us-slt-hts", pitch=200, tempo=1.05)
# Every voice file lands here: loudness (RMS) at VOICE_RMS_DB unless the peak would pass VOICE_PEAK_DB.
VOICE_RMS_DB = -17.0
VOICE_PEAK_DB = -3.0


def say(ctx, text, voice=WARM_VOICE):
    """The voice speaking text: shaped (pitch, tempo, presence, a touch of room), trimmed of silence
    at both ends, evened out and levelled to the voices' common loudness. Building a language's copy,
    the text is that language's words and the voice its own (art/lang/<code>.txt)."""
    ctx.bitrate = 64  # plenty for one voice
    if ctx.language:
        text = ctx.language.translate(text, ctx.entry.describe())
        engine, name, package = ctx.language.voice
        voice = Voice(engine, name, package, pitch=0 if engine == "espeak" else voice.pitch, tempo=voice.tempo)
    raw = ctx.tmp("voice")
    if voice.engine == "festival":
        ctx.festival(voice, text, raw)
    else:
        ctx.espeak("-v", voice.name, "-p", 60, "-s", 150, "-w", raw, text)
    shaped = ctx.tmp("voice")
    ctx.sox(raw, "-r", RATE, "-c", 1, shaped, "highpass", 100, "pitch", voice.pitch, "tempo", "-s", voice.tempo,
            "equalizer", 3000, "1q", 3,
            "silence", 1, 0.01, "0.3%", "reverse", "silence", 1, 0.01, "0.3%", "reverse")
    # The fade needs a known length, hence a second pass; then a gentle compressor evens out the
    # syllables, so that every phrase can sit at one loudness without its peaks standing out.
    soft = fade(ctx, shaped, 0.01, 0.06)
    room = process(ctx, soft, "compand", "0.01,0.15", "-70,-70,-40,-28,-20,-14,0,-6", 0, -90, 0.01,
                   "reverb", 12, 50, 40, 100, 0, 0, "pad", 0.02, 0.08)
    return loudness(ctx, room, VOICE_RMS_DB, VOICE_PEAK_DB)


def levels(ctx, wav):
    """(peak, RMS) of a file in dBFS, as sox's stats reads them (the loudest channel)."""
    stats = ctx.sox(wav, "-n", "stats").stderr
    peak = max(float(v) for v in re.findall(r"^Pk lev dB\s+(.*)$", stats, re.M)[0].split())
    rms = max(float(v) for v in re.findall(r"^RMS lev dB\s+(.*)$", stats, re.M)[0].split())
    return peak, rms


def loudness(ctx, wav, rms_db, peak_db):
    """Sets the RMS level to rms_db with the peaks at most at peak_db: the gain goes on with
    headroom for the peaks, sox's limiter holds any that would pass full scale, then the headroom
    comes off again."""
    _, rms = levels(ctx, wav)
    return process(ctx, wav, "gain", "-l", round(rms_db - rms - peak_db, 2), "gain", peak_db)


def render(ctx, bpm, parts, gain, passes=1):
    midi = ctx.tmp("score", ".mid")
    with open(midi, "wb") as f:
        f.write(midi_file(bpm, parts, passes))
    rendered = ctx.tmp("played")
    ctx.fluidsynth(midi, rendered, gain, SOUNDFONT)
    return rendered


def play(ctx, bpm, parts, gain=0.6):
    """A looping tune (score.Part list) played by FluidSynth on the General MIDI soundfont. The score
    is played twice and the second pass kept, so notes and reverb ringing over the end of the loop
    sound at its start: the loop has no seam."""
    samples = part_beats(parts[0]) * RATE * 60 / bpm
    if samples != round(samples):
        raise ValueError(f"a loop of {part_beats(parts[0])} beats at {bpm} bpm is not a whole number of samples")
    samples = round(samples)
    return process(ctx, render(ctx, bpm, parts, gain, passes=2), "trim", f"{samples}s", f"{samples}s")


def strike(ctx, bpm, parts, seconds, gain=0.6):
    """A short sound played once on the soundfont's instruments, in mono, at most `seconds` long,
    ringing out to its end."""
    played = process(ctx, render(ctx, bpm, parts, gain), "remix", "-", "silence", 1, 0.0005, "0.05%", "trim", 0, seconds)
    return fade(ctx, played, 0, seconds * 0.3)

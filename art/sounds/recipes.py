"""The game's sounds: one function per sound, named by art/manifest/sounds.txt.

A recipe gets the build's context (ctx) and the line's parameters and returns a WAV file, which the
build encodes to MP3. Everything is kept short and soft: a parent hears these many times a day.
"""

from score import Part
from synth import concat, fade, freq, level, loop, mix, play, process, say, seamless, silence, strike, synth, voice

# ---------------------------------------------------------------------------------------------
# Buttons and little pops


def click(ctx):
    return level(ctx, synth(ctx, 0.05, "sine", "1300:650", effects=["fade", "q", 0.002, 0.05, 0.04]), -9)


def mini_click(ctx):
    # A hollow wood-block knock, a touch lower than the main click.
    return level(ctx, strike(ctx, 120, [Part("drums", "woodblock:1", velocity=100)], 0.09), -9)


def button_in(ctx):
    # A soft rising whoosh as a button slides in.
    sweep = synth(ctx, 0.2, "sine", "330:880", effects=["fade", "q", 0.03, 0.2, 0.12])
    air = synth(ctx, 0.2, "pinknoise", effects=["highpass", 1500, "lowpass", 5000, "fade", "q", 0.08, 0.2, 0.12])
    return level(ctx, mix(ctx, [(sweep, 1.0), (air, 0.25)]), -13)


def pop_up(ctx):
    return level(ctx, synth(ctx, 0.12, "sine", "280:1300", effects=["fade", "q", 0.004, 0.12, 0.07]), -11)


def tap(ctx, pitch="1"):
    high = {"1": ("760:420", 210), "2": ("980:540", 270)}[pitch]
    knock = synth(ctx, 0.07, "sine", high[0], effects=["fade", "q", 0.002, 0.07, 0.06])
    body = synth(ctx, 0.07, "triangle", high[1], effects=["fade", "q", 0.002, 0.07, 0.065])
    return level(ctx, mix(ctx, [(knock, 1.0), (body, 0.35)]), -10)


def tick(ctx):
    tock = synth(ctx, 0.05, "sine", 1900, effects=["fade", "q", 0.001, 0.05, 0.045])
    wood = synth(ctx, 0.05, "sine", "700:500", effects=["fade", "q", 0.001, 0.05, 0.04])
    return level(ctx, mix(ctx, [(tock, 0.7), (wood, 1.0)]), -10)


# ---------------------------------------------------------------------------------------------
# Rewards


def bell(ctx, note, seconds, volume=1.0):
    """A short bright bell: a plucked tone with a soft octave above."""
    f = freq(note)
    base = synth(ctx, seconds, "pluck", f, effects=["fade", "q", 0.003, seconds, seconds * 0.7])
    over = synth(ctx, seconds, "sine", f * 2, effects=["fade", "q", 0.003, seconds, seconds * 0.9])
    return mix(ctx, [(base, volume), (over, volume * 0.25)])


def coin(ctx):
    ding = concat(ctx, [bell(ctx, "B5", 0.08), bell(ctx, "E6", 0.4)])
    return level(ctx, process(ctx, ding, "reverb", 20, 50, 50, "trim", 0, 0.6), -9)


def sparkle(ctx):
    # A harp running up, with a celesta's twinkle an octave above.
    run = "C6:0.25 E6:0.25 G6:0.25 C7:0.25 E7:0.25 G7:0.25 C7:2.5"
    twinkle = "r:0.75 G7:0.25 C8:0.25 E8:0.25 r:2.5"
    return level(ctx, strike(ctx, 214, [Part("harp", run, velocity=100, gate=1.0),
                                        Part("celesta", twinkle, velocity=60, gate=1.0)], 1.1), -12)


def chord_tone(ctx, note, seconds):
    f = freq(note)
    tone = synth(ctx, seconds, "triangle", f, effects=["fade", "q", 0.01, seconds, seconds * 0.6])
    shine = synth(ctx, seconds, "sine", f * 2, effects=["fade", "q", 0.01, seconds, seconds * 0.8])
    return mix(ctx, [(tone, 1.0), (shine, 0.3)])


def fanfare(ctx, notes, final, peak_db):
    """Quick rising notes, then a held chord."""
    run = concat(ctx, [chord_tone(ctx, n, 0.12) for n in notes])
    held = mix(ctx, [(chord_tone(ctx, n, 0.9), 0.5) for n in final])
    whole = concat(ctx, [run, held])
    return level(ctx, fade(ctx, whole, 0.005, 0.4, "reverb", 30, 50, 60), peak_db)


def scene_done(ctx):
    return fanfare(ctx, ["C5", "E5", "G5", "C6"], ["C5", "E5", "G5", "C6"], -7)


def round_finish(ctx):
    return fanfare(ctx, ["G4", "C5", "E5", "G5"], ["G4", "C5", "E5", "C6"], -8)


def caught(ctx):
    ding = concat(ctx, [bell(ctx, "G5", 0.09), bell(ctx, "B5", 0.09), bell(ctx, "D6", 0.35)])
    return level(ctx, process(ctx, ding, "reverb", 20, 50, 50), -9)


def sorted_right(ctx):
    # A tool sorted into the right box: a little whoop up and two bright notes, so a small child
    # hears at once that it was right (the coin comes only every second time).
    whoop = synth(ctx, 0.12, "sine", "520:1040", effects=["fade", "q", 0.005, 0.12, 0.04])
    ding = concat(ctx, [bell(ctx, "E6", 0.07, 0.9), bell(ctx, "A6", 0.28, 0.9)])
    return level(ctx, process(ctx, concat(ctx, [whoop, ding]), "reverb", 15, 50, 40), -11)


def wrong(ctx):
    # A gentle "uh-oh": two soft low notes going down, never a harsh buzz.
    uh = chord_tone(ctx, "E4", 0.16)
    oh = chord_tone(ctx, "C4", 0.32)
    return level(ctx, concat(ctx, [uh, silence(ctx, 0.04), oh], ["lowpass", 1800]), -11)


def fail(ctx):
    boing = synth(ctx, 0.35, "triangle", "520:190", effects=["tremolo", 18, 40, "fade", "q", 0.005, 0.35, 0.2])
    return level(ctx, process(ctx, boing, "lowpass", 2000), -11)


def shutter(ctx):
    # A camera's click-clack: two short knocks with a breath of air between them.
    knock = lambda f: synth(ctx, 0.04, "sine", f, effects=["fade", "q", 0.001, 0.04, 0.035])
    air = synth(ctx, 0.06, "whitenoise", effects=["highpass", 2500, "fade", "q", 0.002, 0.06, 0.05])
    clack = concat(ctx, [mix(ctx, [(knock("1800:700"), 1.0), (air, 0.3)]), silence(ctx, 0.05),
                         mix(ctx, [(knock("1200:500"), 1.0), (air, 0.2)])])
    return level(ctx, clack, -10)


def album_full(ctx):
    # The camera shakes its head: a soft low wobble, two notes that do not go anywhere.
    one = synth(ctx, 0.14, "triangle", freq("D4"), effects=["tremolo", 20, 30, "fade", "q", 0.01, 0.14, 0.08])
    two = synth(ctx, 0.2, "triangle", freq("D4"), effects=["tremolo", 20, 30, "fade", "q", 0.01, 0.2, 0.14])
    return level(ctx, concat(ctx, [one, silence(ctx, 0.05), two], ["lowpass", 1600]), -13)


def no_video(ctx):
    # A sleepy, friendly lullaby drop: three soft bells going down, far away.
    notes = concat(ctx, [bell(ctx, "E5", 0.18, 0.7), bell(ctx, "C5", 0.18, 0.7), bell(ctx, "G4", 0.5, 0.7)])
    return level(ctx, process(ctx, notes, "lowpass", 2500, "reverb", 40, 50, 70, "trim", 0, 1.1), -15)


# ---------------------------------------------------------------------------------------------
# Tools: short and soft, since rubbing plays them again and again, and clean to loop


@loop
def water(ctx):
    rush = synth(ctx, 0.9, "whitenoise", effects=["highpass", 900, "lowpass", 7000, "equalizer", 3000, "1q", 4])
    drops = concat(ctx, [synth(ctx, 0.15, "sine", f"{a}:{b}", effects=["fade", "q", 0.005, 0.15, 0.12])
                         for a, b in [(900, 1500), (1200, 1900), (800, 1300), (1100, 1700), (950, 1600), (1250, 2000)]])
    wet = mix(ctx, [(rush, 1.0), (drops, 0.12)])
    return level(ctx, seamless(ctx, wet, 0.2), -17)


def soap(ctx):
    bloops = [synth(ctx, 0.07, "sine", sweep, effects=["fade", "q", 0.004, 0.07, 0.05])
              for sweep in ["520:1150", "700:1500", "460:980", "640:1300"]]
    gaps = [silence(ctx, g) for g in (0.03, 0.05, 0.02)]
    parts = [bloops[0], gaps[0], bloops[1], gaps[1], bloops[2], gaps[2], bloops[3], silence(ctx, 0.02)]
    return level(ctx, concat(ctx, parts), -15)


def towel(ctx):
    rub = synth(ctx, 0.38, "brownnoise", effects=["highpass", 400, "lowpass", 3000, "tremolo", 11, 50,
                                                  "fade", "q", 0.06, 0.38, 0.16])
    return level(ctx, rub, -17)


def steam(ctx):
    hiss = synth(ctx, 0.5, "whitenoise", effects=["highpass", 2500, "lowpass", 9000, "fade", "q", 0.04, 0.5, 0.3])
    return level(ctx, hiss, -17)


def spray(ctx):
    puff = synth(ctx, 0.35, "pinknoise", effects=["sinc", "1500-9000", "fade", "q", 0.025, 0.35, 0.25])
    return level(ctx, concat(ctx, [puff, silence(ctx, 0.03)]), -15)


@loop
def scissors(ctx):
    # Two snips every 0.4 s, in step with the scissors' two pictures; loops as it is.
    def snip():
        crack = synth(ctx, 0.05, "whitenoise", effects=["highpass", 2800, "fade", "q", 0.001, 0.05, 0.045])
        ping = synth(ctx, 0.05, "sine", 3300, effects=["fade", "q", 0.001, 0.05, 0.045])
        return mix(ctx, [(crack, 1.0), (ping, 0.3)])

    half = concat(ctx, [silence(ctx, 0.01), snip(), silence(ctx, 0.14)])
    return level(ctx, concat(ctx, [half, half]), -13)


def fly(ctx, pitch="1"):
    low, high = {"1": (170, 240), "2": (200, 280), "3": (150, 215)}[pitch]
    buzz = synth(ctx, 0.6, "sawtooth", f"{low}:{high}",
                 effects=["tremolo", 38, 55, "lowpass", 1400, "fade", "q", 0.06, 0.6, 0.3])
    return level(ctx, buzz, -15)


# ---------------------------------------------------------------------------------------------
# Voices

CHEERS = {"1": "Wow!", "2": "Great job!", "3": "Super!", "4": "Awesome!", "5": "Well done!",
          "6": "Beautiful!", "7": "Amazing!", "8": "Fantastic!", "9": "Yay!", "10": "Perfect!"}


@voice
def cheer(ctx, n):
    return say(ctx, CHEERS[n])


@voice
def choose_section(ctx):
    return say(ctx, "Choose what you want to play!")


@voice
def choose_game(ctx):
    return say(ctx, "Pick a game to play!")


# ---------------------------------------------------------------------------------------------
# Music: two short cheerful loops on bright, playful instruments (glockenspiel, xylophone and
# marimba over pizzicato strings and soft drums), played by FluidSynth from the notes below.

HOME_MELODY = " ".join([
    "C5:1 E5:1 G5:1 E5:1", "A4:1 C5:1 E5:2", "F5:1 E5:1 D5:1 C5:1", "D5:2 G4:2",
    "C5:1 E5:1 G5:1 C6:1", "A5:1.5 G5:0.5 E5:2", "F5:1 A5:1 D5:1 F5:1", "G5:2 B4:2",
    "A5:1 G5:1 F5:1 A5:1", "G5:1 F5:1 E5:1 D5:1", "E5:1 G5:1 B5:1 G5:1", "A5:2 E5:2",
    "F5:1 A5:1 C6:1 A5:1", "G5:1 B5:1 D6:1 B5:1", "C6:2 G5:1 E5:1", "D5:1 E5:1 D5:1 B4:1",
])
HOME_CHORDS = ["C", "A", "F", "G", "C", "A", "D", "G", "F", "G", "E", "A", "F", "G", "C", "G"]


def bass_line(roots, pattern):
    """Per bar the pattern with R the chord's root, V the fifth above it and r a rest: "R:1 r:1 V:2"."""
    fifths = {"C": "G", "D": "A", "E": "B", "F": "C", "G": "D", "A": "E", "Bb": "F"}
    bars = []
    for root in roots:
        low = root + ("3" if root in ("C", "D", "E") else "2")
        high = fifths[root] + "3"
        bars += [{"R": low, "V": high, "r": "r"}[tok[0]] + tok[1:] for tok in pattern.split()]
    return " ".join(bars)


def bars(pattern, count=16):
    return " ".join([pattern] * count)


@loop
def home_music(ctx):
    ctx.bitrate = 128
    music = play(ctx, 120, [
        Part("glockenspiel", HOME_MELODY, velocity=76, gate=0.5, pan=46),
        Part("marimba", HOME_MELODY, velocity=70, gate=0.8, pan=82),
        Part("pizzicato", bass_line(HOME_CHORDS, "R:1 r:1 V:1 r:1"), velocity=92, gate=0.5),
        Part("drums", bars("kick:1 r:1 kick:1 r:1"), velocity=52),
        Part("drums", bars("shaker:0.5 " * 8), velocity=34),
    ])
    return level(ctx, music, -5)


GAME_MELODY = " ".join([
    "F5:0.5 A5:0.5 C6:1 A5:0.5 F5:0.5 C5:1", "D5:0.5 F5:0.5 A5:1 F5:1 D5:1",
    "Bb4:0.5 D5:0.5 F5:1 D5:0.5 F5:0.5 Bb5:1", "C6:1 Bb5:0.5 A5:0.5 G5:2",
    "F5:0.5 A5:0.5 C6:1 A5:0.5 F5:0.5 C5:1", "D5:0.5 E5:0.5 F5:0.5 A5:0.5 D6:2",
    "D6:0.5 C6:0.5 Bb5:0.5 A5:0.5 G5:1 F5:1", "E5:1 G5:1 C6:2",
    "D6:1 Bb5:1 F5:1 Bb5:1", "C6:1 G5:1 E5:1 G5:1",
    "A5:0.5 G5:0.5 A5:0.5 C6:0.5 A5:2", "F5:1 E5:1 D5:2",
    "D5:0.5 F5:0.5 Bb5:1 A5:0.5 Bb5:0.5 D6:1", "C6:0.5 Bb5:0.5 A5:0.5 G5:0.5 E5:1 G5:1",
    "F5:1 A5:1 C6:1 A5:1", "G5:1 E5:1 C5:1 E5:1",
])
GAME_CHORDS = ["F", "D", "Bb", "C", "F", "D", "Bb", "C", "Bb", "C", "A", "D", "Bb", "C", "F", "C"]


@loop
def game_music(ctx):
    ctx.bitrate = 128
    music = play(ctx, 150, [
        Part("xylophone", GAME_MELODY, velocity=80, gate=0.5, pan=50),
        Part("marimba", GAME_MELODY, velocity=64, gate=0.7, pan=80),
        Part("pizzicato", bass_line(GAME_CHORDS, "R:1 V:1 R:1 V:1"), velocity=94, gate=0.5),
        Part("drums", bars("kick:1 clap:1 kick:1 clap:1"), velocity=50),
        Part("drums", bars("tambourine:0.5 " * 8), velocity=30),
    ])
    return level(ctx, music, -5)

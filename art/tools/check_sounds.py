#!/usr/bin/env python3
"""Checks the built sounds as a listener would: every voice at one loudness, every loop seamless,
and all the audio together no bigger than the budget.

    check_sounds.py --art ART_DIR --assets ASSET_ROOT

Voices and loops are the recipes marked @voice and @loop in the recipe files; every language's
voices (art/lang) are held to the same band as the English ones. The MP3s are decoded
with lame, which honours its own gapless tag, so a loop is checked exactly as it was made.
"""
import argparse
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_assets import is_voice_recipe, load_recipes, parse_manifests, with_languages  # noqa: E402

# All the audio the game ships, in bytes: at most one and a half times what it was before the
# voices and the music were remade with Festival and FluidSynth (1 248 004 bytes).
AUDIO_BUDGET = 1_872_006
VOICE_PEAK_DB = (-9.0, -2.0)   # after MP3 encoding, which moves peaks a little
VOICE_RMS_DB = (-20.5, -16.5)
VOICE_RMS_SPREAD_DB = 2.0     # between the softest and the loudest voice
SEAM_WINDOW_SEC = 0.02


def decode(mp3, scratch):
    """The MP3's samples per channel, as floats in -1..1."""
    wav = os.path.join(scratch, "decoded.wav")
    subprocess.run(["lame", "--quiet", "--decode", mp3, wav], check=True)
    with wave.open(wav) as w:
        channels, frames = w.getnchannels(), w.readframes(w.getnframes())
    data = array.array("h", frames)
    if sys.byteorder == "big":
        data.byteswap()
    return [[v / 32768 for v in data[c::channels]] for c in range(channels)], w.getframerate()


def db(value):
    return 20 * math.log10(max(value, 1e-9))


def peak_and_rms(channels):
    peak = max(max(abs(v) for v in ch) for ch in channels)
    rms = max(math.sqrt(sum(v * v for v in ch) / len(ch)) for ch in channels)
    return db(peak), db(rms)


def seam_problem(channels, rate):
    """Why the end does not run on into the start, or None: at the seam the step from the last
    sample to the first must be like the steps on either side of it (a note or a noise cut off
    short clicks there)."""
    n = round(SEAM_WINDOW_SEC * rate)
    for ch in channels:
        if len(ch) < 4 * n:
            return "shorter than its seam check"
        around = ch[-n:] + ch[:n]
        steps = [abs(b - a) for a, b in zip(around, around[1:])]
        jump = steps[n - 1]
        others = sorted(steps[:n - 1] + steps[n:])
        usual = others[int(len(others) * 0.98)]
        if jump > 2 * usual + 0.01:
            return f"clicks at the seam: a step of {jump:.3f} where steps beside it reach {usual:.3f}"
    return None


def kinds(art_dir):
    """(output, kind) of every sound entry and of every language's copy of a voice, kind "voice",
    "loop" or None."""
    out = []
    for entry in with_languages(art_dir, parse_manifests(art_dir), is_voice_recipe(art_dir)):
        if entry.kind != "sound":
            continue
        recipe = getattr(load_recipes(os.path.join(art_dir, entry.source)), entry.function, None)
        out.append((entry.output, getattr(recipe, "sound_kind", None)))
    return out


def check(art_dir, assets):
    problems, voices, total = [], [], 0
    with tempfile.TemporaryDirectory() as scratch:
        for output, kind in kinds(art_dir):
            path = os.path.join(assets, output)
            if not os.path.isfile(path):
                problems.append(f"{output}: not built")
                continue
            total += os.path.getsize(path)
            if kind is None:
                continue
            channels, rate = decode(path, scratch)
            if kind == "voice":
                peak, rms = peak_and_rms(channels)
                voices.append((rms, output))
                if not VOICE_PEAK_DB[0] <= peak <= VOICE_PEAK_DB[1]:
                    problems.append(f"{output}: voice peak {peak:.1f} dB outside {VOICE_PEAK_DB}")
                if not VOICE_RMS_DB[0] <= rms <= VOICE_RMS_DB[1]:
                    problems.append(f"{output}: voice loudness {rms:.1f} dB outside {VOICE_RMS_DB}")
            elif kind == "loop":
                why = seam_problem(channels, rate)
                if why:
                    problems.append(f"{output}: loop {why}")
    if voices:
        (soft, soft_name), (loud, loud_name) = min(voices), max(voices)
        if loud - soft > VOICE_RMS_SPREAD_DB:
            problems.append(f"voices differ in loudness by {loud - soft:.1f} dB ({soft_name} {soft:.1f}, "
                            f"{loud_name} {loud:.1f}); at most {VOICE_RMS_SPREAD_DB}")
    if total > AUDIO_BUDGET:
        problems.append(f"the audio takes {total} bytes, over its budget of {AUDIO_BUDGET}")
    return problems, len(voices), total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--art", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    problems, voices, total = check(args.art, args.assets)
    for p in problems:
        print(p, file=sys.stderr)
    print(f"sounds: {voices} voices, {total} bytes of audio (budget {AUDIO_BUDGET})")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

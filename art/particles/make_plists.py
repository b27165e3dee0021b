#!/usr/bin/env python3
"""Writes the game's particle descriptions (XML plists) beside this script.

Run it by hand after changing a number here; the .plist files are committed. Canvas points, y up,
angles in degrees counter-clockwise from +x, times in seconds, colours 0..1.
"""
import pathlib
import plistlib

HERE = pathlib.Path(__file__).resolve().parent

ALPHA = (770, 771)     # SRC_ALPHA, ONE_MINUS_SRC_ALPHA
ADDITIVE = (770, 1)    # SRC_ALPHA, ONE

BASE = dict(
    maxParticles=50, duration=-1.0, emitterType=0, emissionRate=50.0,
    particleLifespan=1.0, particleLifespanVariance=0.0,
    angle=90.0, angleVariance=0.0, speed=100.0, speedVariance=0.0,
    gravityx=0.0, gravityy=0.0, sourcePositionVariancex=0.0, sourcePositionVariancey=0.0,
    radialAcceleration=0.0, radialAccelVariance=0.0,
    tangentialAcceleration=0.0, tangentialAccelVariance=0.0,
    maxRadius=0.0, maxRadiusVariance=0.0, minRadius=0.0, minRadiusVariance=0.0,
    rotatePerSecond=0.0, rotatePerSecondVariance=0.0,
    startParticleSize=20.0, startParticleSizeVariance=0.0,
    finishParticleSize=-1.0, finishParticleSizeVariance=0.0,
    rotationStart=0.0, rotationStartVariance=0.0, rotationEnd=0.0, rotationEndVariance=0.0,
    start=(1, 1, 1, 1), startVar=(0, 0, 0, 0), finish=(1, 1, 1, 0), finishVar=(0, 0, 0, 0),
    blend=ALPHA, textureFileName="p_dot.png",
)

EFFECTS = {
    # A step is done: a quick ring of stars bursts out, slows, spins and fades within a second.
    "p_done.plist": dict(
        maxParticles=40, duration=0.15, emissionRate=260.0,
        particleLifespan=0.9, particleLifespanVariance=0.2,
        angle=90.0, angleVariance=180.0, speed=380.0, speedVariance=120.0,
        gravityy=-120.0, radialAcceleration=-300.0, sourcePositionVariancex=10.0,
        sourcePositionVariancey=10.0,
        startParticleSize=46.0, startParticleSizeVariance=14.0,
        finishParticleSize=6.0, finishParticleSizeVariance=4.0,
        rotationStartVariance=180.0, rotationEnd=0.0, rotationEndVariance=360.0,
        # They shrink away more than they fade, so they stay bright to the end.
        start=(1.0, 0.75, 0.45, 1.0), startVar=(0.0, 0.2, 0.45, 0.0),
        finish=(1.0, 0.85, 0.6, 0.4), finishVar=(0.0, 0.1, 0.3, 0.0),
        textureFileName="p_star.png",
    ),
    # The activity is finished: confetti shoots up from the middle for three seconds, fills the
    # screen and tumbles down past the bottom edge.
    "p_final_screen.plist": dict(
        maxParticles=280, duration=3.0, emissionRate=95.0,
        particleLifespan=2.6, particleLifespanVariance=0.4,
        angle=90.0, angleVariance=28.0, speed=860.0, speedVariance=200.0,
        gravityy=-900.0, sourcePositionVariancex=200.0, sourcePositionVariancey=20.0,
        startParticleSize=28.0, startParticleSizeVariance=8.0,
        rotationStartVariance=180.0, rotationEnd=0.0, rotationEndVariance=900.0,
        # Red stays full so no piece comes out grey: rose, coral, sunny, magenta, pink, white.
        start=(1.0, 0.62, 0.62, 1.0), startVar=(0.0, 0.38, 0.38, 0.0),
        finish=(1.0, 0.62, 0.62, 0.6), finishVar=(0.0, 0.38, 0.38, 0.0),
        textureFileName="p_confetti.png",
    ),
    # Follows the finger for as long as it touches: a short trail of twinkles.
    "p_touch.plist": dict(
        maxParticles=40, emissionRate=45.0,
        particleLifespan=0.5, particleLifespanVariance=0.2,
        angleVariance=180.0, speed=35.0, speedVariance=25.0, gravityy=-60.0,
        sourcePositionVariancex=6.0, sourcePositionVariancey=6.0,
        startParticleSize=34.0, startParticleSizeVariance=10.0,
        finishParticleSize=10.0, finishParticleSizeVariance=4.0,
        rotationStartVariance=45.0, rotationEndVariance=90.0,
        start=(1.0, 0.72, 0.6, 1.0), startVar=(0.0, 0.28, 0.4, 0.0),
        finish=(1.0, 0.85, 0.5, 0.0),
        textureFileName="p_twinkle.png",
    ),
    # A fine mist from the nozzle along the effect's +x axis (the scene turns the effect to aim it),
    # widening as it goes and sinking a little.
    "p_spray.plist": dict(
        maxParticles=90, emissionRate=150.0,
        particleLifespan=0.5, particleLifespanVariance=0.12,
        angle=0.0, angleVariance=16.0, speed=340.0, speedVariance=90.0,
        gravityy=-120.0, sourcePositionVariancex=2.0, sourcePositionVariancey=4.0,
        startParticleSize=12.0, startParticleSizeVariance=5.0,
        finishParticleSize=30.0, finishParticleSizeVariance=8.0,
        start=(0.55, 0.8, 1.0, 1.0), startVar=(0.25, 0.15, 0.0, 0.0),
        finish=(0.75, 0.7, 1.0, 0.0), finishVar=(0.15, 0.15, 0.0, 0.0),
        textureFileName="p_dot.png",
    ),
    # Water from the shower head: drops across the head's width falling fast.
    "p_shower.plist": dict(
        maxParticles=80, emissionRate=70.0,
        particleLifespan=0.55, particleLifespanVariance=0.15,
        angle=270.0, angleVariance=7.0, speed=330.0, speedVariance=70.0,
        gravityy=-700.0, sourcePositionVariancex=26.0, sourcePositionVariancey=4.0,
        startParticleSize=16.0, startParticleSizeVariance=4.0,
        start=(0.5, 0.78, 1.0, 1.0), startVar=(0.1, 0.1, 0.0, 0.0),
        finish=(0.55, 0.82, 1.0, 0.4),
        textureFileName="p_drop.png",
    ),
    # The steamer's steam: thick white puffs leave the nozzle upwards, drift, swell into clouds and
    # melt away. White with a cool rim, not tinted: a warm tint vanished on the girl's skin. No spin:
    # the puffs are round anyway, and upright pictures are the renderer's cheapest draw.
    "p_dryer.plist": dict(
        maxParticles=48, emissionRate=34.0,
        particleLifespan=1.2, particleLifespanVariance=0.3,
        angle=90.0, angleVariance=18.0, speed=110.0, speedVariance=30.0,
        gravityx=12.0, gravityy=30.0, sourcePositionVariancex=8.0, sourcePositionVariancey=4.0,
        startParticleSize=34.0, startParticleSizeVariance=8.0,
        finishParticleSize=96.0, finishParticleSizeVariance=16.0,
        start=(1.0, 1.0, 1.0, 0.95), startVar=(0.0, 0.0, 0.0, 0.05),
        finish=(0.94, 0.97, 1.0, 0.0),
        textureFileName="p_puff.png",
    ),
    # Snipping: little twinkles pop at the blades and drop, left behind along the cut.
    "p_scisors.plist": dict(
        maxParticles=40, emissionRate=32.0,
        particleLifespan=0.6, particleLifespanVariance=0.2,
        angleVariance=180.0, speed=70.0, speedVariance=35.0, gravityy=-220.0,
        sourcePositionVariancex=4.0, sourcePositionVariancey=4.0,
        startParticleSize=24.0, startParticleSizeVariance=6.0,
        finishParticleSize=8.0, finishParticleSizeVariance=3.0,
        rotationStartVariance=90.0, rotationEndVariance=270.0,
        start=(1.0, 0.75, 0.6, 1.0), startVar=(0.0, 0.25, 0.4, 0.0),
        finish=(1.0, 0.8, 0.9, 0.0),
        textureFileName="p_twinkle.png",
    ),
    # A coin lands in the mini-games' counter: a short golden pop of stars around it. The mini-games
    # keep their effects in miniGame/, here as in the assets.
    "miniGame/p_coin.plist": dict(
        maxParticles=24, duration=0.12, emissionRate=200.0,
        particleLifespan=0.6, particleLifespanVariance=0.15,
        angleVariance=180.0, speed=170.0, speedVariance=50.0, gravityy=-150.0,
        radialAcceleration=-150.0, sourcePositionVariancex=8.0, sourcePositionVariancey=8.0,
        startParticleSize=30.0, startParticleSizeVariance=8.0,
        finishParticleSize=6.0, finishParticleSizeVariance=3.0,
        rotationStartVariance=180.0, rotationEndVariance=360.0,
        start=(1.0, 0.85, 0.3, 1.0), startVar=(0.0, 0.1, 0.2, 0.0),
        finish=(1.0, 0.95, 0.6, 0.3),
        textureFileName="p_star.png",
    ),
    # An animal is caught in its outline: a wide ring of coloured stars bursts out of it and drifts
    # down, big enough to read around a picture of 300 points.
    "miniGame/p_particle.plist": dict(
        maxParticles=60, duration=0.2, emissionRate=300.0,
        particleLifespan=0.8, particleLifespanVariance=0.2,
        angleVariance=180.0, speed=420.0, speedVariance=120.0, gravityy=-300.0,
        radialAcceleration=-250.0, sourcePositionVariancex=60.0, sourcePositionVariancey=60.0,
        startParticleSize=44.0, startParticleSizeVariance=12.0,
        finishParticleSize=10.0, finishParticleSizeVariance=4.0,
        rotationStartVariance=180.0, rotationEndVariance=360.0,
        start=(1.0, 0.65, 0.55, 1.0), startVar=(0.0, 0.35, 0.45, 0.0),
        finish=(1.0, 0.9, 0.6, 0.3),
        textureFileName="p_star.png",
    ),
}

COLOUR_KEYS = ("Red", "Green", "Blue", "Alpha")


def as_plist(values):
    out = {}
    for key, value in values.items():
        if key in ("start", "startVar", "finish", "finishVar"):
            prefix = {"start": "startColor", "startVar": "startColorVariance",
                      "finish": "finishColor", "finishVar": "finishColorVariance"}[key]
            for channel, v in zip(COLOUR_KEYS, value):
                out[prefix + channel] = float(v)
        elif key == "blend":
            out["blendFuncSource"], out["blendFuncDestination"] = value
        elif key in ("maxParticles", "emitterType"):
            out[key] = int(value)
        elif isinstance(value, str):
            out[key] = value
        else:
            out[key] = float(value)
    return out


def main():
    for name, overrides in EFFECTS.items():
        values = dict(BASE)
        values.update(overrides)
        (HERE / name).parent.mkdir(exist_ok=True)
        with open(HERE / name, "wb") as f:
            plistlib.dump(as_plist(values), f, sort_keys=True)


if __name__ == "__main__":
    main()

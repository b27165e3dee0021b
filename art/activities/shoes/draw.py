"""Drawing helpers shared by the shoe-decoration and designer pictures.

Pictures are drawn in pixel coordinates (y down). A game point (x, y) is pixel (x, 1096 - y)
of a full-canvas picture.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))  # art/, for genkit
from genkit import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(os.path.dirname(HERE))
W, H = 640, 1096



MANIFEST = []   # (output, w, h, source relative to art/)


def svg(w, h, body, defs=''):
    d = f'<defs>{defs}</defs>\n' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}\n</svg>\n')


def out(folder, name, w, h, body, defs=''):
    """Writes one picture's SVG into folder/ and remembers its manifest line."""
    source = name.rsplit('.', 1)[0] + '.svg'
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, source), 'w') as f:
        f.write(svg(w, h, body, defs))
    MANIFEST.append((name, w, h, f'activities/shoes/{folder}/{source}'))


def heart_path(cx, cy, s):
    """A heart of half-width about 1.1 s, its point down; (cx, cy) is about its middle."""
    return (f'M {cx} {cy + 0.9 * s:.1f} C {cx - 1.4 * s:.1f} {cy - 0.1 * s:.1f} {cx - 0.9 * s:.1f} {cy - 1.1 * s:.1f} '
            f'{cx} {cy - 0.45 * s:.1f} C {cx + 0.9 * s:.1f} {cy - 1.1 * s:.1f} {cx + 1.4 * s:.1f} {cy - 0.1 * s:.1f} '
            f'{cx} {cy + 0.9 * s:.1f} Z')


def sparkle(cx, cy, r, fill=WHITE, extra=''):
    k = r * 0.28
    d = (f'M {cx} {cy - r} Q {cx + k} {cy - k} {cx + r} {cy} Q {cx + k} {cy + k} {cx} {cy + r} '
         f'Q {cx - k} {cy + k} {cx - r} {cy} Q {cx - k} {cy - k} {cx} {cy - r} Z')
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def daisy(cx, cy, r, petal=WHITE, middle=SUNNY, sw=3):
    petals = ''.join(
        f'<ellipse cx="{cx + 0.62 * r * math.cos(math.radians(a)):.1f}" '
        f'cy="{cy + 0.62 * r * math.sin(math.radians(a)):.1f}" rx="{0.42 * r:.1f}" ry="{0.28 * r:.1f}" '
        f'transform="rotate({a} {cx + 0.62 * r * math.cos(math.radians(a)):.1f} '
        f'{cy + 0.62 * r * math.sin(math.radians(a)):.1f})"/>'
        for a in range(0, 360, 60))
    return (f'<g fill="{petal}" {LINE} stroke-width="{sw}">{petals}</g>'
            f'<circle cx="{cx}" cy="{cy}" r="{0.3 * r:.1f}" fill="{middle}" {LINE} stroke-width="{sw}"/>')


def gloss(x, y, w, h, r, alpha=0.35):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{WHITE}" opacity="{alpha}"/>'


def framed(x, y, w, h, r, fill, inner, gloss_):
    """A rounded block with its picture kept inside the outline, then the outline over both."""
    shape = f'x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"'
    return (f'<clipPath id="inside"><rect {shape}/></clipPath><rect {shape} fill="{fill}"/>{gloss_}'
            f'<g clip-path="url(#inside)">{inner}</g><rect {shape} fill="none" {LINE} stroke-width="6"/>')


def card(size, inner, fill=CREAM):
    """An item button: a cream rounded card with a thick outline and a gloss."""
    m = 5
    s = size - 2 * m
    return framed(m, m, s, s, round(size * 0.24), fill, inner, gloss(m + 11, m + 6, s - 22, 13, 6.5, 0.6))


def category(w, h, fill, inner):
    """A category button: a coloured rounded block with a gloss band."""
    return framed(6, 6, w - 12, h - 16, 36, fill, inner, gloss(22, 14, w - 44, 18, 9))


def fit(inner, box, size, pad=10, centre=None):
    """inner, drawn inside box = (x0, y0, x1, y1), scaled to fit a size x size square less pad."""
    x0, y0, x1, y1 = box
    k = min((size - 2 * pad) / (x1 - x0), (size - 2 * pad) / (y1 - y0))
    cx, cy = centre or (size / 2, size / 2)
    return (f'<g transform="translate({cx:.1f} {cy:.1f}) scale({k:.4f}) '
            f'translate({-(x0 + x1) / 2:.1f} {-(y0 + y1) / 2:.1f})">{inner}</g>')


def write_shoes_manifest(header, path):
    write_manifest(path, header, MANIFEST)

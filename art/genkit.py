"""What every picture generator shares: the game's one palette and the manifest writer.

Import it (`from genkit import *`); do not copy it.
"""
import math

O = '#4a2c4f'        # outlines
ROSE = '#ff6f9c'
PINK = '#ffb3c9'
LAV = '#b79cff'
VIOLET = '#7e5bd6'
MINT = '#6fd6b5'
SKY = '#7cc8f7'
SUNNY = '#ffd45e'
ORANGE = '#ff9f5a'
SKIN = '#ffd9c0'
BLUSH = '#ff9eb0'
HAIR = '#8a4b2a'
CREAM = '#fff4e3'
WHITE = '#ffffff'

# Round joins and caps on every outline.
LINE = f'stroke="{O}" stroke-linejoin="round" stroke-linecap="round"'


def write_manifest(path, header, entries):
    """Writes a manifest: the header comment lines, then one aligned line per
    (name, width, height, source[, params]) entry. A name holding a space is quoted."""
    def shown(name):
        return f'"{name}"' if ' ' in name else name
    width = max(len(shown(e[0])) for e in entries) + 2
    lines = list(header) + ['']
    for e in entries:
        name, w, h, src = e[:4]
        params = e[4] if len(e) > 4 else ''
        lines.append(f'{shown(name):<{width}}{f"{w}x{h}":<10}{src}{("  " + params) if params else ""}'.rstrip())
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def svg(w, h, body):
    """A picture's whole SVG text: its size in pixels is its size in game points."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    """A star's outline as path data: points tips between the outer and inner radius."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f'{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}')
    return 'M ' + ' L '.join(pts) + ' Z'

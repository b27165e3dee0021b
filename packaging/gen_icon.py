#!/usr/bin/env python3
"""Writes the game's icon, the girl of the home screen framed on a rounded tile, as one
self-contained SVG. It is made from the home screen's own drawings, so it follows the art.

    gen_icon.py ART_DIR OUT.svg
"""
import os
import re
import sys

sys.path.insert(0, os.path.abspath(sys.argv[1]))  # art/, for the palette
from genkit import LINE, PINK, CREAM  # noqa: E402

SIZE = 256
# The part of the 640 x 1096 home canvas around the girl's head, in pixels (x, y, side).
CROP = (-30, 222, 380)
LAYERS = ['shell/home_chr.svg', 'shell/home_eyes_open.svg']


def inner(path):
    """The drawing inside a picture's outer <svg> element."""
    with open(path) as f:
        text = f.read()
    match = re.search(r'<svg[^>]*>(.*)</svg>', text, re.S)
    if not match:
        sys.exit(f'gen_icon: {path} holds no <svg> element')
    return match.group(1).strip()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    art, out = sys.argv[1], sys.argv[2]
    x, y, side = CROP
    body = '\n'.join(inner(os.path.join(art, layer)) for layer in LAYERS)
    tile = f'<rect x="8" y="8" width="{SIZE - 16}" height="{SIZE - 16}" rx="52"'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
           f'<defs><clipPath id="tile">{tile}/></clipPath></defs>\n'
           f'{tile} fill="{CREAM}"/>\n'
           f'<circle cx="{SIZE / 2}" cy="{SIZE * 0.56}" r="{SIZE * 0.42}" fill="{PINK}"/>\n'
           f'<g clip-path="url(#tile)">\n'
           f'<svg x="0" y="0" width="{SIZE}" height="{SIZE}" viewBox="{x} {y} {side} {side}">\n{body}\n</svg>\n'
           f'</g>\n'
           f'{tile} fill="none" {LINE} stroke-width="10"/>\n'
           f'</svg>\n')
    with open(out + '.tmp', 'w') as f:
        f.write(svg)
    os.replace(out + '.tmp', out)


if __name__ == '__main__':
    main()

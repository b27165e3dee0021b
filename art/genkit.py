"""What every picture generator shares: the game's one palette and the manifest writer.

Import it (`from genkit import *`); do not copy it.
"""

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

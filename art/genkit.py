"""The game's one palette, shared by every picture generator (import it, do not copy it)."""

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

#!/usr/bin/env python3
"""Writes the SVG sources of the shell screens: loading, home, exit dialog,
section selection and daily bonus.

Run by hand after editing (the build only renders the SVGs):
    python3 art/shell/gen_shell.py

Pictures are drawn in pixel coordinates (y down). Game points have y up, so a
point (x, y) of the screen is pixel (x, Y(y)).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # art/, for genkit
from genkit import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 640, 1096


FONT = 'font-family="Comic Neue, DejaVu Sans" font-weight="bold"'


def Y(y):
    """Game y (up) to pixel row (down)."""
    return H - y


def write(name, text):
    with open(os.path.join(HERE, name), 'w') as f:
        f.write(text)


def label(x, y, s, size, fill=WHITE, sw=None, anchor='middle', extra=''):
    # paint-order puts the stroke behind the fill, so half of it shows as outline
    sw = sw if sw is not None else round(size * 0.22)
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}" '
            f'fill="{fill}" {LINE} stroke-width="{sw}" paint-order="stroke" {extra}>{s}</text>')


def star(cx, cy, r, fill=SUNNY, sw=5, extra=''):
    return f'<path d="{star_path(cx, cy, r, r * 0.5)}" fill="{fill}" {LINE} stroke-width="{sw}" {extra}/>'


def sparkle(cx, cy, r, fill=WHITE, extra=''):
    """A four-pointed twinkle."""
    k = r * 0.28
    d = (f'M {cx} {cy - r} Q {cx + k} {cy - k} {cx + r} {cy} Q {cx + k} {cy + k} {cx} {cy + r} '
         f'Q {cx - k} {cy + k} {cx - r} {cy} Q {cx - k} {cy - k} {cx} {cy - r} Z')
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def heart_path(cx, cy, s):
    return (f'M {cx} {cy + 0.9 * s} C {cx - 1.4 * s} {cy - 0.1 * s} {cx - 0.9 * s} {cy - 1.1 * s} {cx} {cy - 0.45 * s} '
            f'C {cx + 0.9 * s} {cy - 1.1 * s} {cx + 1.4 * s} {cy - 0.1 * s} {cx} {cy + 0.9 * s} Z')


def tick_path(cx, cy, s):
    return f'M {cx - 0.55 * s} {cy} L {cx - 0.15 * s} {cy + 0.4 * s} L {cx + 0.6 * s} {cy - 0.45 * s}'


def thick(d, colour, width, outline=5):
    """A stroked line with a dark outline round it."""
    return (f'<path d="{d}" fill="none" {LINE} stroke-width="{width + 2 * outline}"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def gloss(x, y, w, h, r):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{WHITE}" opacity="0.35"/>'


# ---------------------------------------------------------------- the girl
# Local coordinates: head centre at (0, 0), y down; hair top at -138, soles at
# about 496. One drawing serves every screen; screens place and scale it.

EYE_L, EYE_R, EYE_Y = -38, 38, 12


def girl_base(arms='down', mouth=True, brows=True):
    s = []
    # bob, behind the head
    s.append(f'<path d="M -120 0 C -122 -92 -70 -138 0 -138 C 70 -138 122 -92 120 0 L 124 74 '
             f'Q 126 94 102 94 L -102 94 Q -126 94 -124 74 Z" fill="{HAIR}" {LINE} stroke-width="5"/>')
    # neck
    s.append(f'<rect x="-20" y="80" width="40" height="60" fill="{SKIN}" {LINE} stroke-width="5"/>')
    # legs with white socks and shoes
    for sx in (-1, 1):
        x0 = 14 * sx
        x1 = 42 * sx
        s.append(f'<path d="M {x0} 360 L {x0 + 2 * sx} 462 L {x1 - 2 * sx} 462 L {x1} 360 Z" '
                 f'fill="{SKIN}" {LINE} stroke-width="5"/>')
        s.append(f'<rect x="{min(x0, x1) + 1}" y="440" width="26" height="24" rx="6" fill="{WHITE}" '
                 f'{LINE} stroke-width="5"/>')
        toe = 58 * sx
        s.append(f'<path d="M {x0} 462 L {toe} 466 Q {toe + 8 * sx} 494 {toe - 6 * sx} 496 '
                 f'L {x0 - 2 * sx} 496 Q {x0 - 8 * sx} 478 {x0} 462 Z" fill="{ROSE}" {LINE} stroke-width="5"/>')
    # skirt with dots
    s.append(f'<path d="M -78 252 L 78 252 L 128 372 Q 0 394 -128 372 Z" fill="{LAV}" {LINE} stroke-width="5"/>')
    for (x, y) in ((-70, 340), (-30, 300), (10, 350), (50, 300), (88, 348), (-96, 362), (-8, 276)):
        s.append(f'<circle cx="{x}" cy="{y}" r="8" fill="{WHITE}" opacity="0.8"/>')
    # pink top with collar and a little heart
    s.append(f'<path d="M -62 128 Q 0 140 62 128 Q 90 134 94 172 L 82 262 Q 0 272 -82 262 L -94 172 '
             f'Q -90 134 -62 128 Z" fill="{ROSE}" {LINE} stroke-width="5"/>')
    s.append(f'<rect x="-84" y="246" width="168" height="22" rx="10" fill="{VIOLET}" {LINE} stroke-width="5"/>')
    s.append(f'<path d="M -36 126 Q -44 162 -4 152 L 0 136 L 4 152 Q 44 162 36 126 Q 0 140 -36 126 Z" '
             f'fill="{WHITE}" {LINE} stroke-width="4"/>')
    s.append(f'<path d="{heart_path(0, 200, 18)}" fill="{SUNNY}" {LINE} stroke-width="4"/>')
    # arms
    if arms == 'wave':
        arm_paths = ['M -86 158 Q -110 220 -112 296', 'M 86 158 Q 140 140 148 60']
        hands = [(-112, 300), (148, 52)]
    elif arms == 'front':
        arm_paths = ['M -84 160 Q -96 230 -24 250', 'M 84 160 Q 96 230 24 250']
        hands = [(-22, 250), (22, 250)]
    else:
        arm_paths = ['M -86 158 Q -108 220 -110 296', 'M 86 158 Q 108 220 110 296']
        hands = [(-110, 300), (110, 300)]
    for d in arm_paths:
        s.append(thick(d, SKIN, 24, 5))
    for (x, y) in hands:
        s.append(f'<circle cx="{x}" cy="{y}" r="18" fill="{SKIN}" {LINE} stroke-width="5"/>')
    for sx in (-1, 1):
        s.append(f'<ellipse cx="{80 * sx}" cy="160" rx="30" ry="26" fill="{ROSE}" {LINE} stroke-width="5"/>')
        s.append(f'<path d="M {62 * sx} 168 Q {80 * sx} 180 {100 * sx} 168" fill="none" {LINE} stroke-width="3" opacity="0.6"/>')
    # head
    s.append(f'<ellipse cx="0" cy="0" rx="102" ry="100" fill="{SKIN}" {LINE} stroke-width="5"/>')
    # cheeks and nose
    for sx in (-1, 1):
        s.append(f'<ellipse cx="{64 * sx}" cy="46" rx="18" ry="11" fill="{BLUSH}" opacity="0.85"/>')
    s.append(f'<path d="M -6 38 Q 0 43 6 38" fill="none" {LINE} stroke-width="4"/>')
    if brows:
        for sx in (-1, 1):
            s.append(f'<path d="M {22 * sx} -26 Q {38 * sx} -34 {54 * sx} -26" fill="none" stroke="{HAIR}" '
                     f'stroke-width="6" stroke-linecap="round"/>')
    if mouth:
        s.append(girl_mouth())
    # fringe over the forehead, hair shine and a bow
    s.append(f'<path d="M -114 14 C -124 -96 -62 -134 0 -134 C 62 -134 124 -96 114 14 '
             f'C 104 -26 92 -44 66 -46 Q 40 -34 18 -54 Q -8 -34 -40 -48 Q -84 -56 -114 14 Z" '
             f'fill="{HAIR}" {LINE} stroke-width="5"/>')
    s.append(f'<path d="M -70 -100 Q -40 -122 -6 -122" fill="none" stroke="{WHITE}" stroke-width="8" '
             f'stroke-linecap="round" opacity="0.35"/>')
    s.append(f'<g transform="translate(78 -104) rotate(28)">'
             f'<path d="M 0 0 L -34 -20 Q -42 0 -34 20 Z M 0 0 L 34 -20 Q 42 0 34 20 Z" fill="{PINK}" '
             f'{LINE} stroke-width="5"/><circle cx="0" cy="0" r="10" fill="{ROSE}" {LINE} stroke-width="5"/></g>')
    return '\n'.join(s)


def girl_mouth():
    return (f'<path d="M -22 58 Q 0 90 22 58 Q 0 66 -22 58 Z" fill="{ROSE}" {LINE} stroke-width="4"/>'
            f'<path d="M -9 74 Q 0 70 9 74 Q 0 82 -9 74 Z" fill="{BLUSH}"/>')


def girl_eyes_open():
    s = []
    for x in (EYE_L, EYE_R):
        sx = -1 if x < 0 else 1
        s.append(f'<ellipse cx="{x}" cy="{EYE_Y}" rx="20" ry="25" fill="{WHITE}" {LINE} stroke-width="4"/>')
        s.append(f'<ellipse cx="{x}" cy="{EYE_Y + 3}" rx="15" ry="19" fill="{VIOLET}"/>')
        s.append(f'<ellipse cx="{x}" cy="{EYE_Y + 4}" rx="9" ry="11" fill="{O}"/>')
        s.append(f'<circle cx="{x - 5}" cy="{EYE_Y - 5}" r="6" fill="{WHITE}"/>')
        s.append(f'<circle cx="{x + 6}" cy="{EYE_Y + 10}" r="3" fill="{WHITE}"/>')
        s.append(f'<path d="M {x - 20} {EYE_Y - 4} Q {x} {EYE_Y - 34} {x + 20} {EYE_Y - 4}" fill="none" '
                 f'{LINE} stroke-width="6"/>')
        ox = x + 18 * sx
        s.append(f'<path d="M {ox} {EYE_Y - 12} L {ox + 10 * sx} {EYE_Y - 20} M {ox + 2 * sx} {EYE_Y - 4} '
                 f'L {ox + 12 * sx} {EYE_Y - 8}" fill="none" {LINE} stroke-width="4"/>')
    return '\n'.join(s)


def girl_eyes_closed():
    s = []
    for x in (EYE_L, EYE_R):
        sx = -1 if x < 0 else 1
        s.append(f'<path d="M {x - 20} {EYE_Y + 2} Q {x} {EYE_Y + 22} {x + 20} {EYE_Y + 2}" fill="none" '
                 f'{LINE} stroke-width="6"/>')
        ox = x + 18 * sx
        s.append(f'<path d="M {ox} {EYE_Y + 6} L {ox + 10 * sx} {EYE_Y + 2} M {ox - 6 * sx} {EYE_Y + 14} '
                 f'L {ox + 2 * sx} {EYE_Y + 20}" fill="none" {LINE} stroke-width="4"/>')
    return '\n'.join(s)


def placed(cx, cy, scale, body):
    return f'<g transform="translate({cx} {cy}) scale({scale})">\n{body}\n</g>'


# Home: she stands on the left, waving; drawn at 1.13 and shown at 0.9.
HOME_GIRL = (160, 420, 1.13)
# Selection: in the middle column, face in the gap between the first two rows of buttons.
SEL_GIRL = (320, 396, 0.8)


# ------------------------------------------------------------ buttons
# Pressed looks: the template keys dy (0 / 4) and shade (0 / 0.2) shift the
# button down and darken it, so one source serves both states.

def pressable(w, h, body_shape, inner):
    return svg(w, h, f'<g transform="translate(0 {{{{dy}}}})">\n{body_shape}\n{inner}\n'
                     f'<g fill="{O}" stroke="none" opacity="{{{{shade}}}}">{body_shape}</g>\n</g>')


def card_button(colour, symbol, word, w=170, h=160):
    body = f'<rect x="5" y="5" width="{w - 10}" height="{h - 14}" rx="38" fill="{colour}" {LINE} stroke-width="6"/>'
    inner = gloss(22, 14, w - 44, 26, 13) + symbol + label(w / 2, h - 22, word, 36)
    return pressable(w, h, body, inner)


def wide_button(colour, symbol, word, w=170, h=104):
    """Symbol on the left, word on the right: for rows with little height."""
    body = f'<rect x="5" y="5" width="{w - 10}" height="{h - 14}" rx="34" fill="{colour}" {LINE} stroke-width="6"/>'
    inner = gloss(20, 12, w - 40, 20, 10) + symbol + label(116, 64, word, 38)
    return pressable(w, h, body, inner)


def write_buttons():
    # play: a sunny scalloped badge with a rose disc and a white triangle; it spins
    cx, cy = 110, 107
    bumps = [(cx + 88 * math.cos(math.radians(i * 360 / 14)), cy + 88 * math.sin(math.radians(i * 360 / 14)))
             for i in range(14)]
    shape = f'<circle cx="{cx}" cy="{cy}" r="90"/>' + ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="13"/>' for x, y in bumps)
    body = (f'<g fill="none" stroke="{O}" stroke-width="12">{shape}</g>'
            f'<g fill="{SUNNY}">{shape}</g>')
    tri = f'M {cx - 24} {cy - 40} L {cx + 42} {cy} L {cx - 24} {cy + 40} Z'
    inner = (f'<circle cx="{cx}" cy="{cy}" r="74" fill="{ROSE}" {LINE} stroke-width="6"/>'
             f'<ellipse cx="{cx - 18}" cy="{cy - 44}" rx="40" ry="16" fill="{WHITE}" opacity="0.35"/>'
             f'<path d="{tri}" fill="{WHITE}" {LINE} stroke-width="7"/>')
    silhouette = f'<circle cx="{cx}" cy="{cy}" r="96"/>'
    write('btn_play.svg', svg(220, 220, f'<g transform="translate(0 {{{{dy}}}})">\n{body}\n{inner}\n'
                                        f'<g fill="{O}" opacity="{{{{shade}}}}">{silhouette}</g>\n</g>'))

    # more games: a grid of four little apps
    apps = ''
    for i, (dx, dy, c) in enumerate(((-22, -22, ROSE), (22, -22, SUNNY), (-22, 22, SKY), (22, 22, VIOLET))):
        apps += f'<rect x="{85 + dx - 18}" y="{62 + dy - 18}" width="36" height="36" rx="10" fill="{c}" {LINE} stroke-width="5"/>'
    write('btn_more.svg', card_button(MINT, apps, 'More'))

    # rate: a big star
    write('btn_rate.svg', card_button(VIOLET, star(85, 64, 46, SUNNY, 6) + sparkle(128, 30, 12), 'Rate'))

    # exit dialog answers
    # exit dialog answers: short, because the game icons sit just above them
    write('btn_yes.svg', wide_button(MINT, thick(tick_path(44, 52, 42), WHITE, 13, 5), 'Yes'))
    cross = 'M 30 34 L 60 64 M 60 34 L 30 64'
    write('btn_no.svg', wide_button(ROSE, thick(cross, WHITE, 13, 5), 'No'))

    # sound on / off
    def speaker(extra):
        cx, cy = 65, 63
        sp = (f'<circle cx="{cx}" cy="{cy}" r="57" fill="{SKY}" {LINE} stroke-width="6"/>'
              f'<ellipse cx="{cx - 8}" cy="{cy - 32}" rx="30" ry="12" fill="{WHITE}" opacity="0.35"/>'
              f'<path d="M 30 52 L 44 52 L 64 34 L 64 92 L 44 74 L 30 74 Z" fill="{WHITE}" {LINE} stroke-width="5"/>')
        return svg(130, 130, sp + extra)
    waves = (thick('M 76 50 Q 86 63 76 76', WHITE, 7, 4) + thick('M 86 38 Q 104 63 86 88', WHITE, 7, 4))
    write('btn_sound.svg', speaker(waves))
    write('btn_mute.svg', speaker(thick('M 78 48 L 104 76 M 104 48 L 78 76', ROSE, 9, 4)))


# ------------------------------------------------------------ home

def bunting(x0, y0, x1, y1, sag, n, colours, alpha):
    """A string of pennants hanging between two points."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + 2 * sag
    s = [f'<path d="M {x0} {y0} Q {mx} {my} {x1} {y1}" fill="none" stroke="{O}" stroke-width="3" opacity="{alpha}"/>']
    for i in range(n):
        t = (i + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * mx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * my + t * t * y1
        c = colours[i % len(colours)]
        s.append(f'<path d="M {x - 20:.1f} {y:.1f} L {x + 20:.1f} {y:.1f} L {x:.1f} {y + 38:.1f} Z" fill="{c}" '
                 f'opacity="{alpha}"/>')
    return '\n'.join(s)


def write_home():
    bg = [f'<defs><linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
          f'<stop offset="0" stop-color="#ffe9f2"/><stop offset="1" stop-color="#fbd6e6"/></linearGradient></defs>',
          f'<rect width="{W}" height="{H}" fill="url(#wall)"/>']
    for x in range(0, W, 80):
        bg.append(f'<rect x="{x + 20}" y="0" width="40" height="900" fill="{WHITE}" opacity="0.28"/>')
    # window with a soft sky, behind the title
    bg.append(f'<rect x="150" y="40" width="340" height="260" rx="40" fill="#e3f3fd" stroke="#f3c2d6" stroke-width="10"/>')
    bg.append(f'<path d="M 320 40 L 320 300 M 150 170 L 490 170" stroke="#f3c2d6" stroke-width="8"/>')
    bg.append(f'<ellipse cx="230" cy="120" rx="40" ry="16" fill="{WHITE}" opacity="0.8"/>'
              f'<ellipse cx="410" cy="230" rx="46" ry="18" fill="{WHITE}" opacity="0.8"/>')
    # pennants in the corners, clear of the title
    bg.append(bunting(-10, 20, 150, 70, 14, 3, (ROSE, SUNNY, MINT), 0.45))
    bg.append(bunting(490, 70, 650, 20, 14, 3, (SKY, LAV, ROSE), 0.45))
    # a shelf of fabric rolls on the right, low behind the buttons
    bg.append(f'<rect x="430" y="420" width="210" height="16" rx="6" fill="#eabfa0" opacity="0.7"/>')
    for i, c in enumerate((ROSE, SKY, SUNNY, MINT)):
        bg.append(f'<circle cx="{462 + i * 46}" cy="396" r="22" fill="{c}" opacity="0.45"/>'
                  f'<circle cx="{462 + i * 46}" cy="396" r="7" fill="{WHITE}" opacity="0.6"/>')
    # floor and rug
    bg.append(f'<rect x="0" y="900" width="{W}" height="{H - 900}" fill="#f9e6d4"/>')
    bg.append(f'<rect x="0" y="890" width="{W}" height="16" fill="{WHITE}" opacity="0.8"/>')
    for y in (960, 1030):
        bg.append(f'<path d="M 0 {y} L {W} {y}" stroke="#efd2b9" stroke-width="4"/>')
    for x, y in ((120, 906), (380, 906), (250, 960), (520, 960), (60, 1030), (330, 1030)):
        bg.append(f'<path d="M {x} {y} L {x} {y + 54}" stroke="#efd2b9" stroke-width="4"/>')
    bg.append(f'<ellipse cx="170" cy="950" rx="160" ry="42" fill="{PINK}" opacity="0.55"/>')
    for x, y, r in ((70, 520, 14), (560, 700, 12), (600, 300, 10), (40, 340, 10), (300, 820, 12), (600, 860, 14)):
        bg.append(sparkle(x, y, r, WHITE, 'opacity="0.8"'))
    for x, y, r in ((40, 760, 16), (610, 180, 14)):
        bg.append(f'<path d="{heart_path(x, y, r)}" fill="{ROSE}" opacity="0.18"/>')
    write('home_bg.svg', svg(W, H, '\n'.join(bg)))

    cx, cy, sc = HOME_GIRL
    write('home_chr.svg', svg(W, H, placed(cx, cy, sc, girl_base('wave'))))
    write('home_eyes_open.svg', svg(W, H, placed(cx, cy, sc, girl_eyes_open())))
    write('home_eyes_close.svg', svg(W, H, placed(cx, cy, sc, girl_eyes_closed())))

    # title: both words laid out whole in every piece; a piece shows only its own letters
    words = [('Tiny', 320, 118, 116, ((ROSE, 1), (SUNNY, 1), (MINT, 2), (SKY, 2))),
             ('Atelier', 320, 232, 112, ((VIOLET, 3), (ROSE, 3), (ORANGE, 3), (MINT, 4), (SKY, 4), (SUNNY, 4), (ROSE, 4)))]
    t = []
    for word, x, y, size, letters in words:
        for layer in ('shadow', 'face'):
            spans = ''
            for ch, (c, piece) in zip(word, letters):
                a = f'{{{{a{piece}}}}}'
                if layer == 'shadow':
                    spans += f'<tspan fill="{O}" fill-opacity="{a}" stroke-opacity="{a}">{ch}</tspan>'
                else:
                    spans += f'<tspan fill="{c}" fill-opacity="{a}" stroke-opacity="{a}">{ch}</tspan>'
            dy = 8 if layer == 'shadow' else 0
            t.append(f'<text x="{x}" y="{y + dy}" {FONT} font-size="{size}" text-anchor="middle" letter-spacing="4" '
                     f'{LINE} stroke-width="14" paint-order="stroke">{spans}</text>')
    # twinkles belong to the first and last pieces
    edge4 = f'{LINE} stroke-width="4"'
    edge3 = f'{LINE} stroke-width="3"'
    t.append(f'<g opacity="{{{{a1}}}}">{sparkle(96, 40, 22, WHITE, edge4)}</g>')
    t.append(f'<g opacity="{{{{a4}}}}">{star(590, 190, 26, SUNNY, 5)}{sparkle(560, 262, 14, WHITE, edge3)}</g>')
    write('home_title.svg', svg(W, H, '\n'.join(t)))


# ------------------------------------------------------------ exit dialog

def app_icon(bg, art):
    # drawn on a 170 grid, shown at 160 so the breathing icons clear the answers below
    return svg(160, 160, f'<g transform="scale({160 / 170})">'
                         f'<rect x="7" y="7" width="156" height="156" rx="40" fill="{bg}" {LINE} stroke-width="6"/>'
                         f'{gloss(22, 16, 126, 24, 12)}\n{art}</g>')


def write_exit():
    write('exit_black.svg', svg(W, H, f'<rect width="{W}" height="{H}" fill="#000000"/>'))

    top, bottom = Y(1000), Y(290)
    p = [f'<rect x="24" y="{top}" width="592" height="{bottom - top}" rx="56" fill="{CREAM}" {LINE} stroke-width="6"/>',
         f'<path d="M 24 {top + 56} Q 24 {top} 80 {top} L 560 {top} Q 616 {top} 616 {top + 56} L 616 {top + 118} '
         f'L 24 {top + 118} Z" fill="{ROSE}" {LINE} stroke-width="6"/>',
         label(320, top + 80, 'Leave the game?', 50),
         # a soft tray behind the four game icons
         f'<rect x="84" y="{Y(848)}" width="472" height="{Y(428) - Y(848)}" rx="44" fill="{PINK}" opacity="0.6"/>']
    for x, y in ((54, top + 150), (586, top + 150), (54, Y(330)), (586, Y(330))):
        p.append(f'<path d="{heart_path(x, y, 12)}" fill="{ROSE}" opacity="0.5"/>')
    write('exit_panel.svg', svg(W, H, '\n'.join(p)))

    # four made-up games: a cake, a puppy, a car, a castle
    cake = (f'<rect x="40" y="96" width="90" height="44" rx="10" fill="{PINK}" {LINE} stroke-width="5"/>'
            f'<rect x="52" y="64" width="66" height="36" rx="10" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M 52 76 Q 60 88 68 76 Q 76 88 85 76 Q 94 88 102 76 Q 110 88 118 76 L 118 70 Q 118 64 110 64 '
            f'L 60 64 Q 52 64 52 70 Z" fill="{CREAM}" {LINE} stroke-width="4"/>'
            f'<path d="M 40 108 Q 50 120 60 108 Q 70 120 80 108 Q 90 120 100 108 Q 110 120 120 108 Q 126 116 130 108 '
            f'L 130 104 Q 130 96 120 96 L 50 96 Q 40 96 40 104 Z" fill="{CREAM}" {LINE} stroke-width="4"/>'
            f'<rect x="80" y="40" width="10" height="26" rx="3" fill="{SUNNY}" {LINE} stroke-width="4"/>'
            f'<path d="M 85 22 Q 95 32 85 38 Q 75 32 85 22 Z" fill="{ORANGE}" {LINE} stroke-width="3"/>'
            f'<circle cx="58" cy="124" r="5" fill="{ROSE}"/><circle cx="85" cy="126" r="5" fill="{SUNNY}"/>'
            f'<circle cx="112" cy="124" r="5" fill="{MINT}"/>')
    write('icon_cake.svg', app_icon(SKY, cake))

    puppy = (f'<ellipse cx="85" cy="92" rx="44" ry="40" fill="{CREAM}" {LINE} stroke-width="5"/>'
             f'<path d="M 46 62 Q 26 70 30 112 Q 46 116 54 92 Z" fill="{HAIR}" {LINE} stroke-width="5"/>'
             f'<path d="M 124 62 Q 144 70 140 112 Q 124 116 116 92 Z" fill="{HAIR}" {LINE} stroke-width="5"/>'
             f'<ellipse cx="104" cy="80" rx="14" ry="13" fill="{ORANGE}" opacity="0.8"/>'
             f'<circle cx="70" cy="86" r="7" fill="{O}"/><circle cx="100" cy="86" r="7" fill="{O}"/>'
             f'<circle cx="72" cy="84" r="2.5" fill="{WHITE}"/><circle cx="102" cy="84" r="2.5" fill="{WHITE}"/>'
             f'<ellipse cx="85" cy="102" rx="10" ry="7" fill="{O}"/>'
             f'<path d="M 74 110 Q 85 120 96 110" fill="none" {LINE} stroke-width="4"/>'
             f'<path d="M 80 114 Q 80 130 88 128 Q 92 124 90 114 Z" fill="{ROSE}" {LINE} stroke-width="3"/>'
             f'<path d="{heart_path(136, 34, 12)}" fill="{ROSE}" {LINE} stroke-width="3"/>')
    write('icon_pet.svg', app_icon(SUNNY, puppy))

    car = (f'<path d="M 24 118 L 26 94 Q 28 84 40 82 L 56 80 L 70 56 Q 74 50 82 50 L 112 50 Q 120 50 124 58 '
           f'L 134 80 L 140 82 Q 148 86 148 96 L 148 118 Z" fill="{ROSE}" {LINE} stroke-width="5"/>'
           f'<path d="M 74 78 L 84 60 L 98 60 L 98 78 Z M 106 78 L 106 60 L 116 60 L 126 78 Z" fill="{SKY}" '
           f'{LINE} stroke-width="4"/>'
           f'<circle cx="140" cy="100" r="6" fill="{SUNNY}" {LINE} stroke-width="3"/>'
           f'<circle cx="52" cy="120" r="16" fill="{O}"/><circle cx="52" cy="120" r="7" fill="{CREAM}"/>'
           f'<circle cx="120" cy="120" r="16" fill="{O}"/><circle cx="120" cy="120" r="7" fill="{CREAM}"/>'
           f'<path d="M 20 146 L 150 146" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" stroke-dasharray="18 14"/>')
    write('icon_car.svg', app_icon(MINT, car))

    castle = (f'<rect x="44" y="78" width="82" height="66" fill="{PINK}" {LINE} stroke-width="5"/>'
              f'<rect x="30" y="64" width="28" height="80" fill="{PINK}" {LINE} stroke-width="5"/>'
              f'<rect x="112" y="64" width="28" height="80" fill="{PINK}" {LINE} stroke-width="5"/>'
              f'<path d="M 26 66 L 44 30 L 62 66 Z M 108 66 L 126 30 L 144 66 Z" fill="{VIOLET}" {LINE} stroke-width="5"/>'
              f'<path d="M 60 80 L 85 40 L 110 80 Z" fill="{ROSE}" {LINE} stroke-width="5"/>'
              f'<path d="M 85 40 L 85 24 L 100 29 L 85 34" fill="{SUNNY}" {LINE} stroke-width="3"/>'
              f'<path d="M 72 144 L 72 116 Q 85 100 98 116 L 98 144 Z" fill="{VIOLET}" {LINE} stroke-width="4"/>'
              f'<circle cx="44" cy="92" r="6" fill="{SKY}" {LINE} stroke-width="3"/>'
              f'<circle cx="126" cy="92" r="6" fill="{SKY}" {LINE} stroke-width="3"/>'
              f'{sparkle(28, 132, 9, WHITE)}{sparkle(148, 36, 8, WHITE)}')
    write('icon_castle.svg', app_icon(LAV, castle))


# ------------------------------------------------------------ section selection

def girl_head(face):
    """Her head alone (for pictures of her at work), in girl coordinates."""
    return '\n'.join([
        f'<path d="M -120 0 C -122 -92 -70 -138 0 -138 C 70 -138 122 -92 120 0 L 124 74 '
        f'Q 126 94 102 94 L -102 94 Q -126 94 -124 74 Z" fill="{HAIR}" {LINE} stroke-width="7"/>',
        f'<ellipse cx="0" cy="0" rx="102" ry="100" fill="{SKIN}" {LINE} stroke-width="7"/>',
        f'<ellipse cx="-64" cy="46" rx="18" ry="11" fill="{BLUSH}"/><ellipse cx="64" cy="46" rx="18" ry="11" fill="{BLUSH}"/>',
        face,
        f'<path d="M -114 14 C -124 -96 -62 -134 0 -134 C 62 -134 124 -96 114 14 '
        f'C 104 -26 92 -44 66 -46 Q 40 -34 18 -54 Q -8 -34 -40 -48 Q -84 -56 -114 14 Z" '
        f'fill="{HAIR}" {LINE} stroke-width="7"/>'])


def merged(shapes, fill, outline=5):
    """Overlapping shapes drawn as one blob with a single outline."""
    return (f'<g fill="none" stroke="{O}" stroke-width="{2 * outline}">{shapes}</g>'
            f'<g fill="{fill}">{shapes}</g>')


def section_card(colour, art, word):
    return svg(260, 244, '\n'.join([
        f'<rect x="6" y="6" width="248" height="232" rx="40" fill="{colour}" {LINE} stroke-width="6"/>',
        f'<rect x="22" y="20" width="216" height="166" rx="28" fill="{CREAM}" {LINE} stroke-width="4"/>',
        art,
        label(130, 225, word, 32, extra='letter-spacing="1" data-room="220"')]))


def write_selection():
    bg = [f'<defs><linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
          f'<stop offset="0" stop-color="#efe9ff"/><stop offset="1" stop-color="#f9eefb"/></linearGradient></defs>',
          f'<rect width="{W}" height="{H}" fill="url(#wall)"/>']
    for row in range(0, 14):
        for col in range(0, 8):
            x = col * 90 + (45 if row % 2 else 0)
            bg.append(f'<circle cx="{x}" cy="{row * 80 + 20}" r="14" fill="{WHITE}" opacity="0.6"/>')
    # a clothes rail along the top
    bg.append(f'<path d="M 0 60 L 640 60" stroke="#d9c8f0" stroke-width="8" stroke-linecap="round"/>')
    for i, c in enumerate((ROSE, SKY, SUNNY, MINT, LAV, ORANGE, PINK)):
        x = 46 + i * 92
        bg.append(f'<path d="M {x} 60 L {x - 26} 84 L {x + 26} 84 Z M {x - 22} 84 L {x - 34} 122 L {x + 34} 122 '
                  f'L {x + 22} 84 Z" fill="{c}" opacity="0.35"/>')
    # floor where she stands
    bg.append(f'<rect x="0" y="790" width="{W}" height="{H - 790}" fill="#f7ecf4"/>')
    bg.append(f'<rect x="0" y="782" width="{W}" height="14" fill="{WHITE}" opacity="0.9"/>')
    bg.append(f'<ellipse cx="320" cy="800" rx="120" ry="26" fill="{LAV}" opacity="0.35"/>')
    for x, y, r in ((320, 150, 16), (30, 700, 12), (610, 400, 12), (320, 1060, 14), (40, 1060, 10), (600, 1060, 10)):
        bg.append(sparkle(x, y, r, WHITE, 'opacity="0.9"'))
    write('sel_bg.svg', svg(W, H, '\n'.join(bg)))

    cx, cy, sc = SEL_GIRL
    write('sel_chr.svg', svg(W, H, placed(cx, cy, sc, girl_base('front', mouth=False))))
    write('sel_eyes_open.svg', svg(W, H, placed(cx, cy, sc, girl_eyes_open())))
    write('sel_eyes_close.svg', svg(W, H, placed(cx, cy, sc, girl_eyes_closed())))
    write('sel_lips_smile.svg', svg(W, H, placed(cx, cy, sc, girl_mouth())))

    # 1 designer: a sketch pad with a dress drawn on it, and a pencil
    rings = ''.join(f'<circle cx="{x}" cy="40" r="6" fill="none" {LINE} stroke-width="4"/>' for x in range(66, 160, 16))
    pad = (f'<g transform="rotate(-8 108 104)">'
           f'<rect x="52" y="40" width="112" height="136" rx="10" fill="{WHITE}" {LINE} stroke-width="5"/>{rings}'
           f'<path d="M 96 70 L 98 60 M 118 70 L 116 60 M 92 72 L 122 72 L 126 100 L 88 100 Z M 88 100 L 126 100 '
           f'L 146 152 Q 107 164 68 152 Z" fill="{PINK}" stroke="{ROSE}" stroke-width="4" stroke-linejoin="round" '
           f'stroke-linecap="round"/>'
           f'<path d="M 84 130 Q 107 138 132 130" fill="none" stroke="{ROSE}" stroke-width="3" stroke-dasharray="6 6"/></g>')
    pencil = (f'<g transform="translate(186 96) rotate(32)">'
              f'<rect x="-12" y="-56" width="24" height="90" fill="{SUNNY}" {LINE} stroke-width="5"/>'
              f'<path d="M -12 34 L 12 34 L 0 62 Z" fill="{CREAM}" {LINE} stroke-width="5"/>'
              f'<path d="M -4 52 L 4 52 L 0 62 Z" fill="{O}" {LINE} stroke-width="3"/>'
              f'<rect x="-12" y="-74" width="24" height="20" rx="6" fill="{PINK}" {LINE} stroke-width="5"/>'
              f'<rect x="-13" y="-58" width="26" height="9" fill="{LAV}" {LINE} stroke-width="4"/>'
              f'<path d="M -2 -50 L -2 30" stroke="{WHITE}" stroke-width="4" opacity="0.6"/></g>')
    write('sel_btn_designer.svg', section_card(SKY, pad + pencil, 'Design'))

    # 2 washing: her face under a crown of foam, with bubbles
    foam = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in (
        (-96, -76, 30), (-70, -118, 36), (-26, -146, 40), (24, -150, 42), (70, -126, 38), (100, -84, 30),
        (0, -104, 40)))
    face = girl_eyes_closed() + girl_mouth()
    head = placed(126, 118, 0.55, girl_head(face) + merged(foam, WHITE, 7))
    bubbles = ''.join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e6f5fd" {LINE} stroke-width="4"/>'
        f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="{WHITE}"/>'
        for x, y, r in ((206, 52, 17), (218, 104, 11), (44, 58, 13), (208, 150, 14), (48, 150, 10)))
    drops = ''.join(f'<path d="M {x} {y - 12} Q {x + 9} {y + 2} {x} {y + 6} Q {x - 9} {y + 2} {x} {y - 12} Z" '
                    f'fill="{SKY}" {LINE} stroke-width="3"/>' for x, y in ((38, 106), (222, 176 - 40)))
    write('sel_btn_washing.svg', section_card(MINT, head + bubbles + drops, 'Wash'))

    # 3 dress decoration: a dress on a hanger, sparkling
    dress = (f'<path d="M 130 48 L 130 40 Q 130 30 139 30 Q 148 30 148 38" fill="none" {LINE} stroke-width="5"/>'
             f'<path d="M 84 66 L 130 48 L 176 66" fill="none" {LINE} stroke-width="6"/>'
             f'<path d="M 108 64 L 110 56 M 152 64 L 150 56" {LINE} stroke-width="5"/>'
             f'<path d="M 106 62 L 154 62 L 158 100 L 102 100 Z" fill="{ROSE}" {LINE} stroke-width="5"/>'
             f'<path d="M 102 100 L 158 100 L 196 172 Q 130 186 64 172 Z" fill="{ROSE}" {LINE} stroke-width="5"/>'
             f'<rect x="98" y="94" width="64" height="14" rx="6" fill="{SUNNY}" {LINE} stroke-width="4"/>'
             f'<path d="M 70 170 Q 80 160 90 172 Q 100 162 110 175 Q 120 164 130 176 Q 140 164 150 175 Q 160 162 170 172 '
             f'Q 180 160 190 170" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'
             + star(104, 140, 11, SUNNY, 4) + star(152, 128, 9, SUNNY, 4) + star(132, 78, 8, SUNNY, 3)
             + ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="{WHITE}" {LINE} stroke-width="2"/>'
                       for x, y in ((126, 118), (172, 156), (86, 160), (140, 156)))
             + sparkle(58, 62, 16, SUNNY, f'{LINE} stroke-width="3"')
             + sparkle(206, 84, 13, SUNNY, f'{LINE} stroke-width="3"')
             + sparkle(214, 150, 9, WHITE, f'{LINE} stroke-width="2"'))
    write('sel_btn_dress.svg', section_card(LAV, dress, 'Dress'))

    # 4 bag decoration: a handbag with a bow
    bag = (thick('M 88 96 Q 88 38 130 38 Q 172 38 172 96', LAV, 12, 5)
           + f'<path d="M 62 92 L 198 92 L 214 166 Q 216 178 204 178 L 56 178 Q 44 178 46 166 Z" fill="{VIOLET}" '
           f'{LINE} stroke-width="5"/>'
           f'<path d="M 62 92 L 198 92 L 204 122 Q 130 146 56 122 Z" fill="{PINK}" {LINE} stroke-width="5"/>'
           f'<circle cx="130" cy="134" r="11" fill="{SUNNY}" {LINE} stroke-width="4"/>'
           f'<g transform="translate(182 104)"><path d="M 0 0 L -20 -12 Q -25 0 -20 12 Z M 0 0 L 20 -12 Q 25 0 20 12 Z" '
           f'fill="{ROSE}" {LINE} stroke-width="4"/><circle r="6" fill="{SUNNY}" {LINE} stroke-width="3"/></g>'
           + ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="{WHITE}" opacity="0.8"/>' for x, y in
                     ((80, 156), (104, 166), (156, 166), (182, 156), (130, 162)))
           + sparkle(50, 56, 14, SUNNY, f'{LINE} stroke-width="3"'))
    write('sel_btn_bag.svg', section_card(SUNNY, bag, 'Bag'))

    # 5 shoes decoration: a high-heeled shoe with a bow
    shoe = (f'<g transform="translate(4 -14)">'
            f'<path d="M 186 144 L 204 140 L 208 188 Q 208 194 202 194 L 198 194 Z" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<path d="M 32 182 C 28 160 58 146 86 150 C 108 153 124 162 142 148 C 160 134 172 110 194 104 '
            f'C 206 116 208 132 204 144 C 172 152 142 164 118 190 L 46 192 C 38 192 33 188 32 182 Z" '
            f'fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M 40 186 L 116 186" stroke="{PINK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M 170 118 Q 186 108 198 110" fill="none" stroke="{WHITE}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.7"/>'
            f'<g transform="translate(84 152) rotate(-10)"><path d="M 0 0 L -22 -14 Q -28 0 -22 14 Z M 0 0 L 22 -14 '
            f'Q 28 0 22 14 Z" fill="{PINK}" {LINE} stroke-width="4"/><circle r="7" fill="{SUNNY}" {LINE} '
            f'stroke-width="3"/></g></g>'
            + sparkle(60, 70, 16, SUNNY, f'{LINE} stroke-width="3"')
            + sparkle(110, 50, 10, WHITE, f'{LINE} stroke-width="2"'))
    write('sel_btn_shoes.svg', section_card(ORANGE, shoe, 'Shoes'))

    # 6 make-up: a lipstick and a hand mirror
    lipstick = (f'<rect x="52" y="112" width="48" height="66" rx="8" fill="{SUNNY}" {LINE} stroke-width="5"/>'
                f'<rect x="58" y="96" width="36" height="20" fill="{LAV}" {LINE} stroke-width="5"/>'
                f'<path d="M 62 96 L 62 60 Q 62 52 70 48 L 90 38 L 90 96 Z" fill="{ROSE}" {LINE} stroke-width="5"/>'
                f'<path d="M 70 90 L 70 62" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
                f'<path d="M 64 126 L 64 166" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    mirror = (f'<rect x="158" y="120" width="20" height="62" rx="8" fill="{VIOLET}" {LINE} stroke-width="5"/>'
              f'<circle cx="168" cy="80" r="48" fill="{VIOLET}" {LINE} stroke-width="5"/>'
              f'<circle cx="168" cy="80" r="36" fill="#dff2fd" {LINE} stroke-width="4"/>'
              f'<path d="M 146 84 L 170 58 M 154 96 L 184 64" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>'
              + ''.join(f'<circle cx="{168 + 42 * math.cos(math.radians(a)):.1f}" cy="{80 + 42 * math.sin(math.radians(a)):.1f}" '
                        f'r="3.5" fill="{PINK}"/>' for a in range(0, 360, 30))
              + sparkle(118, 150, 12, SUNNY, f'{LINE} stroke-width="3"'))
    write('sel_btn_makeup.svg', section_card(ROSE, lipstick + mirror, 'Make-up'))


# ------------------------------------------------------------ loading

BAR_FRAME = (474, 120)      # centred at (320, 528): spans x 83..557, y 468..588
BAR_WINDOW = 14             # frame border; the window is x 97..543, y 482..574
BAR = (454, 100)            # bottom-left at (93, 478): reaches under the border all round


def shoe(fill, bow):
    """A little Mary Jane seen from the side, heel at the origin, toe to the right; its strap arches at (53, 10)."""
    return (f'<path d="M 0 46 Q 0 64 22 64 L 100 64 Q 124 64 124 44 Z" fill="{CREAM}" {LINE} stroke-width="5"/>'
            f'<path d="M 4 22 C 2 44 8 56 26 56 L 96 56 C 114 56 122 48 118 36 C 114 26 100 22 86 22 '
            f'C 70 22 62 30 48 30 C 34 30 26 24 22 14 C 14 12 6 14 4 22 Z" fill="{fill}" {LINE} stroke-width="5"/>'
            f'<path d="M 24 18 C 30 28 38 33 48 33 C 62 33 70 26 84 26" fill="none" stroke="{PINK}" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<path d="M 38 30 Q 52 -4 68 28" fill="none" {LINE} stroke-width="13"/>'
            f'<path d="M 38 30 Q 52 -4 68 28" fill="none" stroke="{fill}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="64" cy="24" r="5" fill="{SUNNY}" {LINE} stroke-width="3"/>'
            f'<g transform="translate(98 32)"><path d="M 0 0 L -15 -10 Q -19 0 -15 10 Z M 0 0 L 15 -10 Q 19 0 15 10 Z" '
            f'fill="{bow}" {LINE} stroke-width="3"/><circle r="4.5" fill="{SUNNY}" {LINE} stroke-width="2"/></g>'
            f'<path d="M 88 40 Q 104 38 112 44" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" '
            f'opacity="0.5"/>')


def write_loading():
    fx, fy = 320 - BAR_FRAME[0] / 2, Y(528) - BAR_FRAME[1] / 2
    bg = [f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
          f'<stop offset="0" stop-color="#e6f4fd"/><stop offset="1" stop-color="#fde8f1"/></linearGradient></defs>',
          f'<rect width="{W}" height="{H}" fill="url(#sky)"/>']
    for x, y, rx in ((120, 160, 70), (500, 260, 80), (200, 880, 90), (520, 980, 70)):
        bg.append(f'<g fill="{WHITE}" opacity="0.8"><ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.35}"/>'
                  f'<circle cx="{x - rx * 0.3}" cy="{y - rx * 0.25}" r="{rx * 0.35}"/>'
                  f'<circle cx="{x + rx * 0.2}" cy="{y - rx * 0.3}" r="{rx * 0.42}"/></g>')
    for x, y, r in ((60, 320, 14), (580, 120, 16), (560, 720, 12), (80, 760, 12), (320, 80, 12), (330, 1040, 14)):
        bg.append(sparkle(x, y, r, WHITE))
    for x, y, r in ((420, 120, 16), (70, 690, 14), (560, 380, 12), (400, 860, 14)):
        bg.append(f'<path d="{heart_path(x, y, r)}" fill="{ROSE}" opacity="0.2"/>')
    bg.append(label(320, Y(640), 'Loading...', 64, ROSE, 12))
    # the empty track seen through the frame's window until the bar fills it
    bg.append(f'<rect x="{fx + 8}" y="{fy + 8}" width="{BAR_FRAME[0] - 16}" height="{BAR_FRAME[1] - 16}" rx="44" '
              f'fill="{CREAM}"/>')
    write('load_bg.svg', svg(W, H, '\n'.join(bg)))

    w, h, b = BAR_FRAME[0], BAR_FRAME[1], BAR_WINDOW
    ring = (f'M 3 60 Q 3 3 60 3 L {w - 60} 3 Q {w - 3} 3 {w - 3} 60 Q {w - 3} {h - 3} {w - 60} {h - 3} '
            f'L 60 {h - 3} Q 3 {h - 3} 3 60 Z '
            f'M {b} 60 Q {b} {b} 60 {b} L {w - 60} {b} Q {w - b} {b} {w - b} 60 Q {w - b} {h - b} {w - 60} {h - b} '
            f'L 60 {h - b} Q {b} {h - b} {b} 60 Z')
    frame = (f'<path d="{ring}" fill="{VIOLET}" fill-rule="evenodd" {LINE} stroke-width="5"/>'
             f'<path d="M 60 8 L {w - 60} 8" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>'
             + ''.join(f'<circle cx="{x}" cy="{h - 8}" r="3" fill="{PINK}"/>' for x in range(90, w - 80, 40)))
    write('load_bar_frame.svg', svg(w, h, frame))

    w, h = BAR
    stripes = ''.join(f'<path d="M {x} 0 L {x + 30} 0 L {x - 20} {h} L {x - 50} {h} Z" fill="{PINK}"/>'
                      for x in range(0, w + 60, 60))
    # rounded ends keep the corners inside the frame's rounded outline
    bar = (f'<defs><clipPath id="pill"><rect width="{w}" height="{h}" rx="48"/></clipPath></defs>'
           f'<g clip-path="url(#pill)"><rect width="{w}" height="{h}" fill="{ROSE}"/>{stripes}'
           f'<rect x="0" y="14" width="{w}" height="16" fill="{WHITE}" opacity="0.4"/>'
           f'<rect x="0" y="{h - 22}" width="{w}" height="8" fill="{O}" opacity="0.12"/></g>')
    write('load_bar.svg', svg(w, h, bar))

    # a pair of shoes hanging from the bar by a ribbon; the knot at the centre is the pivot they swing on
    hang = (thick('M 150 112 L 150 150', LAV, 6, 3)
            + thick('M 150 150 Q 110 160 93 204', LAV, 6, 3) + thick('M 150 150 Q 190 160 207 204', LAV, 6, 3)
            + f'<g transform="translate(152 176) scale(1.12) rotate(12)">{shoe(ROSE, PINK)}</g>'
            + f'<g transform="translate(148 176) scale(-1.12 1.12) rotate(12)">{shoe(ROSE, PINK)}</g>'
            + f'<path d="M 150 150 L 132 139 Q 126 150 132 161 Z M 150 150 L 168 139 Q 174 150 168 161 Z" '
              f'fill="{LAV}" {LINE} stroke-width="4"/><circle cx="150" cy="150" r="7" fill="{SUNNY}" {LINE} stroke-width="3"/>')
    write('load_shoes.svg', svg(300, 300, hang))


# ------------------------------------------------------------ daily bonus

DAYS = [(320, 688), (480, 668), (480, 548), (440, 448), (305, 428), (180, 428), (180, 548)]
REWARDS = [100, 150, 200, 250, 300, 400, 450]
RING_CENTRE = (330, 548)


def smooth_loop(points):
    """A closed Catmull-Rom curve through the points, as SVG cubic segments."""
    n = len(points)
    d = f'M {points[0][0]} {points[0][1]}'
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f' C {c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]} {p2[1]}'
    return d + ' Z'


def write_bonus():
    cx, cy = RING_CENTRE[0], Y(RING_CENTRE[1])
    rays = ''
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 11)
        rays += (f'<path d="M {cx} {cy} L {cx + 1200 * math.cos(a0):.0f} {cy + 1200 * math.sin(a0):.0f} '
                 f'L {cx + 1200 * math.cos(a1):.0f} {cy + 1200 * math.sin(a1):.0f} Z"/>')
    bg = [f'<defs><linearGradient id="warm" x1="0" y1="0" x2="0" y2="1">'
          f'<stop offset="0" stop-color="#fff1d6"/><stop offset="1" stop-color="#ffe2ea"/></linearGradient></defs>',
          f'<rect width="{W}" height="{H}" fill="url(#warm)"/>',
          f'<g fill="{WHITE}" opacity="0.35">{rays}</g>']
    for x, y, r in ((60, 260, 14), (590, 300, 12), (70, 880, 12), (580, 860, 16), (320, 1000, 12)):
        bg.append(sparkle(x, y, r, WHITE))
    for x, y, r in ((520, 240, 14), (100, 700, 12), (560, 1000, 14)):
        bg.append(f'<path d="{heart_path(x, y, r)}" fill="{ROSE}" opacity="0.18"/>')
    write('bonus_bg.svg', svg(W, H, '\n'.join(bg)))

    top = 84
    name = (f'<path d="M 60 {top + 30} L 110 {top + 30} L 110 {top + 110} L 60 {top + 110} L 80 {top + 70} Z '
            f'M 580 {top + 30} L 530 {top + 30} L 530 {top + 110} L 580 {top + 110} L 560 {top + 70} Z" '
            f'fill="{VIOLET}" {LINE} stroke-width="5"/>'
            f'<rect x="90" y="{top}" width="460" height="96" rx="24" fill="{ROSE}" {LINE} stroke-width="6"/>'
            f'<rect x="110" y="{top + 10}" width="420" height="16" rx="8" fill="{WHITE}" opacity="0.35"/>'
            + label(320, top + 70, 'Daily Bonus', 58, WHITE, 12)
            + star(62, top - 10, 20, SUNNY, 4) + star(584, top - 6, 16, SUNNY, 4)
            + sparkle(36, top + 140, 12, WHITE, f'{LINE} stroke-width="3"')
            + sparkle(604, top + 140, 12, WHITE, f'{LINE} stroke-width="3"'))
    write('bonus_name.svg', svg(W, H, name))

    pts = [(x, Y(y)) for x, y in DAYS]
    c = [f'<defs><radialGradient id="glow"><stop offset="0" stop-color="{WHITE}" stop-opacity="0.95"/>'
         f'<stop offset="1" stop-color="{WHITE}" stop-opacity="0"/></radialGradient></defs>',
         f'<circle cx="320" cy="{Y(548)}" r="90" fill="url(#glow)"/>',
         f'<path d="{smooth_loop(pts)}" fill="none" stroke="{WHITE}" stroke-width="22" opacity="0.8"/>',
         f'<path d="{smooth_loop(pts)}" fill="none" stroke="{PINK}" stroke-width="8" stroke-linecap="round" '
         f'stroke-dasharray="2 20"/>']
    for i, ((x, y), coins) in enumerate(zip(DAYS, REWARDS)):
        px, py = x, Y(y)
        if i < 6:
            c.append(f'<circle cx="{px}" cy="{py}" r="40" fill="{SUNNY}" {LINE} stroke-width="5"/>'
                     f'<circle cx="{px}" cy="{py}" r="30" fill="none" stroke="{ORANGE}" stroke-width="3" opacity="0.7"/>'
                     f'<path d="M {px - 24} {py - 14} Q {px - 16} {py - 28} {px} {py - 31}" fill="none" stroke="{WHITE}" '
                     f'stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
                     + label(px, py + 9, str(coins), 25, WHITE, 6))
            reach = 40
        else:
            c.append(f'<rect x="{px - 34}" y="{py - 16}" width="68" height="52" rx="6" fill="{ROSE}" {LINE} stroke-width="5"/>'
                     f'<rect x="{px - 40}" y="{py - 34}" width="80" height="22" rx="6" fill="{PINK}" {LINE} stroke-width="5"/>'
                     f'<rect x="{px - 7}" y="{py - 34}" width="14" height="22" fill="{SUNNY}" {LINE} stroke-width="4"/>'
                     f'<path d="M {px} {py - 34} Q {px - 30} {py - 62} {px - 30} {py - 40} Q {px - 26} {py - 32} {px} {py - 34} Z '
                     f'M {px} {py - 34} Q {px + 30} {py - 62} {px + 30} {py - 40} Q {px + 26} {py - 32} {px} {py - 34} Z" '
                     f'fill="{SUNNY}" {LINE} stroke-width="4"/>'
                     + label(px, py + 20, str(coins), 25, WHITE, 6))
            reach = 44
        dx, dy = x - RING_CENTRE[0], y - RING_CENTRE[1]
        if i == 0:
            dx, dy = -1, 0      # the coin counter sits just above day 1
        n = math.hypot(dx, dy)
        reach += 6 + 44 * abs(dx) / n + 17 * abs(dy) / n   # clear of the mark whatever the direction
        tx, ty = x + reach * dx / n, y + reach * dy / n
        c.append(f'<rect x="{tx - 44:.0f}" y="{Y(ty) - 17:.0f}" width="88" height="34" rx="17" fill="{WHITE}" '
                 f'{LINE} stroke-width="4"/>'
                 f'<text x="{tx:.0f}" y="{Y(ty) + 8:.0f}" {FONT} font-size="23" text-anchor="middle" fill="{VIOLET}">'
                 f'Day {i + 1}</text>')
    write('bonus_circle.svg', svg(W, H, '\n'.join(c)))

    # a pale disc under the tick hides the coin's number once the day is collected
    write('bonus_tick.svg', svg(70, 70, f'<circle cx="35" cy="35" r="29" fill="{WHITE}" opacity="0.75"/>'
                                        + thick(tick_path(34, 36, 40), MINT, 14, 5)))


if __name__ == '__main__':
    write_buttons()
    write_home()
    write_exit()
    write_selection()
    write_loading()
    write_bonus()

#!/usr/bin/env python3
"""Writes the SVG sources of the make-up scene and its close-up pop-up, and their manifest.

Run by hand after editing (the build only renders the SVGs):
    python3 art/activities/makeup/gen_makeup.py

The girl is the one of the washing scene (its generator draws her; this one borrows the drawing).
Everything worn on her is drawn once, in her own pixel coordinates (the full-canvas picture
"sw_chr.png" at (320, 548): pixel (x, y) is game point (x, 1096 - y)), and placed twice:
  - in the make-up scene the lips, blush and band pictures lie at (295, 575), that is 25 points left
    of and 27 above the canvas centre, so their drawing is shifted by (+25, +27) pixels to land on her;
  - in the pop-up the close-up shows her 1.35 times bigger, face centre at pixel (320, 420), and the
    face items lie at (320, 548) on the close-up, so they take the same transform as the close-up.

Where things lie on the girl (her pixels, y down): face centre (305, 286), radius 118; eyes (257, 276)
and (353, 276); mouth (305, 350); cheeks (236, 326) and (374, 326); hair top y 104; the coin
counter of the scene covers pixels y < 118 between x 210 and 430, so nothing worn rises above it.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ART, 'activities', 'washing'))
import gen_washing as gw  # noqa: E402  (the girl, her hair and the shared drawing helpers)
from genkit import svg  # noqa: E402  (on the path once gen_washing is imported)

W, H = 640, 1096
O, ROSE, PINK, LAV, VIOLET = gw.O, gw.ROSE, gw.PINK, gw.LAV, gw.VIOLET
MINT, SKY, SUNNY, ORANGE = gw.MINT, gw.SKY, gw.SUNNY, gw.ORANGE
SKIN, BLUSH, HAIR, CREAM, WHITE, BROW = gw.SKIN, gw.BLUSH, gw.HAIR, gw.CREAM, gw.WHITE, gw.BROW
LINE = gw.LINE
FONT = 'font-family="Comic Neue, DejaVu Sans" font-weight="bold"'

# placing the girl's drawing
MAIN = 'translate(25 27)'                       # items at (295, 575) in the make-up scene
K, CX, CY = 1.35, 320, 420                      # the close-up
CLOSE = f'translate({CX} {CY}) scale({K}) translate({-gw.HX} {-gw.HY})'

# the mirror window of the pop-up (pixels): the frame ring lies between OUTER and INNER
OUTER = (28, 130, 612, 716, 52)                 # x0, y0, x1, y1, corner radius
INNER = (54, 156, 586, 690, 30)

MANIFEST = []   # (output, w, h, source, params)


def out(name, w, h, body, source=None, params=''):
    """Writes one picture's SVG (unless it is shared) and remembers its manifest line."""
    source = source or name.rsplit('.', 1)[0] + '.svg'
    if body is not None:
        with open(os.path.join(HERE, source), 'w') as f:
            f.write(svg(w, h, body))
    MANIFEST.append((name, w, h, f'activities/makeup/{source}', params))


def shade(colour, k):
    """The colour mixed with the outline colour by k (0..1): a darker tone of the palette colour."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(O[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x + (y - x) * k):02x}' for x, y in zip(a, b))


def rrect(box, fill, extra=''):
    x0, y0, x1, y1, r = box
    return f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="{fill}" {extra}/>'


def flower(cx, cy, r, petal, centre=SUNNY, sw=4):
    petals = ''.join(f'<circle cx="{cx + r * math.cos(math.radians(a)):.1f}" cy="{cy + r * math.sin(math.radians(a)):.1f}" '
                     f'r="{r * 0.75:.1f}"/>' for a in range(-90, 270, 72))
    return (gw.union([petals], petal, sw=sw / 2)
            + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.6:.1f}" fill="{centre}" {LINE} stroke-width="{sw * 0.8:.1f}"/>')


def cloud(cx, cy, s, fill=WHITE):
    circles = [f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{r * s:.1f}"/>'
               for (dx, dy, r) in ((-1.0, 0.2, 0.75), (0, -0.3, 1.0), (1.0, 0.2, 0.75), (0, 0.45, 0.7))]
    return gw.union(circles, fill, sw=3.5)


# ------------------------------------------------------------------ lips (her pixels)
# A smiling mouth: corners at (272, 342) and (338, 342), lips meet along a smile.
UPPER = ('M 272 342 C 280 332 290 326 298 330 Q 305 334 312 330 C 320 326 330 332 338 342 '
         'Q 305 354 272 342 Z')
LOWER = 'M 272 342 Q 305 354 338 342 C 333 364 320 374 305 374 C 290 374 277 364 272 342 Z'
MEET = 'M 272 342 Q 305 354 338 342'

LIPSTICKS = [('natural pink', PINK), ('rose', ROSE), ('coral', ORANGE), ('violet', VIOLET),
             ('heart kiss', ROSE), ('lavender glitter', LAV)]


def lips(n):
    """Lipstick n (0-based) on her mouth."""
    name, c = LIPSTICKS[n]
    if n == 4:
        heart = gw.heart_path(305, 349, 27)
        return (f'<path d="{heart}" fill="{c}" {LINE} stroke-width="4"/>'
                f'<path d="M 281 343 Q 305 356 329 343" fill="none" {LINE} stroke-width="3.5"/>'
                f'<path d="M 286 338 Q 290 330 297 331" fill="none" stroke="{WHITE}" stroke-width="4" '
                f'stroke-linecap="round" opacity="0.8"/>'
                f'<ellipse cx="314" cy="362" rx="7" ry="3.5" fill="{WHITE}" opacity="0.7"/>')
    upper = '#ff94b4' if c == PINK else shade(c, 0.12)
    s = (f'<path d="{UPPER}" fill="{upper}" {LINE} stroke-width="4"/>'
         f'<path d="{LOWER}" fill="{c}" {LINE} stroke-width="4"/>'
         f'<path d="{MEET}" fill="none" {LINE} stroke-width="3.5"/>'
         f'<ellipse cx="312" cy="362" rx="10" ry="4.5" fill="{WHITE}" opacity="0.75"/>'
         f'<circle cx="290" cy="337" r="2.5" fill="{WHITE}" opacity="0.7"/>')
    if n == 5:
        for (x, y, r) in ((284, 356, 2.6), (296, 366, 2.2), (322, 352, 2.4), (328, 362, 2.0), (300, 338, 2.0),
                          (318, 336, 2.2), (306, 368, 1.8)):
            s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{SUNNY if (x + y) % 3 else WHITE}"/>'
        s += gw.sparkle(334, 325, 9, WHITE, f'{LINE} stroke-width="2.5"')
    return s


# ------------------------------------------------------------------ blush (her pixels)
CHEEKS = ((236, 326), (374, 326))
BLUSHES = ['soft pink', 'rose hearts', 'peach glow', 'sunny stars', 'lavender flowers', 'rainbows']


def rainbow(cx, cy, r):
    s = ''
    for i, c in enumerate((ROSE, SUNNY, MINT, SKY)):
        rr = r - i * 6
        s += (f'<path d="M {cx - rr} {cy} A {rr} {rr} 0 0 1 {cx + rr} {cy}" fill="none" stroke="{c}" '
              f'stroke-width="6.5"/>')
    outline = (f'<path d="M {cx - r - 3.5} {cy} A {r + 3.5} {r + 3.5} 0 0 1 {cx + r + 3.5} {cy} '
               f'L {cx + r - 21.5} {cy} A {r - 21.5} {r - 21.5} 0 0 0 {cx - r + 21.5} {cy} Z" '
               f'fill="none" {LINE} stroke-width="3"/>')
    return s + outline + cloud(cx - r + 6, cy + 3, 7) + cloud(cx + r - 6, cy + 3, 7)


def blush(n):
    """Blush n (0-based) on both cheeks."""
    s = ''
    for (x, y) in CHEEKS:
        if n == 0:
            s += (f'<ellipse cx="{x}" cy="{y}" rx="29" ry="18" fill="{BLUSH}" opacity="0.95"/>'
                  f'<ellipse cx="{x}" cy="{y}" rx="18" ry="10" fill="{ROSE}" opacity="0.35"/>'
                  f'<circle cx="{x - 12}" cy="{y - 6}" r="4" fill="{WHITE}" opacity="0.85"/>')
        elif n == 1:
            s += (f'<path d="{gw.heart_path(x, y + 2, 19)}" fill="{ROSE}" {LINE} stroke-width="3"/>'
                  f'<path d="M {x - 14} {y - 4} Q {x - 13} {y - 11} {x - 6} {y - 12}" fill="none" stroke="{WHITE}" '
                  f'stroke-width="3.5" stroke-linecap="round" opacity="0.85"/>')
        elif n == 2:
            s += (f'<ellipse cx="{x}" cy="{y}" rx="28" ry="17" fill="{ORANGE}" opacity="0.7"/>'
                  + ''.join(f'<path d="M {x + dx + 5} {y - 9} L {x + dx - 5} {y + 9}" stroke="{O}" stroke-width="3.5" '
                            f'stroke-linecap="round" opacity="0.55"/>' for dx in (-13, 0, 13)))
        elif n == 3:
            s += (f'<path d="{gw.star_path(x, y + 1, 21, 10)}" fill="{SUNNY}" {LINE} stroke-width="3"/>'
                  f'<circle cx="{x - 5}" cy="{y - 1}" r="3" fill="{WHITE}" opacity="0.9"/>'
                  + gw.sparkle(x + (24 if x > gw.HX else -24), y + 14, 7, WHITE, f'{LINE} stroke-width="2"'))
        elif n == 4:
            s += flower(x, y, 11, LAV, PINK, sw=3)
            s += f'<circle cx="{x - 3}" cy="{y - 3}" r="2.5" fill="{WHITE}"/>'
        else:
            s += rainbow(x, y + 8, 24)
    return s


# ------------------------------------------------------------------ hair bands (her pixels)
# The band runs over the crown, behind the fringe, and is clipped to the hair so its ends wrap round
# the head; ornaments sit on top, below the coin counter.
BAND_ARC = 'M 140 270 Q 305 6 470 270'
# a mask, not a clip path: the hair's pieces wind both ways, and a clip path would cancel their overlaps
HAIR_CLIP = (f'<mask id="hair" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}"><g fill="{WHITE}">'
             f'<path d="{gw.CAP}"/><path d="{gw.BOB_L}"/><path d="{gw.mirror(gw.BOB_L)}"/></g></mask>')
BANDS = ['pink bow', 'mint daisies', 'starry sky', 'candy heart', 'rainbow', 'violet butterfly']


def arc_point(t):
    """Point and tangent angle of the band's centre line at t (0..1)."""
    p0, p1, p2 = (140, 270), (305, 6), (470, 270)
    x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
    y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
    dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
    dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
    return x, y, math.degrees(math.atan2(dy, dx))


def band_strip(fill, width=24, stripes=None):
    """The band itself, clipped to the hair."""
    s = (f'<path d="{BAND_ARC}" fill="none" {LINE} stroke-width="{width + 10}"/>'
         f'<path d="{BAND_ARC}" fill="none" stroke="{fill}" stroke-width="{width}"/>')
    if stripes:
        for i, c in enumerate(stripes):
            w = width - i * width / len(stripes)
            s += f'<path d="{BAND_ARC}" fill="none" stroke="{c}" stroke-width="{w:.1f}"/>'
    s += (f'<path d="{BAND_ARC}" fill="none" stroke="{WHITE}" stroke-width="4" stroke-dasharray="26 300" '
          f'stroke-dashoffset="-150" stroke-linecap="round" opacity="0.7" transform="translate(0 -5)"/>')
    return f'<g mask="url(#hair)">{s}</g>'


def band(n):
    """Hair band n (0-based): the strip and its ornaments."""
    if n == 0:
        return band_strip(ROSE) + f'<g transform="translate(254 152) rotate(-22) scale(0.8)">{gw.pin_bow(0, 0)}</g>'
    if n == 1:
        s = band_strip(MINT)
        for t in (0.27, 0.5, 0.73):
            x, y, _ = arc_point(t)
            s += flower(x, y + 4, 12, WHITE, SUNNY, sw=3.5)
        return s
    if n == 2:
        s = band_strip(SKY)
        for t, r in ((0.24, 15), (0.5, 19), (0.76, 15)):
            x, y, a = arc_point(t)
            s += f'<path d="{gw.star_path(x, y + 3, r, r * 0.46, rot=-90 + a * 0.5)}" fill="{SUNNY}" {LINE} stroke-width="3.5"/>'
        for t in (0.37, 0.63):
            x, y, _ = arc_point(t)
            s += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.5" fill="{WHITE}"/>'
        return s
    if n == 3:
        s = f'<g mask="url(#hair)"><path d="{BAND_ARC}" fill="none" {LINE} stroke-width="34"/>'
        s += f'<path d="{BAND_ARC}" fill="none" stroke="{WHITE}" stroke-width="24"/>'
        s += f'<path d="{BAND_ARC}" fill="none" stroke="{ROSE}" stroke-width="24" stroke-dasharray="14 14"/></g>'
        return s + (f'<path d="{gw.heart_path(364, 152, 24)}" fill="{ROSE}" {LINE} stroke-width="5" '
                    f'transform="rotate(20 364 152)"/>'
                    f'<path d="M 378 168 Q 380 156 392 154" fill="none" stroke="{WHITE}" stroke-width="5" '
                    f'stroke-linecap="round" opacity="0.85" transform="rotate(20 364 152) translate(-30 -24)"/>')
    if n == 4:
        s = band_strip(ROSE, 28, [ROSE, ORANGE, SUNNY, MINT, SKY])
        return s + cloud(240, 172, 14) + cloud(370, 172, 14)
    s = band_strip(VIOLET)
    for t in (0.3, 0.44, 0.58, 0.72):
        x, y, _ = arc_point(t)
        s += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4.5" fill="{PINK}"/>'
    return s + f'<g transform="translate(358 150) rotate(18) scale(0.8)">{gw.pin_butterfly(0, 0)}</g>'


# ------------------------------------------------------------------ facial fuzz (make-up scene)

def write_fuzz():
    # 300 x 300, a child of the girl at (320, 768): her pixel (x, y) is (x - 170, y - 178) here
    ox, oy = 170, 178
    hairs = []
    spots = [(212, 318), (224, 340), (206, 346), (240, 356), (226, 302), (252, 340),
             (398, 318), (386, 340), (404, 346), (370, 356), (384, 302), (358, 340),
             (284, 326), (296, 322), (308, 321), (320, 322), (332, 326),
             (292, 390), (305, 394), (318, 390), (280, 382), (330, 382),
             (200, 280), (410, 280), (300, 236), (312, 244), (290, 250)]
    for i, (x, y) in enumerate(spots):
        x, y = x - ox, y - oy
        a = (i * 47) % 60 - 30
        hairs.append(f'<path d="M {x - 5} {y + 5} Q {x - 4} {y - 6} {x + 1} {y - 3} Q {x + 6} {y} {x + 4} {y - 8}" '
                     f'transform="rotate({a} {x} {y})"/>')
    haze = ''.join(f'<ellipse cx="{x - ox}" cy="{y - oy}" rx="{rx}" ry="{ry}" fill="{BROW}" opacity="0.18"/>'
                   for (x, y, rx, ry) in ((226, 330, 30, 26), (384, 330, 30, 26), (308, 324, 32, 9), (305, 388, 30, 12)))
    body = (haze + f'<g fill="none" stroke="{BROW}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">'
            + ''.join(hairs) + '</g>')
    out('sfm_hairs.png', 300, 300, body)


# ------------------------------------------------------------------ tools

def write_machine():
    # 150 x 230; it works at its roller, 40 above its centre (pixel (75, 75))
    s = (f'<path d="M 48 104 L 102 104 L 110 196 Q 110 222 75 222 Q 40 222 40 196 Z" fill="{LAV}" {LINE} stroke-width="6"/>'
         f'<path d="M 52 116 L 56 190" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.55"/>'
         f'<circle cx="75" cy="160" r="15" fill="{ROSE}" {LINE} stroke-width="4.5"/>'
         f'<path d="{gw.heart_path(75, 160, 6.5)}" fill="{WHITE}"/>'
         f'<rect x="36" y="92" width="78" height="22" rx="10" fill="{VIOLET}" {LINE} stroke-width="5"/>'
         # the roller with its soft rings
         f'<rect x="12" y="44" width="126" height="56" rx="28" fill="{SKY}" {LINE} stroke-width="6"/>')
    for x in range(34, 124, 16):
        s += f'<path d="M {x} 50 Q {x + 6} 72 {x} 94" fill="none" stroke="{O}" stroke-width="3.5" stroke-linecap="round" opacity="0.6"/>'
    s += (f'<path d="M 30 56 L 118 56" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
          + gw.sparkle(132, 24, 12, SUNNY, f'{LINE} stroke-width="3"') + gw.sparkle(20, 22, 8, WHITE, f'{LINE} stroke-width="2.5"'))
    out('sfm_machine.png', 150, 230, s)


def write_steamer():
    # 180 x 280: the steam leaves the nozzle at (90, 248) of its own points, pixel (90, 32);
    # it works 110 above its centre, just above the nozzle
    s = (gw.thick('M 90 176 L 90 84', MINT, 22, 5)
         + f'<path d="M 58 30 L 122 30 L 102 80 L 78 80 Z" fill="{WHITE}" {LINE} stroke-width="5.5"/>'
         f'<path d="M 68 40 L 112 40" stroke="{SKY}" stroke-width="6" stroke-linecap="round"/>'
         f'<ellipse cx="90" cy="30" rx="34" ry="9" fill="{SKY}" {LINE} stroke-width="5"/>'
         f'<path d="M 22 214 Q 22 160 90 160 Q 158 160 158 214 L 158 236 Q 158 268 126 268 L 54 268 '
         f'Q 22 268 22 236 Z" fill="{MINT}" {LINE} stroke-width="6"/>'
         f'<path d="M 22 220 L 158 220" stroke="{O}" stroke-width="5"/>'
         f'<path d="M 40 186 Q 52 172 72 170" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
         f'<rect x="46" y="230" width="88" height="26" rx="13" fill="{CREAM}" {LINE} stroke-width="4"/>'
         f'<circle cx="66" cy="243" r="6" fill="{ROSE}"/><circle cx="90" cy="243" r="6" fill="{SUNNY}"/>'
         f'<circle cx="114" cy="243" r="6" fill="{SKY}"/>')
    for (x, y, r) in ((62, 8, 8), (118, 10, 6), (90, 4, 5)):
        s += f'<circle cx="{x}" cy="{y + 6}" r="{r}" fill="{WHITE}" stroke="{SKY}" stroke-width="3"/>'
    out('sfm_steamer.png', 180, 280, s)


# ------------------------------------------------------------------ buttons

def cat_button(fill, inner):
    """Category button, 190 x 160, like the hair scene's."""
    return (f'<defs><clipPath id="cat"><rect x="8" y="8" width="174" height="142" rx="38"/></clipPath></defs>'
            f'<rect x="6" y="6" width="178" height="146" rx="40" fill="{fill}"/>'
            f'<g clip-path="url(#cat)">{inner}</g>'
            f'<rect x="6" y="6" width="178" height="146" rx="40" fill="none" {LINE} stroke-width="6"/>'
            + gw.gloss(24, 14, 142, 22, 11))


def lipstick_tube(cx, cy, colour, k=1.0):
    return (f'<g transform="translate({cx} {cy}) scale({k}) rotate(18)">'
            f'<path d="M -15 -14 L -15 -46 Q -15 -58 4 -66 L 15 -62 L 15 -14 Z" fill="{colour}" {LINE} stroke-width="5"/>'
            f'<path d="M -8 -20 L -8 -44" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
            f'<rect x="-21" y="-16" width="42" height="20" rx="5" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<rect x="-23" y="2" width="46" height="58" rx="10" fill="{VIOLET}" {LINE} stroke-width="5"/>'
            f'<path d="{gw.heart_path(0, 30, 9)}" fill="{PINK}"/>'
            f'<path d="M -14 12 L -14 48" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.45"/>'
            f'</g>')


def compact(cx, cy, k=1.0):
    """An open blush compact with a brush."""
    return (f'<g transform="translate({cx} {cy}) scale({k})">'
            f'<ellipse cx="0" cy="-30" rx="46" ry="26" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<ellipse cx="0" cy="-30" rx="34" ry="17" fill="{SKY}" {LINE} stroke-width="4" opacity="0.9"/>'
            f'<path d="M -20 -36 Q -10 -44 4 -42" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="16" rx="52" ry="30" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<ellipse cx="0" cy="12" rx="40" ry="20" fill="{BLUSH}" {LINE} stroke-width="4"/>'
            f'<path d="{gw.heart_path(0, 12, 9)}" fill="{ROSE}"/>'
            f'<g transform="translate(48 -6) rotate(35)">'
            f'<rect x="-6" y="-4" width="12" height="56" rx="6" fill="{VIOLET}" {LINE} stroke-width="4.5"/>'
            f'<path d="M -12 -2 Q -14 -30 0 -36 Q 14 -30 12 -2 Z" fill="{PINK}" {LINE} stroke-width="4.5"/>'
            f'</g></g>')


def item_button(inner, fill=CREAM):
    """Item button, 100 x 100: the row's slots are 100 apart, so neighbours never overlap."""
    return (f'<defs><clipPath id="slot"><rect x="7" y="7" width="86" height="86" rx="22"/></clipPath></defs>'
            f'<rect x="5" y="5" width="90" height="90" rx="24" fill="{fill}"/>'
            f'<g clip-path="url(#slot)">{inner}</g>'
            f'<rect x="5" y="5" width="90" height="90" rx="24" fill="none" {LINE} stroke-width="5.5"/>'
            + gw.gloss(16, 10, 68, 11, 5.5, 0.55))


def zoom(cx, cy, k, px, py, inner):
    """Her drawing scaled by k, her pixel (px, py) put at (cx, cy)."""
    return f'<g transform="translate({cx} {cy}) scale({k}) translate({-px} {-py})">{inner}</g>'


def mini_face(with_blush=True, mouth=True):
    face = gw.girl_face()
    if not with_blush:
        face = '\n'.join(ln for ln in face.split('\n') if f'fill="{BLUSH}"' not in ln)
    s = gw.girl_body() + face + gw.girl_eyes_open()
    if mouth:
        s += gw.girl_lips()
    return s


def write_buttons():
    out('sfm_btn_1.png', 190, 160, cat_button(PINK, zoom(86, 80, 0.95, 305, 350, lips(1))
                                              + lipstick_tube(140, 88, ROSE, 0.95)))
    out('sfm_btn_2.png', 190, 160, cat_button(LAV, compact(88, 84, 1.05)
                                              + f'<path d="{gw.heart_path(160, 40, 10)}" fill="{ROSE}" {LINE} stroke-width="3.5"/>'))
    head = HAIR_CLIP + mini_face() + gw.hair_bob() + band(0)
    out('sfm_btn_3.png', 190, 160, cat_button(MINT, zoom(95, 86, 0.42, 305, 250, head)))

    for n in range(6):
        # lipsticks: the mouth itself, big, on a bit of her cheek
        inner = (f'<circle cx="50" cy="52" r="40" fill="{SKIN}" opacity="0.9"/>'
                 + zoom(50, 53, 0.98, 305, 350, lips(n)))
        out(f'sfm_btn_1_{n + 1}.png', 100, 100, item_button(inner))
        # blushes: her face, cheeks in the middle
        face = mini_face(with_blush=False) + gw.hair_bob() + blush(n)
        out(f'sfmp_btn_blush_1_{n + 1}.png', 100, 100, item_button(zoom(50, 46, 0.42, 305, 318, face), SKY))
        # bands: the top of her head with the band
        head = HAIR_CLIP + mini_face() + gw.hair_bob() + band(n)
        out(f'sfmp_btn_band_1_{n + 1}.png', 100, 100, item_button(zoom(50, 54, 0.34, 305, 210, head), PINK))


# ------------------------------------------------------------------ pictures worn in the make-up scene

def write_worn():
    for n in range(6):
        out(f'sfm_lips_{n + 1}.png', W, H, f'<g transform="{MAIN}">{lips(n)}</g>')
        out(f'sfm_blush_{n + 1}.png', W, H, f'<g transform="{MAIN}">{blush(n)}</g>')
        out(f'sfm_band_{n + 1}.png', W, H, f'<defs>{HAIR_CLIP}</defs><g transform="{MAIN}">{band(n)}</g>')


# ------------------------------------------------------------------ the pop-up close-up

def window_clip():
    x0, y0, x1, y1, r = INNER
    return (f'<clipPath id="window"><rect x="{x0 - 6}" y="{y0 - 6}" width="{x1 - x0 + 12}" height="{y1 - y0 + 12}" '
            f'rx="{r + 6}"/></clipPath>')


def close(inner, clip=True, defs=''):
    g = f'<g transform="{CLOSE}">{inner}</g>'
    if clip:
        g = f'<g clip-path="url(#window)">{g}</g>'
    return f'<defs>{window_clip()}{defs}</defs>{g}'


def write_closeups():
    body = gw.girl_body() + gw.girl_face() + gw.girl_eyes_open()
    out('sfm_chr.png', W, H, close(body + gw.hair_bob()))
    # the later close-ups leave the mouth and cheeks bare: the pop-up lays the lipstick and blush
    # chosen before over them, so she keeps what she was given
    out('sfm_face.png', W, H, close(mini_face(with_blush=False, mouth=False)))
    out('sfmp_hairs.png', W, H, close(gw.hair_bob()))
    out('sfm_face_1.png', W, H, close(mini_face(with_blush=False, mouth=False) + gw.hair_bob()))
    # the side locks, cut from the bob along a strand, over the ends of the band
    edge = 'M 225 132 Q 221 146 214 160 Q 204 200 208 240'
    side = f'M 0 0 L 228 0 L 228 100 Q 226 116 214 160 Q 204 200 208 240 L 240 250 L 240 {H} L 0 {H} Z'
    cuts = (f'<clipPath id="lockl"><path d="{side}"/></clipPath>'
            f'<clipPath id="lockr"><path d="{side}" transform="matrix(-1 0 0 1 {2 * gw.HX} 0)"/></clipPath>')
    locks = (f'<g clip-path="url(#lockl)">{gw.hair_bob()}{gw.strands([edge], alpha=0.5, width=4)}</g>'
             f'<g clip-path="url(#lockr)">{gw.hair_bob()}{gw.strands([gw.mirror(edge)], alpha=0.5, width=4)}</g>')
    out('sfmp_hairs_1.png', W, H, close(locks, defs=cuts))
    for n in range(6):
        out(f'sfmp_lips_{n + 1}.png', W, H, close(lips(n), clip=False))
        out(f'sfmp_blush_{n + 1}.png', W, H, close(blush(n), clip=False))
        out(f'sfmp_band_{n + 1}.png', W, H, close(band(n), clip=False, defs=HAIR_CLIP))


def write_popup_frame():
    # mirror glass behind her
    x0, y0, x1, y1, r = INNER
    glass = (f'<defs><linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">'
             f'<stop offset="0" stop-color="#e9f6ff"/><stop offset="0.55" stop-color="#f3ecff"/>'
             f'<stop offset="1" stop-color="#ffe4ec"/></linearGradient></defs>'
             + rrect((x0 - 8, y0 - 8, x1 + 8, y1 + 8, r + 8), 'url(#glass)')
             + f'<path d="M {x0 + 40} {y1 - 120} L {x0 + 200} {y0 + 30} L {x0 + 250} {y0 + 30} L {x0 + 90} {y1 - 120} Z" '
             f'fill="{WHITE}" opacity="0.55"/>'
             f'<path d="M {x1 - 150} {y1 - 30} L {x1 - 20} {y1 - 200} L {x1 - 20} {y1 - 150} L {x1 - 110} {y1 - 30} Z" '
             f'fill="{WHITE}" opacity="0.5"/>')
    for (x, y, k) in ((100, 210, 14), (540, 250, 11), (110, 620, 10), (530, 600, 13), (470, 190, 8)):
        glass += gw.sparkle(x, y, k, WHITE, 'opacity="0.9"')
    out('sfm_popbg.png', W, H, glass)

    # the vanity mirror frame with its light bulbs, over the edges of the close-up
    ox0, oy0, ox1, oy1, orr = OUTER
    ring = (f'<path fill-rule="evenodd" fill="{ROSE}" {LINE} stroke-width="6" d="'
            f'M {ox0 + orr} {oy0} L {ox1 - orr} {oy0} Q {ox1} {oy0} {ox1} {oy0 + orr} L {ox1} {oy1 - orr} '
            f'Q {ox1} {oy1} {ox1 - orr} {oy1} L {ox0 + orr} {oy1} Q {ox0} {oy1} {ox0} {oy1 - orr} L {ox0} {oy0 + orr} '
            f'Q {ox0} {oy0} {ox0 + orr} {oy0} Z '
            f'M {x0 + r} {y0} L {x1 - r} {y0} Q {x1} {y0} {x1} {y0 + r} L {x1} {y1 - r} Q {x1} {y1} {x1 - r} {y1} '
            f'L {x0 + r} {y1} Q {x0} {y1} {x0} {y1 - r} L {x0} {y0 + r} Q {x0} {y0} {x0 + r} {y0} Z"/>'
            + rrect((x0 - 1, y0 - 1, x1 + 1, y1 + 1, r), 'none', f'stroke="{PINK}" stroke-width="5"')
            + rrect((x0 - 4, y0 - 4, x1 + 4, y1 + 4, r + 3), 'none', f'{LINE} stroke-width="3"'))
    bulbs = [(x, oy0 + 13) for x in range(110, 540, 70)]
    bulbs += [(ox0 + 13, y) for y in range(230, 660, 72)] + [(ox1 - 13, y) for y in range(230, 660, 72)]
    for (x, y) in bulbs:
        ring += (f'<circle cx="{x}" cy="{y}" r="17" fill="{SUNNY}" opacity="0.35"/>'
                 f'<circle cx="{x}" cy="{y}" r="10" fill="{CREAM}" {LINE} stroke-width="3.5"/>'
                 f'<circle cx="{x - 3}" cy="{y - 3}" r="3" fill="{WHITE}"/>')
    # a bow in the middle of the bottom edge
    ring += f'<g transform="translate(320 {oy1 - 14}) scale(0.85)">{gw.pin_bow(0, 0)}</g>'
    out('sfm_bar.png', W, H, ring)

    # the tray under the row of six items, 640 x 150 at (320, 298)
    tray = (f'<rect x="6" y="12" width="628" height="130" rx="40" fill="{CREAM}" {LINE} stroke-width="6"/>'
            f'<rect x="18" y="22" width="604" height="110" rx="32" fill="none" stroke="{PINK}" stroke-width="5" '
            f'stroke-dasharray="12 10"/>'
            f'<path d="M 60 20 L 580 20" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    out('sfm_bar 1.png', W, 150, tray, source='sfm_bar_1.svg')


# ------------------------------------------------------------------ backgrounds

def salon_wall():
    s = [f'<rect width="{W}" height="{H}" fill="#ffeef4"/>']
    for x in range(0, W + 1, 64):
        s.append(f'<rect x="{x}" y="0" width="32" height="{H}" fill="#fff6f9"/>')
    for (x, y) in ((32, 60), (160, 40), (480, 40), (608, 60), (96, 180), (544, 180), (32, 420), (608, 420)):
        s.append(f'<path d="{gw.heart_path(x, y, 9)}" fill="{PINK}" opacity="0.6"/>')
    # scalloped trim along the top
    trim = 'M 0 0 L 640 0 L 640 24 ' + ' '.join(f'Q {x - 20} 52 {x - 40} 24' for x in range(640, 0, -40)) + ' Z'
    s.append(f'<path d="{trim}" fill="{LAV}" opacity="0.7"/>')
    return s


def write_backgrounds():
    s = salon_wall()
    soft = 'opacity="0.75"'
    # left: a shelf with a perfume bottle, nail polish and a lipstick
    s.append(f'<g {soft}>'
             f'<rect x="14" y="372" width="136" height="16" rx="8" fill="{LAV}" {LINE} stroke-width="4"/>'
             f'<path d="M 34 372 L 34 330 Q 34 312 52 312 L 70 312 Q 88 312 88 330 L 88 372 Z" fill="{SKY}" {LINE} stroke-width="4"/>'
             f'<rect x="50" y="292" width="22" height="20" rx="5" fill="{SUNNY}" {LINE} stroke-width="4"/>'
             f'<circle cx="61" cy="284" r="9" fill="{PINK}" {LINE} stroke-width="4"/>'
             f'<path d="{gw.heart_path(61, 344, 9)}" fill="{WHITE}" opacity="0.8"/>'
             f'<rect x="100" y="334" width="22" height="38" rx="6" fill="{ROSE}" {LINE} stroke-width="4"/>'
             f'<rect x="104" y="314" width="14" height="20" rx="4" fill="{O}" opacity="0.8"/>'
             f'<rect x="126" y="344" width="16" height="28" rx="4" fill="{VIOLET}" {LINE} stroke-width="3.5"/>'
             f'<path d="M 128 344 L 128 330 Q 134 322 140 330 L 140 344 Z" fill="{ROSE}" {LINE} stroke-width="3.5"/>'
             f'</g>')
    # right: a round mirror on a ribbon and a vase of flowers
    s.append(f'<g {soft}>'
             f'<path d="M 560 90 L 540 160 M 560 90 L 580 160" stroke="{ROSE}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="{gw.heart_path(560, 96, 10)}" fill="{ROSE}" {LINE} stroke-width="3"/>'
             f'<circle cx="560" cy="210" r="52" fill="{SUNNY}" {LINE} stroke-width="4"/>'
             f'<circle cx="560" cy="210" r="40" fill="#e9f6ff" {LINE} stroke-width="3"/>'
             f'<path d="M 536 200 L 560 176 M 544 216 L 574 186" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>'
             f'<rect x="492" y="452" width="136" height="16" rx="8" fill="{LAV}" {LINE} stroke-width="4"/>'
             f'<path d="M 536 452 Q 524 412 540 396 L 580 396 Q 596 412 584 452 Z" fill="{MINT}" {LINE} stroke-width="4"/>'
             + flower(540, 360, 12, PINK, SUNNY, 3) + flower(584, 350, 11, LAV, SUNNY, 3) + flower(562, 320, 11, WHITE, ORANGE, 3)
             + '</g>')
    out('sfm_bg.jpg', W, H, '\n'.join(s), source='sfm_bg.svg')

    # the pop-up's own backdrop: the wall, dimmed behind the mirror, with a counter top under it
    s = salon_wall()
    s.append(f'<rect width="{W}" height="{H}" fill="{VIOLET}" opacity="0.28"/>')
    s.append(f'<path d="M 0 760 L 640 760 L 640 1096 L 0 1096 Z" fill="#ffd6e2"/>'
             f'<path d="M 0 760 L 640 760" stroke="{ROSE}" stroke-width="16"/>'
             f'<path d="M 0 770 L 640 770" stroke="{O}" stroke-width="3" opacity="0.5"/>')
    for (x, y, k) in ((40, 90, 12), (600, 110, 10), (20, 700, 9), (620, 680, 11), (60, 1020, 10), (580, 1030, 12)):
        s.append(gw.sparkle(x, y, k, WHITE, 'opacity="0.9"'))
    out('sfm_bg_trans.png', W, H, '\n'.join(s))


def write_makeup_manifest():
    gw.write_manifest(os.path.join(ART, 'manifest', 'makeup.txt'),
                   ['# Make-up scene and its close-up pop-up: the salon, the grooming tools, the lipsticks, blushes',
                    '# and hair bands with their buttons, the mirror close-ups. Worn pictures are full-canvas and lie on',
                    '# the girl when placed at (295, 575) in the scene, or at (320, 548) on the close-up.',
                    '# Sources are written by art/activities/makeup/gen_makeup.py.',
                    "# The item tray's name holds a space, so it is quoted."], MANIFEST)

if __name__ == '__main__':
    write_backgrounds()
    write_fuzz()
    write_machine()
    write_steamer()
    write_worn()
    write_buttons()
    write_closeups()
    write_popup_frame()
    write_makeup_manifest()

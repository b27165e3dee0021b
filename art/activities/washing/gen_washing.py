#!/usr/bin/env python3
"""Writes the SVG sources of the washing and hair-styling scenes and their manifest.

Run by hand after editing (the build only renders the SVGs):
    python3 art/activities/washing/gen_washing.py

Pictures are drawn in pixel coordinates (y down). Game points have y up, so a
point (x, y) of the screen is pixel (x, 1096 - y) of a full-canvas picture.

Where things lie on the girl (full canvas, game points, y up):
    head centre (305, 810); face x 187..423, y 692..928
    eyes (257, 820) and (353, 820); brows y 864..874; mouth (305, 751)
    hair x 150..460, y 640..990 (plain bob); hair tips at y ~640
    stray brow hairs (224, 862) and (390, 862): the tweezers' tip is (-46, -66)
    from their centre, so it meets each hair at the point the tweezers fly to.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))  # art/, for genkit
from genkit import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(os.path.dirname(HERE))
W, H = 640, 1096

BROW = '#6b3a22'      # a shade of the hair colour, for brows and stray hairs
MUD = '#8a5a3a'


# Head geometry (pixels, y down)
HX, HY = 305, 286
FACE_RX, FACE_RY = 118, 118
EYES = ((257, 276), (353, 276))

MANIFEST = []   # (output, w, h, source)


def out(name, w, h, body, source=None):
    """Writes one picture's SVG and remembers its manifest line."""
    source = source or name.rsplit('.', 1)[0] + '.svg'
    with open(os.path.join(HERE, source), 'w') as f:
        f.write(svg(w, h, body))
    MANIFEST.append((name, w, h, f'activities/washing/{source}'))


def thick(d, colour, width, outline=5):
    """A stroked line with a dark outline round it."""
    return (f'<path d="{d}" fill="none" {LINE} stroke-width="{width + 2 * outline}"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def union(shapes, fill, sw=5, extra=''):
    """Shapes merged into one outlined blob: all outlines first, then all fills."""
    body = '\n'.join(shapes)
    return (f'<g fill="{O}" {LINE} stroke-width="{2 * sw}" {extra}>{body}</g>\n'
            f'<g fill="{fill}" stroke="none" {extra}>{body}</g>')


def heart_path(cx, cy, s):
    return (f'M {cx} {cy + 0.9 * s} C {cx - 1.4 * s} {cy - 0.1 * s} {cx - 0.9 * s} {cy - 1.1 * s} {cx} {cy - 0.45 * s} '
            f'C {cx + 0.9 * s} {cy - 1.1 * s} {cx + 1.4 * s} {cy - 0.1 * s} {cx} {cy + 0.9 * s} Z')


def sparkle(cx, cy, r, fill=WHITE, extra=''):
    k = r * 0.28
    d = (f'M {cx} {cy - r} Q {cx + k} {cy - k} {cx + r} {cy} Q {cx + k} {cy + k} {cx} {cy + r} '
         f'Q {cx - k} {cy + k} {cx - r} {cy} Q {cx - k} {cy - k} {cx} {cy - r} Z')
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def mirror(d):
    """Mirrors a path of absolute M/L/C/Q/Z commands about the face's centre line."""
    toks = d.replace(',', ' ').split()
    res, i = [], 0
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            res.append(t)
            i += 1
            continue
        x, y = float(toks[i]), toks[i + 1]
        res.append(f'{2 * HX - x:g} {y}')
        i += 2
    return ' '.join(res)


def gloss(x, y, w, h, r, alpha=0.35):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{WHITE}" opacity="{alpha}"/>'


def drop_path(cx, cy, s):
    """A water drop, point up; (cx, cy) is the middle of its round part."""
    return (f'M {cx} {cy - 1.9 * s} C {cx + 0.4 * s} {cy - 1.1 * s} {cx + s} {cy - 0.6 * s} {cx + s} {cy} '
            f'C {cx + s} {cy + 0.6 * s} {cx + 0.55 * s} {cy + s} {cx} {cy + s} '
            f'C {cx - 0.55 * s} {cy + s} {cx - s} {cy + 0.6 * s} {cx - s} {cy} '
            f'C {cx - s} {cy - 0.6 * s} {cx - 0.4 * s} {cy - 1.1 * s} {cx} {cy - 1.9 * s} Z')


def drop(cx, cy, s=12, fill=SKY):
    return (f'<path d="{drop_path(cx, cy, s)}" fill="{fill}" {LINE} stroke-width="3.5"/>'
            f'<ellipse cx="{cx - 0.38 * s}" cy="{cy - 0.2 * s}" rx="{0.22 * s}" ry="{0.38 * s}" fill="{WHITE}" opacity="0.9"/>')


# ------------------------------------------------------------------ the girl

def girl_body():
    s = []
    # ears, mostly under the hair
    for sx in (-1, 1):
        ex = HX + sx * 116
        s.append(f'<ellipse cx="{ex}" cy="{HY + 8}" rx="18" ry="26" fill="{SKIN}" {LINE} stroke-width="5"/>')
    # neck and the pink top with puff sleeves, white collar and a heart
    s.append('<g transform="translate(0 -12)">')
    s.append(f'<path d="M 280 380 L 280 466 L 330 466 L 330 380 Z" fill="{SKIN}" {LINE} stroke-width="5"/>')
    s.append(f'<path d="M 230 458 Q 305 476 380 458 Q 440 470 452 540 L 456 640 L 154 640 L 158 540 '
             f'Q 170 470 230 458 Z" fill="{ROSE}" {LINE} stroke-width="5"/>')
    for sx in (-1, 1):
        cx = HX + sx * 118
        s.append(f'<ellipse cx="{cx}" cy="494" rx="44" ry="38" fill="{ROSE}" {LINE} stroke-width="5"/>')
        s.append(f'<path d="M {cx - 26} 504 Q {cx} 520 {cx + 26} 504" fill="none" {LINE} stroke-width="3" opacity="0.6"/>')
    s.append(f'<path d="M 262 456 Q 252 500 296 488 L 305 470 L 314 488 Q 358 500 348 456 Q 305 470 262 456 Z" '
             f'fill="{WHITE}" {LINE} stroke-width="4"/>')
    s.append(f'<path d="{heart_path(305, 508, 14)}" fill="{SUNNY}" {LINE} stroke-width="4"/>')
    # shadow of the chin on the neck
    s.append('</g>')
    s.append(f'<path d="M 282 400 Q 305 420 328 400 L 328 392 L 282 392 Z" fill="#f2bfa3"/>')
    return '\n'.join(s)


def girl_face(brows=True):
    s = [f'<ellipse cx="{HX}" cy="{HY}" rx="{FACE_RX}" ry="{FACE_RY}" fill="{SKIN}" {LINE} stroke-width="5"/>']
    for sx in (-1, 1):
        s.append(f'<ellipse cx="{HX + sx * 66}" cy="318" rx="22" ry="13" fill="{BLUSH}" opacity="0.85"/>')
    s.append(f'<path d="M 298 306 Q 305 313 312 306" fill="none" {LINE} stroke-width="4"/>')
    if brows:
        s.append(f'<path d="M 238 232 Q 258 214 282 224" fill="none" stroke="{BROW}" stroke-width="7" stroke-linecap="round"/>')
        s.append(f'<path d="{mirror("M 238 232 Q 258 214 282 224")}" fill="none" stroke="{BROW}" stroke-width="7" stroke-linecap="round"/>')
    return '\n'.join(s)


def girl_lips():
    return (f'<path d="M 276 340 Q 305 382 334 340 Q 305 350 276 340 Z" fill="{ROSE}" {LINE} stroke-width="4"/>'
            f'<path d="M 292 362 Q 305 355 318 362 Q 305 372 292 362 Z" fill="{BLUSH}"/>')


def girl_eyes_open():
    s = []
    for (x, y) in EYES:
        sx = -1 if x < HX else 1
        s.append(f'<ellipse cx="{x}" cy="{y}" rx="23" ry="29" fill="{WHITE}" {LINE} stroke-width="4"/>')
        s.append(f'<ellipse cx="{x}" cy="{y + 4}" rx="17" ry="22" fill="{VIOLET}"/>')
        s.append(f'<ellipse cx="{x}" cy="{y + 5}" rx="10" ry="13" fill="{O}"/>')
        s.append(f'<circle cx="{x - 6}" cy="{y - 6}" r="7" fill="{WHITE}"/>')
        s.append(f'<circle cx="{x + 7}" cy="{y + 12}" r="3.5" fill="{WHITE}"/>')
        s.append(f'<path d="M {x - 23} {y - 5} Q {x} {y - 40} {x + 23} {y - 5}" fill="none" {LINE} stroke-width="6"/>')
        ox = x + 21 * sx
        s.append(f'<path d="M {ox} {y - 14} L {ox + 11 * sx} {y - 23} M {ox + 2 * sx} {y - 5} '
                 f'L {ox + 14 * sx} {y - 10}" fill="none" {LINE} stroke-width="4"/>')
    return '\n'.join(s)


def girl_eyes_closed():
    s = []
    for (x, y) in EYES:
        sx = -1 if x < HX else 1
        s.append(f'<path d="M {x - 23} {y + 2} Q {x} {y + 25} {x + 23} {y + 2}" fill="none" {LINE} stroke-width="6"/>')
        ox = x + 21 * sx
        s.append(f'<path d="M {ox} {y + 7} L {ox + 11 * sx} {y + 3} M {ox - 7 * sx} {y + 16} '
                 f'L {ox + 2 * sx} {y + 23}" fill="none" {LINE} stroke-width="4"/>')
    return '\n'.join(s)


# ------------------------------------------------------------------ hair
# Every style is a list of shapes merged into one outlined blob, plus details on top.
# Hair never covers the face inside x 205..405 below the fringe (y > 200), so the brows,
# the stray hairs and the eyes stay in sight.

CAP = ('M 190 240 C 164 140 226 104 305 104 C 384 104 446 140 420 240 '
       'L 404 240 L 400 222 Q 398 204 388 190 Q 372 176 354 198 Q 334 172 310 198 Q 286 172 262 198 '
       'Q 240 176 222 190 Q 212 204 210 222 L 206 240 Z')
BOB_L = ('M 196 200 C 158 214 148 320 156 400 C 160 440 172 458 194 458 '
         'C 214 458 222 444 212 428 C 204 390 204 300 208 240 Z')


def hair_shine(colour=WHITE, alpha=0.35):
    return (f'<path d="M 222 150 Q 262 120 312 118" fill="none" stroke="{colour}" stroke-width="10" '
            f'stroke-linecap="round" opacity="{alpha}"/>')


def strands(ds, colour=O, alpha=0.45, width=3.5):
    return ''.join(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                   f'stroke-linecap="round" opacity="{alpha}"/>' for d in ds)


def hair_bob(fill=HAIR):
    shapes = [f'<path d="{CAP}"/>', f'<path d="{BOB_L}"/>', f'<path d="{mirror(BOB_L)}"/>']
    return (union(shapes, fill) + strands(['M 176 300 Q 172 360 180 420', mirror('M 176 300 Q 172 360 180 420'),
                                           'M 262 130 Q 250 150 246 176', 'M 350 130 Q 362 150 366 176'])
            + hair_shine())


def hair_long(fill=HAIR):
    side = ('M 196 200 C 150 220 138 330 142 496 Q 156 512 168 498 Q 182 514 194 498 Q 206 512 216 494 '
            'C 210 420 204 320 208 240 Z')
    shapes = [f'<path d="{CAP}"/>', f'<path d="{side}"/>', f'<path d="{mirror(side)}"/>']
    return (union(shapes, fill) + strands(['M 170 280 Q 164 380 168 480', mirror('M 170 280 Q 164 380 168 480'),
                                           'M 192 300 Q 190 400 194 480', mirror('M 192 300 Q 190 400 194 480'),
                                           'M 262 130 Q 250 150 246 176', 'M 350 130 Q 362 150 366 176'])
            + hair_shine())


def hair_pigtails(fill=HAIR, tie=ROSE):
    side = 'M 196 200 C 170 214 166 270 172 320 Q 190 330 208 310 C 206 280 206 260 208 240 Z'
    tail = ('M 168 236 C 120 220 90 270 96 330 C 100 380 88 420 110 446 C 118 430 130 420 128 400 '
            'C 150 380 146 330 176 262 Z')
    shapes = [f'<path d="{CAP}"/>', f'<path d="{side}"/>', f'<path d="{mirror(side)}"/>',
              f'<path d="{tail}"/>', f'<path d="{mirror(tail)}"/>']
    ties = ''
    for sx in (-1, 1):
        ties += (f'<ellipse cx="{HX + sx * 134}" cy="250" rx="16" ry="22" fill="{tie}" {LINE} stroke-width="5" '
                 f'transform="rotate({-30 * sx} {HX + sx * 134} 250)"/>')
    return (union(shapes, fill) + strands(['M 120 290 Q 112 350 116 410', mirror('M 120 290 Q 112 350 116 410'),
                                           'M 262 130 Q 250 150 246 176', 'M 350 130 Q 362 150 366 176'])
            + ties + hair_shine())


def hair_curly(fill=SUNNY):
    circles = []
    # a ring of big curls round the head, kept off the face
    ring = [(176, 430, 30), (160, 380, 34), (156, 324, 36), (160, 266, 38), (172, 208, 40), (200, 158, 42),
            (248, 130, 40), (305, 124, 38)]
    for (x, y, r) in ring:
        circles.append(f'<circle cx="{x}" cy="{y}" r="{r}"/>')
        circles.append(f'<circle cx="{2 * HX - x}" cy="{y}" r="{r}"/>')
    # curly fringe
    for (x, y, r) in ((222, 186, 24), (262, 178, 26), (305, 176, 27), (348, 178, 26), (388, 186, 24)):
        circles.append(f'<circle cx="{x}" cy="{y}" r="{r}"/>')
    curls = ''
    for (x, y) in ((160, 380), (156, 270), (200, 160), (305, 118), (410, 160), (454, 270), (450, 380),
                   (262, 176), (348, 176)):
        curls += (f'<path d="M {x - 10} {y + 4} Q {x} {y - 12} {x + 10} {y + 2} Q {x + 2} {y + 10} {x - 2} {y + 2}" '
                  f'fill="none" stroke="{ORANGE}" stroke-width="4" stroke-linecap="round"/>')
    return union(circles, fill) + curls + hair_shine(alpha=0.5)


def hair_buns(fill=VIOLET, band=PINK):
    # two buns high on the sides, clear of the coin counter above the head
    side = 'M 196 200 C 172 214 170 300 182 360 Q 196 372 208 350 C 204 300 204 270 208 240 Z'
    shapes = ['<circle cx="196" cy="118" r="46"/>', '<circle cx="414" cy="118" r="46"/>', f'<path d="{CAP}"/>',
              f'<path d="{side}"/>', f'<path d="{mirror(side)}"/>']
    extra = ''
    for (x, a) in ((196, 40), (414, -40)):
        extra += (f'<ellipse cx="{x + (22 if x < HX else -22)}" cy="152" rx="30" ry="11" fill="{band}" {LINE} stroke-width="4" '
                  f'transform="rotate({a} {x + (22 if x < HX else -22)} 152)"/>')
        extra += (f'<path d="M {x - 24} {110} Q {x - 10} {84} {x + 14} {86}" fill="none" stroke="{WHITE}" stroke-width="8" '
                  f'stroke-linecap="round" opacity="0.4"/>')
        extra += strands([f'M {x - 20} 126 Q {x} 140 {x + 22} 120'], alpha=0.5)
    extra += strands(['M 262 150 Q 250 168 246 186', 'M 350 150 Q 362 168 366 186'], alpha=0.5)
    return union(shapes, fill) + extra + hair_shine(alpha=0.4)


SWEEP = ('M 188 240 C 160 140 226 104 305 104 C 384 104 446 140 422 240 L 404 240 L 400 222 '
         'Q 398 190 380 174 C 340 166 290 172 250 194 Q 222 208 210 222 L 206 240 Z')


def hair_wavy(fill=ROSE):
    side = ('M 196 200 C 150 230 170 290 146 340 C 126 390 170 420 150 470 Q 170 500 200 478 '
            'C 186 440 220 410 208 370 C 200 330 206 290 208 240 Z')
    shapes = [f'<path d="{SWEEP}"/>', f'<path d="{side}"/>', f'<path d="{mirror(side)}"/>']
    return (union(shapes, fill) + strands(['M 176 250 C 160 300 176 340 160 380', mirror('M 176 250 C 160 300 176 340 160 380'),
                                           'M 220 200 C 260 170 320 150 390 160', 'M 260 186 C 300 166 340 160 380 170'], colour=O, alpha=0.5)
            + hair_shine(alpha=0.45))


def hair_mermaid():
    grad = ('<defs><linearGradient id="mer" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0.15" stop-color="{MINT}"/><stop offset="0.6" stop-color="{SKY}"/>'
            f'<stop offset="1" stop-color="{LAV}"/></linearGradient></defs>')
    side = ('M 196 200 C 140 230 150 300 130 350 C 110 400 150 430 128 470 C 118 492 150 512 176 500 '
            'C 200 510 222 496 210 470 C 196 440 222 410 210 370 C 202 330 206 290 208 240 Z')
    shapes = [f'<path d="{CAP}"/>', f'<path d="{side}"/>', f'<path d="{mirror(side)}"/>']
    stars = ''.join(f'<path d="{star_path(x, y, 11, 5)}" fill="{WHITE}" {LINE} stroke-width="2.5"/>'
                    for (x, y) in ((170, 300), (150, 440), (440, 300), (460, 430), (350, 140)))
    return (grad + union(shapes, 'url(#mer)')
            + strands(['M 170 260 C 150 320 170 360 150 410', mirror('M 170 260 C 150 320 170 360 150 410'),
                       'M 262 130 Q 250 150 246 176'], alpha=0.35)
            + stars + hair_shine(alpha=0.5))


HAIR_STYLES = [hair_long, hair_pigtails, hair_curly, hair_buns, hair_wavy, hair_mermaid]


# ------------------------------------------------------------------ pins (upper left of the head)
PIN_AT = (226, 168)


def pin_bow(cx, cy):
    return (f'<path d="M {cx} {cy} L {cx - 40} {cy - 24} Q {cx - 50} {cy} {cx - 40} {cy + 24} Z '
            f'M {cx} {cy} L {cx + 40} {cy - 24} Q {cx + 50} {cy} {cx + 40} {cy + 24} Z" fill="{PINK}" {LINE} stroke-width="5"/>'
            f'<path d="M {cx - 8} {cy + 6} L {cx - 18} {cy + 34} M {cx + 8} {cy + 6} L {cx + 18} {cy + 34}" fill="none" '
            f'stroke="{O}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M {cx - 8} {cy + 6} L {cx - 18} {cy + 34} M {cx + 8} {cy + 6} L {cx + 18} {cy + 34}" fill="none" '
            f'stroke="{ROSE}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="12" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M {cx - 30} {cy - 10} Q {cx - 36} {cy} {cx - 30} {cy + 10}" fill="none" stroke="{WHITE}" '
            f'stroke-width="4" stroke-linecap="round" opacity="0.7"/>')


def pin_star(cx, cy):
    return (f'<path d="{star_path(cx, cy, 38, 18)}" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<circle cx="{cx - 8}" cy="{cy - 2}" r="3.5" fill="{O}"/><circle cx="{cx + 8}" cy="{cy - 2}" r="3.5" fill="{O}"/>'
            f'<path d="M {cx - 6} {cy + 7} Q {cx} {cy + 12} {cx + 6} {cy + 7}" fill="none" {LINE} stroke-width="3"/>'
            + sparkle(cx + 34, cy - 30, 10))


def pin_flower(cx, cy):
    petals = ''.join(f'<circle cx="{cx + 24 * math.cos(math.radians(a)):.1f}" cy="{cy + 24 * math.sin(math.radians(a)):.1f}" r="18"/>'
                     for a in range(-90, 270, 72))
    return (union([petals], ORANGE)
            + f'<circle cx="{cx}" cy="{cy}" r="14" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            + f'<circle cx="{cx - 4}" cy="{cy - 4}" r="4" fill="{WHITE}" opacity="0.8"/>')


def pin_heart(cx, cy):
    return (f'<path d="{heart_path(cx, cy, 34)}" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M {cx - 24} {cy - 10} Q {cx - 22} {cy - 22} {cx - 10} {cy - 22}" fill="none" stroke="{WHITE}" '
            f'stroke-width="5" stroke-linecap="round" opacity="0.8"/>')


def pin_butterfly(cx, cy):
    wings = (f'<path d="M {cx} {cy} C {cx - 20} {cy - 46} {cx - 58} {cy - 34} {cx - 46} {cy - 4} '
             f'C {cx - 58} {cy + 24} {cx - 24} {cy + 40} {cx} {cy + 6} Z"/>'
             f'<path d="M {cx} {cy} C {cx + 20} {cy - 46} {cx + 58} {cy - 34} {cx + 46} {cy - 4} '
             f'C {cx + 58} {cy + 24} {cx + 24} {cy + 40} {cx} {cy + 6} Z"/>')
    return (f'<g fill="{LAV}" {LINE} stroke-width="5">{wings}</g>'
            f'<circle cx="{cx - 28}" cy="{cy - 14}" r="8" fill="{SKY}"/><circle cx="{cx + 28}" cy="{cy - 14}" r="8" fill="{SKY}"/>'
            f'<circle cx="{cx - 22}" cy="{cy + 14}" r="6" fill="{PINK}"/><circle cx="{cx + 22}" cy="{cy + 14}" r="6" fill="{PINK}"/>'
            f'<ellipse cx="{cx}" cy="{cy + 2}" rx="7" ry="20" fill="{VIOLET}" {LINE} stroke-width="4"/>'
            f'<path d="M {cx - 3} {cy - 16} Q {cx - 10} {cy - 32} {cx - 16} {cy - 34} M {cx + 3} {cy - 16} '
            f'Q {cx + 10} {cy - 32} {cx + 16} {cy - 34}" fill="none" {LINE} stroke-width="3"/>')


def pin_tiara(cx, cy):
    d = (f'M {cx - 66} {cy + 22} L {cx - 72} {cy - 18} L {cx - 40} {cy + 2} L {cx - 20} {cy - 34} L {cx} {cy - 6} '
         f'L {cx + 20} {cy - 34} L {cx + 40} {cy + 2} L {cx + 72} {cy - 18} L {cx + 66} {cy + 22} '
         f'Q {cx} {cy + 36} {cx - 66} {cy + 22} Z')
    gems = (f'<circle cx="{cx}" cy="{cy + 14}" r="10" fill="{ROSE}" {LINE} stroke-width="4"/>'
            f'<circle cx="{cx - 36}" cy="{cy + 14}" r="7" fill="{SKY}" {LINE} stroke-width="3.5"/>'
            f'<circle cx="{cx + 36}" cy="{cy + 14}" r="7" fill="{MINT}" {LINE} stroke-width="3.5"/>')
    tips = ''.join(f'<circle cx="{x}" cy="{y}" r="7" fill="{PINK}" {LINE} stroke-width="3.5"/>'
                   for (x, y) in ((cx - 72, cy - 20), (cx - 20, cy - 36), (cx + 20, cy - 36), (cx + 72, cy - 20)))
    return (f'<path d="{d}" fill="{SUNNY}" {LINE} stroke-width="5"/>' + gems + tips
            + sparkle(cx + 52, cy - 40, 11))


def pin_at(n, k=1.0):
    """Pin n (0-based) where it sits on the girl's head; the tiara rides on top."""
    if n == 5:
        return f'<g transform="translate(305 140) scale(0.85)">{pin_tiara(0, 0)}</g>'
    x, y = PIN_AT
    return [pin_bow, pin_star, pin_flower, pin_heart, pin_butterfly][n](x, y)


# ------------------------------------------------------------------ character pictures

def write_girl():
    out('sw_chr.png', W, H, girl_body() + '\n' + girl_face())
    out('sw_eyes_open.png', W, H, girl_eyes_open())
    out('sw_eyes_close.png', W, H, girl_eyes_closed())
    out('sw_lips.png', W, H, girl_lips())
    out('sw_hairs.png', W, H, hair_bob())
    for n, style in enumerate(HAIR_STYLES):
        out(f'sw_hairs_{n + 1}.png', W, H, style())
        out(f'sw_pin_{n + 1}.png', W, H, pin_at(n))


# ------------------------------------------------------------------ table and background

def write_table():
    s = []
    # top, seen from a little above; the scrub pad rests on it at (350, 548)
    s.append(f'<path d="M 8 620 L 52 530 Q 58 520 70 520 L 570 520 Q 582 520 588 530 L 632 620 Z" '
             f'fill="{CREAM}" {LINE} stroke-width="6"/>')
    s.append(f'<path d="M 80 534 L 560 534" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.9"/>')
    # front: soft pink with a rose trim, a drawer row and the tool shelf
    s.append(f'<rect x="4" y="612" width="632" height="520" rx="26" fill="#ffd6e2" {LINE} stroke-width="6"/>')
    s.append(f'<rect x="4" y="612" width="632" height="30" rx="14" fill="{ROSE}" {LINE} stroke-width="6"/>')
    for i in range(8):
        s.append(f'<circle cx="{40 + i * 80}" cy="627" r="6" fill="{WHITE}" opacity="0.8"/>')
    for x in (36, 236, 436):
        s.append(f'<rect x="{x}" y="668" width="168" height="86" rx="22" fill="#ffe6ee" {LINE} stroke-width="5"/>')
        s.append(f'<path d="{heart_path(x + 84, 711, 12)}" fill="{ROSE}" {LINE} stroke-width="4"/>')
    # shelf where the tools wait
    s.append(f'<rect x="22" y="786" width="596" height="236" rx="36" fill="#fff0f5" {LINE} stroke-width="5"/>')
    s.append(f'<path d="M 52 1000 L 588 1000" stroke="#ffc2d4" stroke-width="14" stroke-linecap="round"/>')
    out('sw_table.png', W, H, '\n'.join(s))


def write_background():
    s = [f'<rect width="{W}" height="{H}" fill="#f3ecff"/>']
    # big soft tiles
    for y in range(0, H, 80):
        s.append(f'<path d="M 0 {y} L {W} {y}" stroke="{WHITE}" stroke-width="6"/>')
    for x in range(0, W + 1, 80):
        s.append(f'<path d="M {x} 0 L {x} {H}" stroke="{WHITE}" stroke-width="6"/>')
    for (x, y) in ((40, 40), (200, 200), (520, 120), (360, 360), (600, 440), (120, 520), (40, 360)):
        s.append(f'<rect x="{x + 4}" y="{y + 4}" width="72" height="72" rx="10" fill="#e9dcff"/>')
    # wavy border under the tiles
    s.append(f'<path d="M 0 430 Q 40 410 80 430 T 160 430 T 240 430 T 320 430 T 400 430 T 480 430 T 560 430 T 640 430 '
             f'L 640 1096 L 0 1096 Z" fill="#ffe4ec"/>')
    # left: shelf with a rubber duck and a bottle; right: a towel on a ring
    soft = 'opacity="0.75"'
    s.append(f'<g {soft}>'
             f'<rect x="20" y="330" width="130" height="16" rx="8" fill="{LAV}" {LINE} stroke-width="4"/>'
             f'<ellipse cx="62" cy="310" rx="30" ry="20" fill="{SUNNY}" {LINE} stroke-width="4"/>'
             f'<circle cx="82" cy="284" r="16" fill="{SUNNY}" {LINE} stroke-width="4"/>'
             f'<path d="M 96 284 L 108 288 L 96 292 Z" fill="{ORANGE}" {LINE} stroke-width="3"/>'
             f'<circle cx="86" cy="280" r="3" fill="{O}"/>'
             f'<rect x="112" y="276" width="26" height="54" rx="8" fill="{MINT}" {LINE} stroke-width="4"/>'
             f'<rect x="118" y="262" width="14" height="16" rx="4" fill="{PINK}" {LINE} stroke-width="4"/>'
             f'</g>')
    s.append(f'<g {soft}>'
             f'<circle cx="560" cy="250" r="26" fill="none" stroke="{O}" stroke-width="12"/>'
             f'<circle cx="560" cy="250" r="26" fill="none" stroke="{SUNNY}" stroke-width="6"/>'
             f'<path d="M 520 272 L 600 272 L 606 420 Q 560 432 514 420 Z" fill="{SKY}" {LINE} stroke-width="4"/>'
             f'<path d="M 516 396 L 604 396" stroke="{WHITE}" stroke-width="8"/>'
             f'</g>')
    # floating bubbles
    for (x, y, r) in ((90, 140, 22), (150, 90, 12), (520, 560, 18), (580, 620, 10), (60, 640, 14),
                      (470, 80, 16), (600, 170, 10)):
        s.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" opacity="0.55" stroke="{LAV}" stroke-width="3"/>')
        s.append(f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.25:.1f}" fill="{WHITE}"/>')
    out('sw_bg.jpg', W, H, '\n'.join(s), source='sw_bg.svg')


# ------------------------------------------------------------------ washing overlays

def write_face_overlays():
    # face dirt: 300 x 300, a child of the girl at (320, 768): pixel (x, y) of the canvas is (x - 170, y - 178)
    ox, oy = 170, 178
    spots = [(250, 206, 22, 14, -10), (372, 318, 26, 18, 15), (240, 330, 24, 16, -20), (318, 300, 12, 10, 0),
             (300, 392, 22, 11, 5), (330, 212, 16, 10, 10), (214, 374, 14, 10, 30), (402, 372, 12, 9, -20)]
    s = []
    for (x, y, rx, ry, a) in spots:
        x, y = x - ox, y - oy
        s.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" transform="rotate({a} {x} {y})" fill="{MUD}" opacity="0.8"/>')
        s.append(f'<circle cx="{x + rx * 0.9:.1f}" cy="{y - ry * 0.8:.1f}" r="{ry * 0.35:.1f}" fill="{MUD}" opacity="0.8"/>')
        s.append(f'<circle cx="{x - rx * 0.3:.1f}" cy="{y + ry * 0.1:.1f}" r="{ry * 0.3:.1f}" fill="{BROW}" opacity="0.6"/>')
    out('sw_face_dirt.png', 300, 300, '\n'.join(s))

    # face foam: 260 x 260 at (305, 808); its box is the face area the soap and shower work on
    ox, oy = 175, 158
    # clumps on the forehead, cheeks, nose and chin; the eyes and the smile stay free
    blobs = [(305, 196, 28), (270, 202, 22), (340, 202, 22), (246, 210, 14), (364, 210, 14),
             (222, 316, 26), (244, 338, 19), (214, 292, 17), (388, 316, 26), (366, 338, 19), (396, 292, 17),
             (310, 300, 10), (290, 392, 18), (320, 394, 19), (305, 382, 12)]
    circles = [f'<circle cx="{x - ox}" cy="{y - oy}" r="{r}"/>' for (x, y, r) in blobs]
    rings = ''.join(f'<circle cx="{x - ox}" cy="{y - oy}" r="{r}" fill="none" stroke="{LAV}" stroke-width="3"/>'
                    f'<circle cx="{x - ox - r * 0.4:.1f}" cy="{y - oy - r * 0.4:.1f}" r="{r * 0.3:.1f}" fill="{SKY}" opacity="0.5"/>'
                    for (x, y, r) in ((292, 190, 10), (226, 312, 9), (384, 322, 10), (316, 396, 7), (346, 200, 7)))
    out('sw_froth.png', 260, 260, union(circles, WHITE, sw=3) + rings)

    # water drops: five pictures of 260 x 260 at (320, 818); together their boxes are the face
    ox, oy = 190, 148
    spots = [[(250, 206), (330, 384)], [(360, 204), (232, 356)], [(228, 310), (386, 318)],
             [(294, 236), (352, 362)], [(268, 380), (320, 206)]]
    for n, pair in enumerate(spots):
        body = ''.join(drop(x - ox, y - oy, 12) for (x, y) in pair)
        out(f'sw_water_drops_{n + 1}.png', 260, 260, body)


def write_hair_overlays():
    # one clump of foam, shown at sixteen points on the hair
    blobs = [(65, 62, 34), (34, 68, 23), (96, 68, 23), (50, 36, 21), (84, 38, 19), (65, 88, 18)]
    body = union([f'<circle cx="{x}" cy="{y}" r="{r}"/>' for (x, y, r) in blobs], WHITE, sw=3)
    body += (f'<circle cx="54" cy="56" r="9" fill="none" stroke="{LAV}" stroke-width="3"/>'
             f'<circle cx="90" cy="66" r="7" fill="none" stroke="{LAV}" stroke-width="3"/>'
             f'<circle cx="47" cy="49" r="3.5" fill="{SKY}" opacity="0.7"/>')
    out('sw_bubbles.png', 130, 115, body)

    # hair drips: ten pictures of 350 x 380 at (320, 752); drip 10's box is where the towel works
    ox, oy = 145, 154
    spots = [(172, 462), (204, 466), (408, 466), (438, 462), (160, 380), (452, 370), (176, 300), (440, 292),
             (190, 420), (424, 420)]
    for n, (x, y) in enumerate(spots):
        out(f'sw_dops_{n + 1}.png', 350, 380, drop(x - ox, y - oy, 11))

    # mud in the hair
    def mud(cx, cy):
        return (f'<path d="M {cx - 30} {cy} C {cx - 34} {cy - 24} {cx - 6} {cy - 30} {cx + 6} {cy - 20} '
                f'C {cx + 26} {cy - 28} {cx + 38} {cy - 6} {cx + 28} {cy + 8} C {cx + 30} {cy + 26} {cx} {cy + 28} '
                f'{cx - 10} {cy + 20} C {cx - 28} {cy + 26} {cx - 40} {cy + 12} {cx - 30} {cy} Z" '
                f'fill="{MUD}" {LINE} stroke-width="4"/>'
                f'<circle cx="{cx - 12}" cy="{cy - 6}" r="6" fill="{BROW}"/><circle cx="{cx + 12}" cy="{cy + 8}" r="4" fill="{BROW}"/>'
                f'<circle cx="{cx + 40}" cy="{cy - 20}" r="5" fill="{MUD}" {LINE} stroke-width="3"/>'
                f'<path d="M {cx + 4} {cy - 22} C {cx + 10} {cy - 46} {cx + 30} {cy - 48} {cx + 38} {cy - 40} '
                f'C {cx + 32} {cy - 26} {cx + 18} {cy - 20} {cx + 4} {cy - 22} Z" fill="{MINT}" {LINE} stroke-width="4"/>'
                f'<path d="M {cx + 8} {cy - 24} L {cx + 30} {cy - 40}" stroke="{O}" stroke-width="2.5" stroke-linecap="round"/>')
    out('sw_dirt_1.png', 120, 100, mud(52, 55))   # at (220, 888): upper left of the hair
    out('sw_dirt_2.png', 120, 100, mud(36, 55))   # at (440, 848), scale 0.7: on the right side

    # stray brow hairs: 120 x 90 at (356, 868) and (260, 868); each grows from a brow's outer end
    #   hair 1 (right brow) lies at pixel (390, 234) of the girl, hair 2 (left brow) at (224, 234)
    def stray(d):
        return (f'<path d="{d}" fill="none" stroke="{O}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>'
                f'<path d="{d}" fill="none" stroke="{BROW}" stroke-width="5" stroke-linecap="round"/>')
    # pixel (x, y) of the girl is (x - 296, y - 183) in hair 1's picture and (x - 200, y - 183) in hair 2's
    out('sw_eye_brow_1.png', 120, 90, stray('M 74 47 C 82 32 98 32 100 46 C 102 58 88 60 88 50 C 88 44 94 42 96 46'))
    out('sw_eye_brow_2.png', 120, 90, stray('M 46 47 C 38 32 22 32 20 46 C 18 58 32 60 32 50 C 32 44 26 42 24 46'))


# ------------------------------------------------------------------ tools

def write_tools():
    # soap bar, 200 x 150
    s = (f'<path d="M 24 70 Q 24 52 44 50 L 156 50 Q 176 52 176 70 L 176 112 Q 176 132 156 132 L 44 132 '
         f'Q 24 132 24 112 Z" fill="{ROSE}" {LINE} stroke-width="6"/>'
         f'<path d="M 24 72 Q 24 52 44 50 L 156 50 Q 176 52 176 72 Q 176 92 156 92 L 44 92 Q 24 92 24 72 Z" '
         f'fill="{PINK}" {LINE} stroke-width="5"/>'
         f'<path d="{heart_path(100, 72, 12)}" fill="{ROSE}" opacity="0.8"/>'
         f'<path d="M 44 62 L 80 62" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    s += union([f'<circle cx="{x}" cy="{y}" r="{r}"/>' for (x, y, r) in
                ((56, 44, 16), (78, 36, 13), (40, 32, 10), (150, 46, 12))], WHITE, sw=3)
    s += f'<circle cx="120" cy="22" r="9" fill="{WHITE}" {LINE} stroke-width="3"/><circle cx="117" cy="19" r="3" fill="{SKY}"/>'
    out('sw_soap.png', 200, 150, s)

    # towel, 200 x 170: folded, striped
    s = (f'<path d="M 20 56 Q 20 36 40 36 L 160 36 Q 180 36 180 56 L 180 140 Q 180 152 168 152 L 32 152 '
         f'Q 20 152 20 140 Z" fill="{MINT}" {LINE} stroke-width="6"/>'
         f'<path d="M 20 56 Q 20 36 40 36 L 160 36 Q 180 36 180 56 L 180 84 Q 100 100 20 84 Z" fill="#9be6cd" {LINE} stroke-width="5"/>'
         f'<path d="M 24 112 L 176 112 M 24 130 L 176 130" stroke="{WHITE}" stroke-width="7"/>'
         f'<path d="M 44 52 L 110 52" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    for x in range(32, 172, 14):
        s += f'<path d="M {x} 152 L {x} 164" stroke="{O}" stroke-width="4" stroke-linecap="round"/>'
    out('sw_towel.png', 200, 170, s)

    # shampoo bottle, 140 x 210
    s = (f'<rect x="56" y="20" width="28" height="16" rx="5" fill="{ROSE}" {LINE} stroke-width="5"/>'
         f'<path d="M 84 26 L 112 26 Q 118 26 118 34" fill="none" {LINE} stroke-width="12"/>'
         f'<path d="M 84 26 L 112 26 Q 118 26 118 34" fill="none" stroke="{ROSE}" stroke-width="6" stroke-linecap="round"/>'
         f'<rect x="48" y="34" width="44" height="26" rx="8" fill="{ROSE}" {LINE} stroke-width="5"/>'
         f'<path d="M 40 60 L 100 60 Q 124 66 124 96 L 124 182 Q 124 200 106 200 L 34 200 Q 16 200 16 182 '
         f'L 16 96 Q 16 66 40 60 Z" fill="{LAV}" {LINE} stroke-width="6"/>'
         f'<rect x="28" y="98" width="84" height="76" rx="16" fill="{CREAM}" {LINE} stroke-width="4"/>'
         f'<circle cx="58" cy="130" r="14" fill="{WHITE}" stroke="{SKY}" stroke-width="4"/>'
         f'<circle cx="84" cy="122" r="10" fill="{WHITE}" stroke="{SKY}" stroke-width="4"/>'
         f'<circle cx="80" cy="150" r="8" fill="{WHITE}" stroke="{SKY}" stroke-width="4"/>'
         f'<path d="{heart_path(50, 158, 7)}" fill="{ROSE}"/>'
         f'<path d="M 26 92 L 26 150" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    out('sw_shampoo.png', 140, 210, s)

    # shower, 360 x 520 (shown at half size): the spray comes out at (180, 408) of its own points,
    # pixel (180, 112), from the face of the head, downwards
    s = (thick('M 236 96 C 256 200 274 300 288 396', LAV, 54, 6)
         + ''.join(f'<path d="M {x - 22} {y} L {x + 22} {y - 4}" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
                   for (x, y) in ((268, 262), (273, 292), (278, 322)))
         + f'<ellipse cx="290" cy="412" rx="34" ry="24" fill="{VIOLET}" {LINE} stroke-width="6"/>'
         + f'<path d="M 48 112 C 48 8 312 8 312 112 Z" fill="{SKY}" {LINE} stroke-width="6"/>'
         + f'<path d="M 90 64 Q 130 34 190 32" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round" opacity="0.7"/>'
         + f'<ellipse cx="180" cy="112" rx="134" ry="30" fill="{WHITE}" {LINE} stroke-width="6"/>')
    for i, x in enumerate(range(76, 285, 22)):
        dy = 3 if i % 2 else -5
        s += f'<circle cx="{x}" cy="{112 + dy}" r="5" fill="{SKY}" {LINE} stroke-width="2"/>'
    out('sw_shower.png', 360, 520, s)

    # tweezers, 200 x 200, open and closed; the tip is at pixel (54, 166): 46 left of and 66 below the centre
    def tweezers(gap):
        # drawn along +x from the joint, then turned so the tip lands on pixel (54, 166)
        length = math.hypot(168 - 54, 166 - 40)
        angle = math.degrees(math.atan2(166 - 40, 54 - 168))
        g = ''
        for side in (-1, 1):
            d = f'M 0 {side * 9} L {length - 6:.1f} {side * gap}'
            g += thick(d, ROSE, 17, 5)
            g += (f'<path d="M 16 {side * 9 - 3} L {length * 0.45:.1f} {side * (9 + gap) / 2 - 3:.1f}" stroke="{WHITE}" '
                  f'stroke-width="3.5" stroke-linecap="round" opacity="0.7"/>')
            for k in range(3):
                x = length * 0.55 + k * 11
                y = side * (9 + (gap - 9) * x / length)
                g += f'<path d="M {x:.1f} {y - 5:.1f} L {x:.1f} {y + 5:.1f}" stroke="{O}" stroke-width="3" stroke-linecap="round"/>'
        g += f'<rect x="-20" y="-20" width="34" height="40" rx="14" fill="{VIOLET}" {LINE} stroke-width="5"/>'
        g += f'<circle cx="-6" cy="-6" r="4" fill="{WHITE}" opacity="0.7"/>'
        return f'<g transform="translate(168 40) rotate({angle:.1f})">{g}</g>'
    out('sw_tweezers.png', 200, 200, tweezers(19))
    out('sw_tweezers_1.png', 200, 200, tweezers(4))


# ------------------------------------------------------------------ hair-styling buttons

def mini_head(style_svg, cx, cy, k):
    """The girl's head with a hair style, drawn at scale k round (cx, cy)."""
    face = (f'<ellipse cx="{HX}" cy="{HY}" rx="{FACE_RX}" ry="{FACE_RY}" fill="{SKIN}" {LINE} stroke-width="14"/>'
            f'<circle cx="257" cy="284" r="20" fill="{O}"/><circle cx="353" cy="284" r="20" fill="{O}"/>'
            f'<circle cx="250" cy="276" r="8" fill="{WHITE}"/><circle cx="346" cy="276" r="8" fill="{WHITE}"/>'
            f'<ellipse cx="239" cy="326" rx="24" ry="14" fill="{BLUSH}"/><ellipse cx="371" cy="326" rx="24" ry="14" fill="{BLUSH}"/>'
            f'<path d="M 270 346 Q 305 384 340 346" fill="none" {LINE} stroke-width="12"/>')
    thick_hair = style_svg.replace('stroke-width="10"', 'stroke-width="26"')
    return f'<g transform="translate({cx} {cy}) scale({k}) translate({-HX} {-280})">{face}{thick_hair}</g>'


def item_button(inner, fill=CREAM):
    return (f'<rect x="5" y="5" width="98" height="98" rx="26" fill="{fill}" {LINE} stroke-width="6"/>'
            + gloss(16, 11, 76, 14, 7, 0.6) + inner)


def write_buttons():
    for n, style in enumerate(HAIR_STYLES):
        out(f'sw_btn_1_{n + 1}.png', 108, 108, item_button(mini_head(style(), 54, 58, 0.185)))
    pin_scale = [1.05, 1.1, 1.1, 1.15, 1.0, 0.62]
    for n in range(6):
        if n == 5:
            pin = pin_tiara(0, 0)
        else:
            pin = [pin_bow, pin_star, pin_flower, pin_heart, pin_butterfly][n](0, 0)
        out(f'sw_btn_2_{n + 1}.png', 108, 108,
            item_button(f'<g transform="translate(54 56) scale({pin_scale[n] * 0.92:.2f})">{pin}</g>'))

    # category buttons, 190 x 160: hair styles (a head with a comb) and pins (a bow)
    def cat(fill, inner):
        return (f'<rect x="6" y="6" width="178" height="146" rx="40" fill="{fill}" {LINE} stroke-width="6"/>'
                + gloss(24, 14, 142, 22, 11) + inner)
    comb = (f'<g transform="translate(150 96) rotate(-20)">'
            f'<rect x="-14" y="-44" width="28" height="88" rx="10" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            + ''.join(f'<path d="M -14 {y} L -30 {y}" stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
                      for y in range(-34, 40, 12))
            + '</g>')
    out('sw_btn_1.png', 190, 160, cat(ROSE, mini_head(hair_bob(), 84, 84, 0.27) + comb))
    out('sw_btn_2.png', 190, 160, cat(LAV, f'<g transform="translate(95 80) scale(1.5)">{pin_bow(0, 0)}</g>'))


def write_washing_manifest():
    write_manifest(os.path.join(ART, 'manifest', 'washing.txt'),
                   ['# Washing and hair-styling scenes: the girl at the wash table, her overlays, the tools,',
                    '# and the hair styles and pins with their buttons.',
                    '# Sources are written by art/activities/washing/gen_washing.py.'], MANIFEST)

if __name__ == '__main__':
    write_background()
    write_table()
    write_girl()
    write_face_overlays()
    write_hair_overlays()
    write_tools()
    write_buttons()
    write_washing_manifest()

#!/usr/bin/env python3
"""Writes the SVG sources of the dress and bag scenes (and the shared tailoring tools) and their manifest.

Run by hand after editing (the build only renders the SVGs):
    python3 art/activities/dress/gen_dress.py

Tools, buttons and items are drawn in pixel coordinates (y down). The cloth, its overlays and the
bag's decorations are drawn in game points (y up) inside `game(...)`, which maps them onto a canvas
placed with its centre at a given point, so every piece lines up wherever it is placed.

Where things lie (game points):
    cloth (both scenes)      x 100..585, y 440..950; pins' corners (160|530, 528|898)
    dress (piece 1)          shoulders y 818 (x 190..440), sleeves to x 152/478 down to y 640,
                             waist y ~612, hem y ~466 (x 258..372)
    scraps                   2 bottom-left, 3 top-left, 4 top-right, 5 bottom-right; split at
                             x 372 above, y 622 on both sides, x 330 below
    bag (piece 1)            x 158..508, y 470..888; fold 1 turns the part under y 588 up (front
                             pocket to y 706), fold 2 turns the top corners down (tabs y 808..848)
    seams                    zig-zags along x 110..190 and 450..530, y 588..848
    dirt                     blobs round each spot + (-35, 8), where the spray's mist lands when it stands
                             at spot + (60, -60) (its nozzle is then at spot + (-5, 33))
    tools                    spray nozzle at its own (10, 263); scissors' tips at (50, 178);
                             needle tip 105 left of and 80 below its centre (mirrored: right)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))  # art/, for genkit
from genkit import *  # noqa: E402,F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(os.path.dirname(HERE))
REL = 'activities/dress'

MUD = '#8a5a3a'
STEEL = '#c9c3d6'
ROSE_DARK = '#e0507f'


MANIFEST = []   # (output, w, h, source, params)


def out(name, w, h, body, source=None):
    """Writes one picture's SVG and remembers its manifest line."""
    source = source or name.rsplit('.', 1)[0] + '.svg'
    with open(os.path.join(HERE, source), 'w') as f:
        f.write(svg(w, h, body))
    MANIFEST.append((name, w, h, f'{REL}/{source}'))


def game(w, h, cx, cy, body):
    """Draws `body` (game points, y up) on a w x h canvas whose centre is placed at (cx, cy)."""
    return f'<g transform="matrix(1 0 0 -1 {w / 2 - cx:g} {cy + h / 2:g})">{body}</g>'


def f(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def pts(*p):
    return ' '.join(f'{f(x)} {f(y)}' for (x, y) in p)


def heart_path(cx, cy, s, up=-1):
    """A heart round (cx, cy); up=-1 for pixel pictures (y down), +1 for game points."""
    k = -up
    return (f'M {f(cx)} {f(cy + 0.9 * s * k)} C {f(cx - 1.4 * s)} {f(cy - 0.1 * s * k)} {f(cx - 0.9 * s)} {f(cy - 1.1 * s * k)} {f(cx)} {f(cy - 0.45 * s * k)} '
            f'C {f(cx + 0.9 * s)} {f(cy - 1.1 * s * k)} {f(cx + 1.4 * s)} {f(cy - 0.1 * s * k)} {f(cx)} {f(cy + 0.9 * s * k)} Z')


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    p = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        p.append(f'{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}')
    return 'M ' + ' L '.join(p) + ' Z'


def flower_path(cx, cy, r, petals=5, rot=-90, pr=None):
    """Round petals as one closed path of arcs."""
    pr = pr or r * 0.55
    d = []
    for i in range(petals):
        a = math.radians(rot + i * 360 / petals)
        d.append(f'M {f(cx + r * math.cos(a) + pr)} {f(cy + r * math.sin(a))} '
                 f'a {f(pr)} {f(pr)} 0 1 0 {f(-2 * pr)} 0 a {f(pr)} {f(pr)} 0 1 0 {f(2 * pr)} 0 Z')
    return ' '.join(d)


def sparkle(cx, cy, r, fill=WHITE, extra=''):
    k = r * 0.28
    d = (f'M {f(cx)} {f(cy - r)} Q {f(cx + k)} {f(cy - k)} {f(cx + r)} {f(cy)} Q {f(cx + k)} {f(cy + k)} {f(cx)} {f(cy + r)} '
         f'Q {f(cx - k)} {f(cy + k)} {f(cx - r)} {f(cy)} Q {f(cx - k)} {f(cy - k)} {f(cx)} {f(cy - r)} Z')
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def union(shapes, fill, sw=5, extra=''):
    """Shapes merged into one outlined blob: all outlines first, then all fills."""
    body = ''.join(shapes)
    return (f'<g fill="{O}" {LINE} stroke-width="{2 * sw}" {extra}>{body}</g>'
            f'<g fill="{fill}" stroke="none" {extra}>{body}</g>')


def thick(d, colour, width, outline=4):
    """A stroked line with a dark outline round it."""
    return (f'<path d="{d}" fill="none" {LINE} stroke-width="{width + 2 * outline}"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def gloss(x, y, w, h, r, alpha=0.4):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{WHITE}" opacity="{alpha}"/>'


def dots_pattern(pid, colour, bg, step=34, r=5, alpha=0.7):
    """Polka dots in game space, so that every piece of the same cloth shares them."""
    h = step / 2
    return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{step}" height="{step}">'
            f'<rect width="{step}" height="{step}" fill="{bg}"/>'
            f'<circle cx="{h / 2}" cy="{h / 2}" r="{r}" fill="{colour}" opacity="{alpha}"/>'
            f'<circle cx="{h * 1.5}" cy="{h * 1.5}" r="{r}" fill="{colour}" opacity="{alpha}"/></pattern>')


# ------------------------------------------------------------------ paths in game points

def mirror_path(segs, axis):
    """The reversed mirror image of a list of segments [(cmd, point...)] that starts at segs[0]."""
    start = segs[0][1]
    pos = [start]
    for s in segs[1:]:
        pos.append(s[-1])
    res = []
    for i in range(len(segs) - 1, 0, -1):
        cmd, *p = segs[i]
        m = lambda q: (2 * axis - q[0], q[1])
        end = pos[i - 1]
        if cmd == 'L':
            res.append(('L', m(end)))
        elif cmd == 'Q':
            res.append(('Q', m(p[0]), m(end)))
        elif cmd == 'C':
            res.append(('C', m(p[1]), m(p[0]), m(end)))
    return res


def seg_d(segs, move=True):
    d = []
    for i, (cmd, *p) in enumerate(segs):
        if i == 0 and move:
            d.append(f'M {pts(p[0])}')
        else:
            d.append(f'{cmd} {pts(*p)}')
    return ' '.join(d)


DX = 315   # the dress's centre line

# right half of the dress, from the neck clockwise (game points)
DRESS_R = [('M', (362, 818)), ('L', (430, 818)), ('Q', (446, 818), (452, 804)),
           ('C', (470, 780), (488, 710), (480, 656)), ('Q', (478, 640), (460, 640)), ('Q', (438, 632), (418, 640)),
           ('L', (398, 606)), ('C', (406, 566), (416, 516), (416, 482)), ('Q', (416, 466), (400, 466))]
HEM_X0, HEM_X1, HEM_N = 400, 230, 6


def dress_outline():
    hem = []
    x = HEM_X0
    step = (HEM_X0 - HEM_X1) / HEM_N
    for i in range(HEM_N):
        nx = x - step
        hem.append(('Q', ((x + nx) / 2, 446), (nx, 466)))
        x = nx
    left = mirror_path(DRESS_R, DX)
    neck = [('Q', (DX, 786), (362, 818))]
    return seg_d(DRESS_R) + ' ' + seg_d(hem, False) + ' ' + seg_d(left, False) + ' ' + seg_d(neck, False) + ' Z'


DRESS = dress_outline()
CLOTH = (100, 440, 585, 950)   # x0, y0, x1, y1


def cloth_rect_d(c=CLOTH, r=18):
    x0, y0, x1, y1 = c
    return (f'M {x0 + r} {y0} L {x1 - r} {y0} Q {x1} {y0} {x1} {y0 + r} L {x1} {y1 - r} Q {x1} {y1} {x1 - r} {y1} '
            f'L {x0 + r} {y1} Q {x0} {y1} {x0} {y1 - r} L {x0} {y0 + r} Q {x0} {y0} {x0 + r} {y0} Z')


def pinked(c=CLOTH, step=14, depth=6):
    """The cloth's edge cut with pinking shears: a fine zig-zag all round."""
    x0, y0, x1, y1 = c
    p = []
    def run(ax, ay, bx, by, ox, oy):
        n = max(2, int(math.hypot(bx - ax, by - ay) / step))
        for i in range(n):
            t0, t1 = i / n, (i + 0.5) / n
            p.append((ax + (bx - ax) * t0, ay + (by - ay) * t0))
            p.append((ax + (bx - ax) * t1 + ox, ay + (by - ay) * t1 + oy))
    run(x0, y0, x1, y0, 0, -depth)
    run(x1, y0, x1, y1, depth, 0)
    run(x1, y1, x0, y1, 0, depth)
    run(x0, y1, x0, y0, -depth, 0)
    return 'M ' + ' L '.join(pts(q) for q in p) + ' Z'


# ------------------------------------------------------------------ background and tray

def write_background():
    W, H = 640, 1096
    s = [f'<rect width="{W}" height="{H}" fill="#fbeff6"/>']
    # soft wallpaper stripes and little hearts
    for x in range(0, W, 64):
        s.append(f'<rect x="{x}" y="0" width="32" height="{H}" fill="#f6e4f1"/>')
    for (x, y) in ((48, 60), (176, 110), (304, 50), (432, 112), (560, 58), (48, 1040), (592, 1000)):
        s.append(f'<path d="{heart_path(x, y, 10)}" fill="{PINK}" opacity="0.6"/>')
    # bunting along the top
    s.append(f'<path d="M -10 20 Q 160 70 320 30 Q 480 -10 650 40" fill="none" stroke="{LAV}" stroke-width="4" opacity="0.8"/>')
    cols = [PINK, '#c8f0e2', '#fff0b8', '#d8ccff', '#cde9fb']
    for i, x in enumerate(range(20, 640, 64)):
        y = 30 + 26 * math.sin(math.pi * x / 320) * (1 if x < 320 else -0.4)
        s.append(f'<path d="M {x - 18} {y} L {x + 18} {y} L {x} {y + 34} Z" fill="{cols[i % 5]}" '
                 f'stroke="{LAV}" stroke-width="3" stroke-linejoin="round" opacity="0.95"/>')
    # the cutting mat on the table: a big soft mint board with a grid
    s.append(f'<rect x="24" y="120" width="592" height="650" rx="34" fill="#dff5ec" stroke="#b9e6d5" stroke-width="6"/>')
    for x in range(64, 600, 48):
        s.append(f'<path d="M {x} 132 L {x} 758" stroke="#c9ecdf" stroke-width="2"/>')
    for y in range(160, 760, 48):
        s.append(f'<path d="M 36 {y} L 604 {y}" stroke="#c9ecdf" stroke-width="2"/>')
    for x in range(64, 600, 24):
        s.append(f'<path d="M {x} 124 L {x} {134 if x % 48 == 16 else 130}" stroke="#a9dcc8" stroke-width="2"/>')
    # table edge under the mat
    s.append(f'<rect x="0" y="790" width="{W}" height="{H - 790}" fill="#ffe3d2"/>')
    s.append(f'<path d="M 0 790 L {W} 790" stroke="#f5c9b3" stroke-width="6"/>')
    # thread spools and a tape measure peeking in at the sides
    soft = 'opacity="0.55"'
    def spool(x, y, c):
        return (f'<g {soft}><rect x="{x - 20}" y="{y - 36}" width="40" height="72" rx="6" fill="{c}" {LINE} stroke-width="3"/>'
                f'<rect x="{x - 26}" y="{y - 42}" width="52" height="12" rx="5" fill="#f3d2b0" {LINE} stroke-width="3"/>'
                f'<rect x="{x - 26}" y="{y + 30}" width="52" height="12" rx="5" fill="#f3d2b0" {LINE} stroke-width="3"/></g>')
    s.append(spool(40, 90, SKY) + spool(600, 92, ROSE))
    out('sdd_bg.jpg', W, H, '\n'.join(s))


def write_bar():
    """The tray along the bottom: a shelf for the tools and category buttons (centre y 288) and a row of six
    item slots (centre y 148)."""
    W, H = 640, 1096
    py = lambda y: H - y
    s = []
    top = py(372)
    s.append(f'<path d="M 0 {top + 30} Q 0 {top} 30 {top} L 610 {top} Q 640 {top} 640 {top + 30} L 640 {H + 10} L 0 {H + 10} Z" '
             f'fill="{CREAM}" {LINE} stroke-width="6"/>')
    # scalloped ribbon along the top edge
    sc = ''.join(f'<circle cx="{x}" cy="{top + 4}" r="14"/>' for x in range(20, 640, 40))
    s.append(f'<g fill="{PINK}" stroke="{O}" stroke-width="4">{sc}</g>')
    s.append(f'<rect x="0" y="{top}" width="640" height="12" fill="{PINK}"/>')
    s.append(f'<path d="M 0 {top + 12} L 640 {top + 12}" stroke="{O}" stroke-width="4"/>')
    # tool shelf
    s.append(f'<rect x="22" y="{py(355)}" width="596" height="140" rx="36" fill="#ffe6ee" stroke="#f2c1d2" stroke-width="4"/>')
    s.append(gloss(50, py(348), 540, 12, 6, 0.6))
    # item row: six soft slots
    s.append(f'<rect x="12" y="{py(206)}" width="616" height="116" rx="34" fill="#f1ebff" stroke="#d9ccff" stroke-width="4"/>')
    for x in range(80, 640, 100):
        s.append(f'<rect x="{x - 45}" y="{py(148) - 45}" width="90" height="90" rx="26" fill="{WHITE}" '
                 f'stroke="#d9ccff" stroke-width="4"/>')
    # stitching along the tray
    s.append(f'<path d="M 30 {py(60)} L 610 {py(60)}" stroke="#f2c1d2" stroke-width="4" stroke-dasharray="12 10" stroke-linecap="round"/>')
    out('sdd_bar.png', W, H, '\n'.join(s))


# ------------------------------------------------------------------ the dress cloth and its overlays

CLOTH_W, CLOTH_H = 560, 640          # canvas of the dress pieces, centred at (320, 648)
DIRT_W, DIRT_H = 480, 500            # canvas of the dirt overlays, centred at (320, 648)

# scraps: (piece number, clip rectangle x0, y0, x1, y1) in game points
DRESS_SCRAPS = {2: (0, 300, 330, 622), 3: (0, 622, 372, 1100), 4: (372, 622, 700, 1100), 5: (330, 300, 700, 622)}


def dress_defs():
    return (f'<defs>{dots_pattern("dressdots", WHITE, ROSE)}'
            f'<clipPath id="dressclip"><path d="{DRESS}"/></clipPath>'
            f'<mask id="nodress" maskUnits="userSpaceOnUse" x="-100" y="0" width="900" height="1300">'
            f'<rect x="-100" y="0" width="900" height="1300" fill="white"/><path d="{DRESS}" fill="black"/></mask></defs>')


def dress_piece():
    """The dress itself: dotted rose fabric, a white collar, sleeve cuffs, a sunny sash and a lace hem."""
    g = [f'<path d="{DRESS}" fill="url(#dressdots)"/>']
    inner = []
    # lace at the hem: a white band just inside, with a row of rose dots
    inner.append(f'<path d="M 180 494 L 450 494 L 450 430 L 180 430 Z" fill="{WHITE}"/>')
    inner.append(''.join(f'<circle cx="{cx}" cy="482" r="5" fill="{ROSE}"/>' for cx in range(243, 400, 22)))
    # sash at the waist
    inner.append(f'<rect x="150" y="596" width="330" height="26" fill="{SUNNY}" {LINE} stroke-width="4"/>')
    # sleeve cuffs
    inner.append(f'<path d="M 420 658 L 520 658 L 520 620 L 420 620 Z M 210 658 L 110 658 L 110 620 L 210 620 Z" fill="{WHITE}"/>')
    g.append(f'<g clip-path="url(#dressclip)">{"".join(inner)}</g>')
    g.append(f'<g clip-path="url(#dressclip)"><path d="M 418 658 L 490 658 M 212 658 L 140 658" fill="none" {LINE} stroke-width="4"/>'
             f'<path d="M 418 642 Q 406 720 430 812 M 212 642 Q 224 720 200 812" fill="none" {LINE} stroke-width="4"/></g>')
    # bow on the sash
    g.append(f'<path d="M {DX} 609 L 290 624 Q 282 609 290 594 Z M {DX} 609 L 340 624 Q 348 609 340 594 Z" fill="{SUNNY}" {LINE} stroke-width="4"/>'
             f'<circle cx="{DX}" cy="609" r="8" fill="{ORANGE}" {LINE} stroke-width="4"/>'
             f'<path d="M 308 602 L 298 576 M 322 602 L 332 576" {LINE} stroke-width="9" fill="none"/>'
             f'<path d="M 308 602 L 298 576 M 322 602 L 332 576" stroke="{SUNNY}" stroke-width="4" stroke-linecap="round" fill="none"/>')
    # collar: two round lobes under the neckline
    g.append(f'<path d="M 262 817 Q 266 772 310 790 Q {DX} 797 {DX} 797 Q 300 760 268 770 Q 250 790 262 817 Z" fill="{WHITE}" {LINE} stroke-width="4"/>')
    g.append(f'<path d="M 368 817 Q 364 772 320 790 Q {DX} 797 {DX} 797 Q 330 760 362 770 Q 380 790 368 817 Z" fill="{WHITE}" {LINE} stroke-width="4"/>')
    # hem lace line and shine
    g.append(f'<g clip-path="url(#dressclip)"><path d="M 200 494 L 430 494" stroke="{O}" stroke-width="3" stroke-dasharray="2 7" stroke-linecap="round"/></g>')
    g.append(f'<path d="M 222 790 Q 214 740 224 700" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.55"/>')
    g.append(f'<path d="{DRESS}" fill="none" {LINE} stroke-width="6"/>')
    return ''.join(g)


def scrap(rect, fabric, outline, mask, edge):
    """One scrap of the cloth: the cloth inside `rect`, less the garment, with a chalk line along the garment
    and a thin edge where it meets the next scrap (half of each edge line lies on each side)."""
    x0, y0, x1, y1 = rect
    cid = f'q{x0}_{y0}'
    clip = (f'<clipPath id="{cid}"><rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}"/></clipPath>'
            f'<clipPath id="cloth{cid}"><path d="{pinked()}"/></clipPath>')
    body = (f'<path d="{pinked()}" fill="url(#{fabric})" {LINE} stroke-width="5"/>'
            f'<g clip-path="url(#cloth{cid})"><path d="M {x0} {y0} L {x1} {y0} L {x1} {y1} L {x0} {y1} Z" fill="none" '
            f'stroke="{edge}" stroke-width="5"/></g>'
            f'<path d="{outline}" fill="none" {LINE} stroke-width="10"/>'
            f'<path d="{outline}" fill="none" stroke="{WHITE}" stroke-width="26" stroke-dasharray="2 14" stroke-linecap="round" opacity="0.9"/>')
    return f'<defs>{clip}</defs><g clip-path="url(#{cid})"><g mask="url(#{mask})">{body}</g></g>'


def dirt_blob(cx, cy, k=1.0, seed=0):
    rnd = [(0, 0, 44, 34), (-30, 14, 24, 20), (34, -10, 22, 18), (10, 30, 18, 14), (-18, -26, 16, 12)]
    shapes = [f'<ellipse cx="{f(cx + dx * k)}" cy="{f(cy + dy * k)}" rx="{f(rx * k)}" ry="{f(ry * k)}" '
              f'transform="rotate({(seed * 37 + i * 23) % 60 - 30} {f(cx + dx * k)} {f(cy + dy * k)})"/>'
              for i, (dx, dy, rx, ry) in enumerate(rnd)]
    s = union(shapes, MUD, sw=3)
    for (dx, dy, r) in ((-54, -34, 7), (56, 26, 6), (-46, 38, 5), (62, -30, 4)):
        s += f'<circle cx="{f(cx + dx * k)}" cy="{f(cy + dy * k)}" r="{f(r * k)}" fill="{MUD}" {LINE} stroke-width="3"/>'
    s += (f'<ellipse cx="{f(cx - 8)}" cy="{f(cy + 8)}" rx="{f(18 * k)}" ry="{f(10 * k)}" fill="#a97552"/>'
          f'<ellipse cx="{f(cx + 16)}" cy="{f(cy - 10)}" rx="{f(9 * k)}" ry="{f(6 * k)}" fill="#6e4429"/>')
    return s


DIRT_SPOTS = [(270, 648), (490, 488), (490, 648)]


def write_dress_cloth():
    for n in range(1, 6):
        body = dress_defs() + (dress_piece() if n == 1 else scrap(DRESS_SCRAPS[n], 'dressdots', DRESS, 'nodress', ROSE_DARK))
        out(f'sdd_cloth_piece_{n}.png', CLOTH_W, CLOTH_H, game(CLOTH_W, CLOTH_H, 320, 648, body))
    for d, (x, y) in enumerate(DIRT_SPOTS, 1):
        out(f'sdd_dirt_{d}.png', DIRT_W, DIRT_H, game(DIRT_W, DIRT_H, 320, 648, dirt_blob(x - 35, y + 8, 1.0, d)))


def write_wrinkle():
    """Creases in the middle of a 400 x 280 box; the lines stay within 65 points of the centre across,
    so the same picture sits on the dress at (320, 648) and on the bag cloth at (520, 648). The box is
    what the iron is tested against: it reaches out to where the hint hand shown with the iron points
    (dirt spot 2, right of the dress), so ironing where the hand shows works."""
    W, H = 400, 280
    c = W / 2
    s = []
    for (y, amp, w) in ((60, 10, 110), (100, 12, 120), (140, 10, 124), (180, 12, 118), (220, 9, 104)):
        x0, x1 = c - w / 2, c + w / 2
        d = f'M {x0} {y} Q {x0 + w * 0.25} {y - amp} {c} {y} T {x1} {y}'
        s.append(f'<path d="{d}" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round" opacity="0.35"/>')
        d2 = f'M {x0 + 8} {y + 7} Q {x0 + w * 0.25 + 4} {y - amp + 7} {c} {y + 7} T {x1 - 8} {y + 7}'
        s.append(f'<path d="{d2}" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.75"/>')
    for (x, y) in ((c - 40, 80), (c + 40, 160), (c - 20, 200)):
        s.append(f'<path d="M {x} {y} l 16 -10 M {x + 4} {y + 10} l 14 -8" stroke="{O}" stroke-width="4" stroke-linecap="round" opacity="0.3"/>')
    out('sdd_wrinkle.png', W, H, ''.join(s))


# ------------------------------------------------------------------ tools

def write_iron():
    W, H = 290, 230
    s = []
    # soleplate and body: nose to the left
    body = 'M 18 176 Q 40 92 130 78 L 250 78 Q 272 80 272 104 L 272 176 Z'
    s.append(f'<path d="{body}" fill="{SKY}" {LINE} stroke-width="6"/>')
    s.append(f'<path d="M 10 188 L 280 188 Q 284 174 272 172 L 22 172 Q 8 176 10 188 Z" fill="{STEEL}" {LINE} stroke-width="6"/>')
    s.append(f'<path d="M 60 130 Q 100 104 150 100" fill="none" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" opacity="0.7"/>')
    # handle
    s.append(f'<path d="M 120 80 Q 120 26 170 26 L 246 26 Q 262 26 262 42 L 262 80 L 236 80 L 236 54 L 166 54 Q 150 54 150 80 Z" '
             f'fill="{ROSE}" {LINE} stroke-width="6"/>')
    s.append(f'<path d="M 172 38 L 236 38" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
    # dial and steam holes
    s.append(f'<circle cx="212" cy="128" r="24" fill="{SUNNY}" {LINE} stroke-width="5"/>'
             f'<path d="M 212 128 L 212 110" {LINE} stroke-width="5"/>')
    s.append(''.join(f'<circle cx="{x}" cy="181" r="3" fill="{O}"/>' for x in range(50, 270, 24)))
    # steam puffs
    s.append(union([f'<circle cx="{x}" cy="{y}" r="{r}"/>' for (x, y, r) in ((40, 210, 12), (58, 214, 10), (24, 216, 9))], WHITE, sw=3))
    out('sdd_iron.png', W, H, ''.join(s))


def scissors(open_):
    """100 x 200, tips up; the tips meet at (50, 22) (the effect's point (50, 178), y up), the screw at (50, 104)."""
    s = []
    a = 16 if open_ else 3
    for side in (-1, 1):
        # blade: from the screw up to the tip, turned by a
        blade = (f'<g transform="rotate({side * a} 50 104)">'
                 f'<path d="M {50 - side * 2} 118 Q {50 + side * 16} 70 50 18 Q {50 - side * 6} 20 {50 - side * 11} 60 L {50 - side * 12} 118 Z" '
                 f'fill="{STEEL}" {LINE} stroke-width="5"/>'
                 f'<path d="M {50 + side * 4} 96 Q {50 + side * 8} 66 {50 + side * 2} 36" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
                 f'</g>')
        s.append(blade)
    for side in (-1, 1):
        ang = -side * (8 if open_ else 1)
        s.append(f'<g transform="rotate({ang} 50 104)">'
                 f'<path d="M {50 + side * 4} 110 L {50 + side * 14} 136" {LINE} stroke-width="14" fill="none"/>'
                 f'<path d="M {50 + side * 4} 110 L {50 + side * 14} 136" stroke="{ROSE}" stroke-width="6" stroke-linecap="round" fill="none"/>'
                 f'<ellipse cx="{50 + side * 20}" cy="164" rx="17" ry="24" fill="none" {LINE} stroke-width="16"/>'
                 f'<ellipse cx="{50 + side * 20}" cy="164" rx="17" ry="24" fill="none" stroke="{ROSE}" stroke-width="8"/>'
                 f'<path d="M {50 + side * 10} 146 Q {50 + side * 14} 140 {50 + side * 22} 140" fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
                 f'</g>')
    s.append(f'<circle cx="50" cy="104" r="8" fill="{SUNNY}" {LINE} stroke-width="4"/>')
    return ''.join(s)


def spray(pressed):
    """150 x 340 trigger sprayer; the nozzle's mouth is at (10, 77), i.e. (10, 263) from the bottom left."""
    s = []
    # bottle
    s.append(f'<path d="M 70 132 L 118 132 L 122 160 Q 146 176 146 206 L 146 312 Q 146 334 124 334 L 52 334 '
             f'Q 30 334 30 312 L 30 206 Q 30 176 62 160 Z" fill="{MINT}" {LINE} stroke-width="6"/>')
    s.append(f'<rect x="44" y="224" width="88" height="70" rx="16" fill="{WHITE}" {LINE} stroke-width="4"/>')
    s.append(f'<path d="{heart_path(88, 258, 16)}" fill="{ROSE}" {LINE} stroke-width="3"/>')
    s.append(f'<path d="M 46 196 Q 44 240 46 300" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.6"/>')
    # water level bubbles
    s.append(f'<circle cx="122" cy="310" r="5" fill="{WHITE}" opacity="0.8"/><circle cx="112" cy="296" r="3" fill="{WHITE}" opacity="0.8"/>')
    # neck
    s.append(f'<rect x="66" y="116" width="56" height="24" rx="6" fill="{LAV}" {LINE} stroke-width="5"/>')
    # trigger
    tx = 16 if pressed else 0
    s.append(f'<path d="M {58 + tx} 96 Q {40 + tx} 120 {44 + tx} 158 Q {54 + tx} 160 {58 + tx} 150 Q {60 + tx} 124 {76 + tx} 100 Z" '
             f'fill="{SUNNY}" {LINE} stroke-width="5"/>')
    # head with the nozzle pointing left
    s.append(f'<path d="M 10 66 L 40 62 Q 60 42 96 42 Q 128 42 128 74 L 128 118 L 64 118 L 62 92 L 40 92 L 10 88 Z" '
             f'fill="{ROSE}" {LINE} stroke-width="6"/>')
    s.append(f'<rect x="4" y="64" width="16" height="26" rx="5" fill="{VIOLET}" {LINE} stroke-width="4"/>')
    s.append(f'<path d="M 70 56 Q 92 50 112 58" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    if pressed:
        s.append(sparkle(30, 40, 10, WHITE, f'{LINE} stroke-width="2"'))
    return ''.join(s)


def write_tools():
    write_iron()
    out('sdd_scissor_1.png', 100, 200, scissors(True))
    out('sdd_scissor_2.png', 100, 200, scissors(False))
    out('sdd_spray_1.png', 150, 340, spray(False))
    out('sdd_spray_2.png', 150, 340, spray(True))

    # pin cushion, 140 x 140: a tomato cushion with pins
    s = []
    heads = [(40, 30, SUNNY), (70, 18, SKY), (100, 28, MINT), (118, 52, LAV), (24, 54, WHITE)]
    for (x, y, c) in heads:
        s.append(f'<path d="M {x} {y} L {(x + 70) / 2} {(y + 84) / 2}" stroke="{O}" stroke-width="7" stroke-linecap="round"/>'
                 f'<path d="M {x} {y} L {(x + 70) / 2} {(y + 84) / 2}" stroke="{STEEL}" stroke-width="3" stroke-linecap="round"/>')
    s.append(f'<ellipse cx="70" cy="92" rx="62" ry="40" fill="{ROSE}" {LINE} stroke-width="6"/>')
    for dx in (-34, 0, 34):
        s.append(f'<path d="M {70 + dx * 0.4} 54 Q {70 + dx} 92 {70 + dx * 0.5} 130" fill="none" {LINE} stroke-width="4" opacity="0.6"/>')
    s.append(f'<path d="M 70 56 L 58 44 M 70 56 L 82 44 M 70 56 L 70 40" {LINE} stroke-width="10"/>'
             f'<path d="M 70 56 L 58 44 M 70 56 L 82 44 M 70 56 L 70 40" stroke="{MINT}" stroke-width="5" stroke-linecap="round"/>')
    s.append(f'<path d="M 30 80 Q 40 66 58 64" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.6"/>')
    for (x, y, c) in heads:
        s.append(f'<circle cx="{x}" cy="{y}" r="10" fill="{c}" {LINE} stroke-width="4"/><circle cx="{x - 3}" cy="{y - 3}" r="3" fill="{WHITE}"/>')
    out('sdd_pin_btn.png', 140, 140, ''.join(s))

    # one pin, 120 x 120 (its box is also the pin cushion's touch area): head up right, point down left
    s = (f'<path d="M 84 36 L 26 96" stroke="{O}" stroke-width="11" stroke-linecap="round"/>'
         f'<path d="M 84 36 L 26 96" stroke="{STEEL}" stroke-width="5" stroke-linecap="round"/>'
         f'<path d="M 70 54 L 44 80" stroke="{WHITE}" stroke-width="2" stroke-linecap="round"/>'
         f'<circle cx="86" cy="34" r="18" fill="{SUNNY}" {LINE} stroke-width="5"/>'
         f'<circle cx="80" cy="28" r="6" fill="{WHITE}"/>')
    out('sdd_pin.png', 120, 120, s)

    # pin mark, 130 x 130: a dashed ring with a faint pin inside
    s = (f'<circle cx="65" cy="65" r="50" fill="{WHITE}" opacity="0.55"/>'
         f'<circle cx="65" cy="65" r="50" fill="none" stroke="{O}" stroke-width="10" stroke-dasharray="14 10" stroke-linecap="round"/>'
         f'<circle cx="65" cy="65" r="50" fill="none" stroke="{SUNNY}" stroke-width="5" stroke-dasharray="14 10" stroke-linecap="round"/>'
         f'<path d="M 82 46 L 44 86" stroke="{O}" stroke-width="7" stroke-linecap="round" opacity="0.3"/>'
         f'<circle cx="84" cy="44" r="12" fill="{O}" opacity="0.3"/>')
    out('sdd_pin_shade.png', 130, 130, s)

    # hint hand, 150 x 170: the shared hand turned to point down. Its fingertip is at pixel (50, 164), 25 left of
    # and 79 below the centre, so a hand placed 100 points above a spot touches (spot x - 25, spot y + 21).
    hand = open(os.path.join(ART, 'activities', 'shared', 'p3_hand.svg')).read()
    inner = hand.split('>', 1)[1].rsplit('</svg>', 1)[0]
    out('sdd_hand.png', 150, 170, f'<g transform="matrix(1 0 0 -1 0 170)">{inner}</g>')


# ------------------------------------------------------------------ dress decorations (item buttons and layers)

def pocket(n):
    """Pocket n on a 100 x 100 canvas: the item button and, placed at (340, 668), the pocket on the dress."""
    st = f'fill="none" stroke="{O}" stroke-width="2.5" stroke-dasharray="5 5" stroke-linecap="round"'
    if n == 1:    # classic patch pocket with a flap and a button
        return (f'<path d="M 16 22 L 84 22 L 84 70 Q 84 86 68 86 L 32 86 Q 16 86 16 70 Z" fill="{SUNNY}" {LINE} stroke-width="5"/>'
                f'<path d="M 24 32 L 76 32 L 76 68 Q 76 78 66 78 L 34 78 Q 24 78 24 68 Z" {st}/>'
                f'<path d="M 12 16 L 88 16 L 88 30 Q 50 52 12 30 Z" fill="{ORANGE}" {LINE} stroke-width="5"/>'
                f'<circle cx="50" cy="38" r="7" fill="{WHITE}" {LINE} stroke-width="4"/>')
    if n == 2:    # heart
        return (f'<path d="{heart_path(50, 54, 36)}" fill="{WHITE}" {LINE} stroke-width="5"/>'
                f'<path d="{heart_path(50, 55, 28)}" {st}/>'
                f'<path d="M 26 38 Q 32 28 42 30" fill="none" stroke="{PINK}" stroke-width="5" stroke-linecap="round"/>')
    if n == 3:    # star
        return (f'<path d="{star_path(50, 54, 44, 21)}" fill="{MINT}" {LINE} stroke-width="5"/>'
                f'<path d="{star_path(50, 55, 33, 15)}" {st}/>'
                f'<circle cx="50" cy="55" r="6" fill="{SUNNY}" {LINE} stroke-width="3"/>')
    if n == 4:    # flower
        return (f'<path d="{flower_path(50, 52, 24, 5, -90, 18)}" fill="{SKY}" {LINE} stroke-width="5"/>'
                f'<circle cx="50" cy="52" r="16" fill="{SUNNY}" {LINE} stroke-width="4"/>'
                f'<circle cx="50" cy="52" r="9" {st}/>')
    if n == 5:    # bunny
        return (f'<ellipse cx="34" cy="28" rx="10" ry="22" fill="{WHITE}" {LINE} stroke-width="5"/>'
                f'<ellipse cx="66" cy="28" rx="10" ry="22" fill="{WHITE}" {LINE} stroke-width="5"/>'
                f'<ellipse cx="34" cy="30" rx="4" ry="13" fill="{PINK}"/><ellipse cx="66" cy="30" rx="4" ry="13" fill="{PINK}"/>'
                f'<circle cx="50" cy="62" r="32" fill="{WHITE}" {LINE} stroke-width="5"/>'
                f'<circle cx="39" cy="58" r="4.5" fill="{O}"/><circle cx="61" cy="58" r="4.5" fill="{O}"/>'
                f'<ellipse cx="31" cy="70" rx="6" ry="4" fill="{BLUSH}"/><ellipse cx="69" cy="70" rx="6" ry="4" fill="{BLUSH}"/>'
                f'<path d="M 45 68 Q 50 74 55 68" fill="none" {LINE} stroke-width="3"/>')
    # 6: kitty
    return (f'<path d="M 18 44 L 20 12 L 42 30 L 58 30 L 80 12 L 82 44 Q 88 86 50 86 Q 12 86 18 44 Z" fill="{LAV}" {LINE} stroke-width="5"/>'
            f'<path d="M 26 32 L 27 20 L 36 28 Z M 74 32 L 73 20 L 64 28 Z" fill="{PINK}"/>'
            f'<circle cx="38" cy="56" r="5" fill="{O}"/><circle cx="62" cy="56" r="5" fill="{O}"/>'
            f'<path d="M 46 64 L 54 64 L 50 69 Z" fill="{ROSE}" {LINE} stroke-width="2"/>'
            f'<path d="M 42 72 Q 46 76 50 72 Q 54 76 58 72" fill="none" {LINE} stroke-width="3"/>'
            f'<path d="M 14 60 L 30 62 M 14 70 L 30 67 M 86 60 L 70 62 M 86 70 L 70 67" {LINE} stroke-width="2.5"/>')


def design(n):
    """Design n on a 100 x 100 canvas: the item button and, placed at (320, 528), the motif on the skirt."""
    if n == 1:    # butterfly
        return (f'<path d="M 50 50 Q 22 10 10 30 Q 4 52 46 54 Z M 50 50 Q 78 10 90 30 Q 96 52 54 54 Z" fill="{SKY}" {LINE} stroke-width="5"/>'
                f'<path d="M 48 54 Q 20 60 24 80 Q 36 92 50 60 Z M 52 54 Q 80 60 76 80 Q 64 92 50 60 Z" fill="{LAV}" {LINE} stroke-width="5"/>'
                f'<circle cx="26" cy="34" r="6" fill="{WHITE}"/><circle cx="74" cy="34" r="6" fill="{WHITE}"/>'
                f'<ellipse cx="50" cy="56" rx="6" ry="22" fill="{VIOLET}" {LINE} stroke-width="4"/>'
                f'<path d="M 47 36 Q 40 22 34 18 M 53 36 Q 60 22 66 18" fill="none" {LINE} stroke-width="3"/>')
    if n == 2:    # rainbow with clouds
        arcs = ''
        for i, c in enumerate((ROSE, ORANGE, SUNNY, MINT, SKY)):
            r = 42 - i * 7
            arcs += f'<path d="M {50 - r} 70 A {r} {r} 0 0 1 {50 + r} 70" fill="none" stroke="{c}" stroke-width="7"/>'
        return (f'<path d="M 4 70 A 46 46 0 0 1 96 70 L 82 70 A 32 32 0 0 0 18 70 Z" fill="none" {LINE} stroke-width="12"/>'
                + arcs +
                union([f'<circle cx="{x}" cy="{y}" r="{r}"/>' for (x, y, r) in
                       ((12, 74, 11), (24, 72, 12), (18, 80, 9), (76, 72, 12), (88, 74, 11), (82, 80, 9))], WHITE, sw=3))
    if n == 3:    # three daisies
        s = ''
        for (x, y, r, c) in ((30, 40, 15, WHITE), (68, 34, 13, WHITE), (50, 70, 16, WHITE)):
            s += (f'<path d="{flower_path(x, y, r, 6, -90, r * 0.62)}" fill="{c}" {LINE} stroke-width="4"/>'
                  f'<circle cx="{x}" cy="{y}" r="{r * 0.6:.1f}" fill="{SUNNY}" {LINE} stroke-width="3"/>')
        return s
    if n == 4:    # stars
        return (f'<path d="{star_path(42, 52, 32, 15)}" fill="{SUNNY}" {LINE} stroke-width="5"/>'
                f'<path d="{star_path(78, 26, 16, 7)}" fill="{WHITE}" {LINE} stroke-width="4"/>'
                f'<path d="{star_path(80, 76, 13, 6)}" fill="{SUNNY}" {LINE} stroke-width="4"/>'
                f'<circle cx="36" cy="46" r="5" fill="{WHITE}" opacity="0.8"/>')
    if n == 5:    # cherries
        return (f'<path d="M 34 62 Q 40 30 62 14 M 68 60 Q 62 36 62 14" fill="none" {LINE} stroke-width="9"/>'
                f'<path d="M 34 62 Q 40 30 62 14 M 68 60 Q 62 36 62 14" fill="none" stroke="{MINT}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M 62 16 Q 76 4 90 14 Q 78 26 62 16 Z" fill="{MINT}" {LINE} stroke-width="4"/>'
                f'<circle cx="32" cy="70" r="19" fill="{ROSE}" {LINE} stroke-width="5"/>'
                f'<circle cx="70" cy="68" r="19" fill="{ROSE}" {LINE} stroke-width="5"/>'
                f'<circle cx="25" cy="63" r="5" fill="{WHITE}"/><circle cx="63" cy="61" r="5" fill="{WHITE}"/>')
    # 6: big bow
    return (f'<path d="M 50 50 Q 22 18 8 34 Q 0 56 12 68 Q 26 76 50 50 Z M 50 50 Q 78 18 92 34 Q 100 56 88 68 Q 74 76 50 50 Z" '
            f'fill="{VIOLET}" {LINE} stroke-width="5"/>'
            f'<path d="M 44 54 L 28 90 L 40 86 L 46 94 L 50 58 Z M 56 54 L 72 90 L 60 86 L 54 94 L 50 58 Z" fill="{VIOLET}" {LINE} stroke-width="4"/>'
            f'<path d="M 16 40 Q 20 34 28 36" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="40" y="40" width="20" height="22" rx="7" fill="{LAV}" {LINE} stroke-width="4"/>')


def category_tile(w, h, fill, inner):
    return (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="36" fill="{fill}" {LINE} stroke-width="6"/>'
            + gloss(26, 14, w - 52, 18, 9) + inner)


def write_dress_items():
    for n in range(1, 7):
        out(f'sdd_btn_1_{n}.png', 100, 100, pocket(n))
        out(f'sdd_btn_2_{n}.png', 100, 100, design(n))
    # category buttons, 200 x 150: a little dress with a pocket; a little dress with a flower
    def dress_icon(inner_game):
        # the dress outline, shrunk: game points to pixels, centred on the tile
        return (f'<g transform="translate(100 76) scale(0.31) matrix(1 0 0 -1 -315 632)">'
                f'<path d="{DRESS}" fill="{ROSE}" {LINE} stroke-width="12"/>{inner_game}</g>')
    pocket_on = f'<g transform="translate(340 668) scale(1.5 -1.5) translate(-50 -50)">{pocket(1)}</g>'
    flower_on = f'<g transform="translate(318 540) scale(1.6 -1.6) translate(-50 -50)">{design(3)}</g>'
    out('sdd_btn_1.png', 200, 150, category_tile(200, 150, SKY, dress_icon(pocket_on)))
    out('sdd_btn_2.png', 200, 150, category_tile(200, 150, LAV, dress_icon(flower_on)))


# ------------------------------------------------------------------ the bag

BAG_PIECE_W, BAG_PIECE_H = 440, 520      # bag piece 1, folds and decorations, centred at (320, 698)
BAG_SCRAP_W, BAG_SCRAP_H = 560, 560      # the scraps, centred at (320, 698)
BX0, BX1 = 158, 508
BAG_CX = (BX0 + BX1) / 2

BAG_FLAT = (f'M {BX0 + 14} 470 L 236 470 C 256 470 262 528 290 528 L 376 528 C 404 528 410 470 430 470 L {BX1 - 14} 470 Q {BX1} 470 {BX1} 484 '
            f'L {BX1} 874 Q {BX1} 888 {BX1 - 14} 888 L 432 888 Q 420 888 420 876 L 420 848 L 240 848 L 240 876 '
            f'Q 240 888 228 888 L {BX0 + 14} 888 Q {BX0} 888 {BX0} 874 L {BX0} 484 Q {BX0} 470 {BX0 + 14} 470 Z')
BAG_BODY = (f'M {BX0} 600 Q {BX0} 588 {BX0 + 14} 588 L {BX1 - 14} 588 Q {BX1} 588 {BX1} 600 L {BX1} 874 '
            f'Q {BX1} 888 {BX1 - 14} 888 L 432 888 Q 420 888 420 876 L 420 848 L 240 848 L 240 876 '
            f'Q 240 888 228 888 L {BX0 + 14} 888 Q {BX0} 888 {BX0} 874 Z')
BAG_BODY2 = (f'M {BX0} 600 Q {BX0} 588 {BX0 + 14} 588 L {BX1 - 14} 588 Q {BX1} 588 {BX1} 600 L {BX1} 848 '
             f'L {BX0} 848 Z')
# the part under y 588 turned up: y -> 1176 - y
POCKET = (f'M {BX0} 600 Q {BX0} 588 {BX0 + 14} 588 L {BX1 - 14} 588 Q {BX1} 588 {BX1} 600 L {BX1} 692 '
          f'Q {BX1} 706 {BX1 - 14} 706 L 430 706 C 410 706 404 648 376 648 L 290 648 C 262 648 256 706 236 706 L {BX0 + 14} 706 Q {BX0} 706 {BX0} 692 Z')
TABS = (f'M {BX0} 848 L 240 848 L 240 820 Q 240 808 228 808 L {BX0 + 14} 808 Q {BX0} 808 {BX0} 822 Z '
        f'M 420 848 L {BX1} 848 L {BX1} 822 Q {BX1} 808 {BX1 - 14} 808 L 432 808 Q 420 808 420 820 Z')
BAG_SCRAPS = {2: (0, 300, 700, 560), 3: (0, 560, 205, 1100), 4: (BX1, 560, 700, 1100), 5: (205, 560, BX1, 1100)}
TAB_POINTS = ((199, 828), (464, 828))


def bag_defs():
    return (f'<defs>{dots_pattern("bagdots", VIOLET, LAV, step=30, r=4, alpha=0.55)}'
            f'<pattern id="lining" patternUnits="userSpaceOnUse" width="24" height="24">'
            f'<rect width="24" height="24" fill="{PINK}"/><path d="M 0 12 L 24 12" stroke="{WHITE}" stroke-width="4" opacity="0.7"/></pattern>'
            f'<mask id="nobag" maskUnits="userSpaceOnUse" x="-100" y="0" width="900" height="1300">'
            f'<rect x="-100" y="0" width="900" height="1300" fill="white"/><path d="{BAG_FLAT}" fill="black"/></mask></defs>')


def bag_picture(stage):
    """Bag piece 1: 0 flat (cut out), 1 bottom folded up, 2 top corners folded down too."""
    s = [bag_defs()]
    shine = f'<path d="M {BX0 + 22} 760 L {BX0 + 22} 640" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" opacity="0.45"/>'
    if stage == 0:
        s.append(f'<path d="{BAG_FLAT}" fill="url(#bagdots)" {LINE} stroke-width="6"/>')
        # where it will fold
        s.append(f'<path d="M {BX0 + 8} 588 L {BX1 - 8} 588 M {BX0 + 8} 848 L 240 848 M 420 848 L {BX1 - 8} 848" '
                 f'stroke="{WHITE}" stroke-width="5" stroke-dasharray="14 10" stroke-linecap="round"/>')
        s.append(shine)
    else:
        body = BAG_BODY if stage == 1 else BAG_BODY2
        s.append(f'<path d="{body}" fill="url(#bagdots)" {LINE} stroke-width="6"/>')
        s.append(shine)
        s.append(f'<path d="{POCKET}" fill="url(#lining)" {LINE} stroke-width="6"/>')
        s.append(f'<path d="M {BX0 + 16} 600 L {BX1 - 16} 600" stroke="{O}" stroke-width="3" stroke-dasharray="6 8" stroke-linecap="round" opacity="0.5"/>')
        if stage == 2:
            s.append(f'<path d="{TABS}" fill="url(#lining)" {LINE} stroke-width="6"/>')
            s.append(f'<path d="M 248 840 L 412 840" stroke="{O}" stroke-width="3" stroke-dasharray="6 8" stroke-linecap="round" opacity="0.5"/>')
    return game(BAG_PIECE_W, BAG_PIECE_H, 320, 698, ''.join(s))


def bag_scrap(rect):
    return game(BAG_SCRAP_W, BAG_SCRAP_H, 320, 698, bag_defs() + scrap(rect, 'bagdots', BAG_FLAT, 'nobag', VIOLET))


def write_bag_cloth():
    out('sbd_cloth_piece_1.png', BAG_PIECE_W, BAG_PIECE_H, bag_picture(0))
    out('sbd_bag_fold_1.png', BAG_PIECE_W, BAG_PIECE_H, bag_picture(1))
    out('sbd_fold_2.png', BAG_PIECE_W, BAG_PIECE_H, bag_picture(2))
    for n in range(2, 6):
        out(f'sbd_cloth_piece_{n}.png', BAG_SCRAP_W, BAG_SCRAP_H, bag_scrap(BAG_SCRAPS[n]))

    # needle, 250 x 200: tip at (20, 180) (105 left of and 80 below the centre), eye up right, thread curling
    s = (f'<path d="M 222 30 Q 246 60 214 84 Q 180 110 206 140 Q 226 164 200 190" fill="none" {LINE} stroke-width="9"/>'
         f'<path d="M 222 30 Q 246 60 214 84 Q 180 110 206 140 Q 226 164 200 190" fill="none" stroke="{ROSE}" stroke-width="4" stroke-linecap="round"/>'
         f'<path d="M 18 182 L 200 44 Q 216 30 228 42 Q 236 56 218 66 Z" fill="{STEEL}" {LINE} stroke-width="5"/>'
         f'<ellipse cx="214" cy="50" rx="9" ry="4" transform="rotate(-38 214 50)" fill="{WHITE}" {LINE} stroke-width="3"/>'
         f'<path d="M 70 136 L 180 56" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'
         f'<path d="M 214 50 Q 236 22 222 30" fill="none" stroke="{ROSE}" stroke-width="4" stroke-linecap="round"/>')
    out('sbd_needle.png', 250, 200, s)

    # seam, 80 x 260: cross stitches up the bag's side, revealed from the bottom
    s = ''
    for i in range(6):
        y = 236 - i * 44
        d = f'M 18 {y + 14} L 62 {y - 14} M 18 {y - 14} L 62 {y + 14}'
        s += f'<path d="{d}" {LINE} stroke-width="9" fill="none"/><path d="{d}" stroke="{ROSE}" stroke-width="4" stroke-linecap="round" fill="none"/>'
    out('sbd_stiches_1.png', 80, 260, s)


BUTTON_COLS = [SUNNY, ROSE, MINT, SKY, ORANGE, WHITE]


def button_shape(n, cx, cy, r, up=-1):
    """Sewing button n round (cx, cy); up=+1 when drawn in game points."""
    c = BUTTON_COLS[n - 1]
    holes = ''.join(f'<circle cx="{f(cx + dx * r * 0.22)}" cy="{f(cy + dy * r * 0.22)}" r="{f(r * 0.12)}" fill="{O}"/>'
                    for (dx, dy) in ((-1, -1), (1, -1), (-1, 1), (1, 1)))
    lw = max(3, r * 0.16)
    if n == 1:
        shape = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"/>'
    elif n == 2:
        shape = f'<path d="{heart_path(cx, cy, r * 0.95, up)}"/>'
    elif n == 3:
        shape = f'<path d="{star_path(cx, cy, r * 1.15, r * 0.62, rot=-90 * up)}"/>'
    elif n == 4:
        d = flower_path(cx, cy, r * 0.55, 6, -90, r * 0.5)
        return (f'<path d="{d}" fill="{O}" {LINE} stroke-width="{f(lw * 2)}"/><path d="{d}" fill="{c}"/>'
                f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.5)}" fill="{WHITE}" opacity="0.5"/>' + holes)
    elif n == 5:
        shape = f'<rect x="{f(cx - r * 0.9)}" y="{f(cy - r * 0.9)}" width="{f(r * 1.8)}" height="{f(r * 1.8)}" rx="{f(r * 0.35)}"/>'
    else:
        gem = f'M {f(cx)} {f(cy - r)} L {f(cx + r)} {f(cy)} L {f(cx)} {f(cy + r)} L {f(cx - r)} {f(cy)} Z'
        return (f'<path d="{gem}" fill="{WHITE}" {LINE} stroke-width="{f(lw)}"/>'
                f'<path d="M {f(cx - r * 0.5)} {f(cy)} L {f(cx + r * 0.5)} {f(cy)} M {f(cx)} {f(cy - r * 0.5)} L {f(cx)} {f(cy + r * 0.5)}" stroke="{SKY}" stroke-width="{f(lw * 0.8)}" stroke-linecap="round"/>'
                + sparkle(cx + r * 0.55, cy - r * 0.55 * -up, r * 0.35, SUNNY))
    ring = shape.replace('/>', f' fill="none" stroke="{O}" stroke-width="{f(lw * 0.5)}" opacity="0.35" transform="translate({f(cx)} {f(cy)}) scale(0.72) translate({f(-cx)} {f(-cy)})"/>')
    return (shape.replace('/>', f' fill="{c}" {LINE} stroke-width="{f(lw)}"/>') + ring + holes)


def pearl(cx, cy, r, c=WHITE):
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{c}" {LINE} stroke-width="{f(max(2.5, r * 0.3))}"/>'
            f'<circle cx="{f(cx - r * 0.35)}" cy="{f(cy + r * 0.35)}" r="{f(r * 0.3)}" fill="{WHITE}" opacity="0.9"/>')


def swag(x0, x1, y, sag, n):
    """n points along a drooping curve from (x0, y) to (x1, y) (game points)."""
    res = []
    for i in range(n):
        t = i / (n - 1)
        res.append((x0 + (x1 - x0) * t, y - sag * 4 * t * (1 - t)))
    return res


def pearl_set(n):
    """Pearls of decoration n on the bag's front, as (x, y, r, colour) in game points."""
    rainbow = [ROSE, ORANGE, SUNNY, MINT, SKY, LAV]
    if n == 1:    # a white string, drooping across
        return [(x, y, 11, WHITE) for (x, y) in swag(182, 484, 790, 56, 13)]
    if n == 2:    # two strings, pink over white
        return ([(x, y, 10, PINK) for (x, y) in swag(182, 484, 796, 40, 14)]
                + [(x, y, 9, WHITE) for (x, y) in swag(206, 460, 768, 40, 11)])
    if n == 3:    # a heart of pearls
        return [(BAG_CX + 52 * math.sin(t) ** 3,
                 742 + 3.2 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)), 9, WHITE)
                for t in [i * 2 * math.pi / 20 for i in range(20)]]
    if n == 4:    # a rainbow string
        return [(x, y, 11, rainbow[i % 6]) for i, (x, y) in enumerate(swag(182, 484, 790, 56, 13))]
    if n == 5:    # a pearl flower with little pearls on the pocket
        return ([(BAG_CX + 34 * math.cos(a), 752 + 34 * math.sin(a), 13, WHITE) for a in [i * math.pi / 4 for i in range(8)]]
                + [(BAG_CX, 752, 16, SUNNY)] + [(x, 676, 8, WHITE) for x in (190, 215, 451, 476)])
    # 6: a golden star of beads
    corners = []
    for i in range(10):
        a = math.radians(90 + i * 36)
        rr = 58 if i % 2 == 0 else 25
        corners.append((BAG_CX + rr * math.cos(a), 752 + rr * math.sin(a)))
    res = []
    for i in range(10):
        (ax, ay), (bx, by) = corners[i], corners[(i + 1) % 10]
        for t in (0, 0.5):
            res.append((ax + (bx - ax) * t, ay + (by - ay) * t, 8, SUNNY))
    return res


def pearls(ps):
    return ''.join(pearl(x, y, r, c) for (x, y, r, c) in ps)


def pearl_icon(n):
    """Pearls of decoration n fitted into the upper 90 x 62 of a 100 x 100 button (pixels); the strings
    are drawn as short necklaces so that the beads stay big."""
    if n in (1, 2, 4):
        rainbow = [ROSE, ORANGE, SUNNY, MINT, SKY, LAV]
        u = lambda y, sag, m: [(14 + 72 * i / (m - 1), y + sag * (1 - (2 * i / (m - 1) - 1) ** 2)) for i in range(m)]
        if n == 1:
            return pearls([(x, y, 7.5, WHITE) for (x, y) in u(14, 44, 9)])
        if n == 2:
            return pearls([(x, y, 7, PINK) for (x, y) in u(12, 46, 9)] + [(x, y, 6.5, WHITE) for (x, y) in u(12, 24, 7)])
        return pearls([(x, y, 7.5, rainbow[i % 6]) for i, (x, y) in enumerate(u(14, 44, 9))])
    ps = pearl_set(n)
    if n == 5:
        ps = ps[:9]
    x0 = min(x - r for (x, y, r, c) in ps)
    x1 = max(x + r for (x, y, r, c) in ps)
    y0 = min(y - r for (x, y, r, c) in ps)
    y1 = max(y + r for (x, y, r, c) in ps)
    k = min(90 / (x1 - x0), 62 / (y1 - y0), 0.9)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    big = [(50 + (x - cx) * k, 40 - (y - cy) * k, max(5.5, r * k * 1.25), c) for (x, y, r, c) in ps]
    return pearls(big)


BAG_STRAP = f'M {TAB_POINTS[0][0]} 836 C {TAB_POINTS[0][0] - 10} 990 {TAB_POINTS[1][0] + 10} 990 {TAB_POINTS[1][0]} 836'


def strap(n, d=BAG_STRAP, k=1.0, ends=(TAB_POINTS[0][0], TAB_POINTS[1][0]), ring_y=840):
    """Strap n along the path d (from tab to tab over the bag, arching up to y ~950); k scales its widths."""
    w = lambda v: f(v * k)
    rings = ''.join(f'<circle cx="{x}" cy="{ring_y}" r="{w(13)}" fill="none" {LINE} stroke-width="{w(12)}"/>'
                    f'<circle cx="{x}" cy="{ring_y}" r="{w(13)}" fill="none" stroke="{SUNNY}" stroke-width="{w(5)}"/>' for x in ends)
    def line(colour, width, extra=''):
        return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w(width)}" stroke-linejoin="round" {extra}/>'
    def dash(*v):
        return 'stroke-dasharray="' + ' '.join(w(x) for x in v) + '"'
    if n == 1:      # lavender strap with stitching
        body = line(O, 26, 'stroke-linecap="round"') + line(LAV, 16, 'stroke-linecap="round"') + line(WHITE, 3, dash(7, 8))
    elif n == 2:    # gold chain
        body = line(O, 18, dash(20, 6)) + line(SUNNY, 9, dash(20, 6)) + line(ORANGE, 3, dash(10, 16) + f' stroke-dashoffset="{w(-5)}"')
    elif n == 3:    # pearls
        body = (line(O, 3) + line(O, 20, dash(0.1, 22) + ' stroke-linecap="round"')
                + line(WHITE, 14, dash(0.1, 22) + ' stroke-linecap="round"'))
    elif n == 4:    # striped ribbon
        body = line(O, 28, 'stroke-linecap="round"') + line(MINT, 18, 'stroke-linecap="round"') + line(WHITE, 18, dash(8, 10))
    elif n == 5:    # braided rope
        body = line(O, 26, 'stroke-linecap="round"') + line(ORANGE, 16, 'stroke-linecap="round"') + line(SUNNY, 16, dash(6, 12))
    else:           # rainbow
        body = line(O, 30) + line(ROSE, 22) + line(SUNNY, 14) + line(SKY, 6)
    return body + rings


def write_bag_items():
    for n in range(1, 7):
        b = ''.join(button_shape(n, x, y - 2, 18, up=1) for (x, y) in TAB_POINTS)
        b += ''.join(button_shape(n, x, 668, 14, up=1) for x in (200, 466))
        out(f'sbd_button_{n}.png', BAG_PIECE_W, BAG_PIECE_H, game(BAG_PIECE_W, BAG_PIECE_H, 320, 698, b))
        out(f'sbd_pearl_{n}.png', BAG_PIECE_W, BAG_PIECE_H, game(BAG_PIECE_W, BAG_PIECE_H, 320, 698, pearls(pearl_set(n))))
        out(f'sbd_strap_{n}.png', BAG_PIECE_W, BAG_PIECE_H, game(BAG_PIECE_W, BAG_PIECE_H, 320, 718, strap(n)))

        # item buttons, 100 x 100 (the price tag covers the bottom 34 points of items 3..6)
        out(f'sbd_btn_1_{n}.png', 100, 100, button_shape(n, 50, 44, 30))
        out(f'sbd_btn_2_{n}.png', 100, 100, pearl_icon(n))
        icon = (f'<path d="M 22 62 L 78 62 L 84 92 L 16 92 Z" fill="{LAV}" {LINE} stroke-width="4" opacity="0.9"/>'
                + strap(n, 'M 28 64 C 22 4 78 4 72 64', 0.6, (28, 72), 60))
        out(f'sbd_btn_3_{n}.png', 100, 100, icon)

    # category buttons, 150 x 140: a button, a pearl string, a strap on a bag
    bag_mini = (f'<path d="M 40 74 L 110 74 L 116 122 L 34 122 Z" fill="{LAV}" {LINE} stroke-width="5"/>'
                f'<path d="M 40 74 L 110 74 L 110 92 L 40 92 Z" fill="{PINK}" {LINE} stroke-width="5"/>')
    out('sbd_btn_1.png', 150, 140, category_tile(150, 140, SUNNY, button_shape(1, 75, 74, 34).replace(SUNNY, WHITE, 1)))
    pearl_row = ''.join(pearl(75 + 46 * math.cos(a), 60 + 30 * math.sin(a), 10) for a in [math.pi * (0.1 + i * 0.8 / 6) for i in range(7)])
    out('sbd_btn_2.png', 150, 140, category_tile(150, 140, ROSE, pearl_row + pearl(75, 106, 14, PINK)))
    handle = thick('M 48 80 C 44 24 106 24 102 80', SUNNY, 10, 4)
    out('sbd_btn_3.png', 150, 140, category_tile(150, 140, MINT, handle + bag_mini))


def write_dress_manifest():
    write_manifest(os.path.join(ART, 'manifest', 'dress.txt'),
                   ['# Dress and bag scenes: the tailoring tools (spray, iron, pins, scissors) shared by both, the',
                    '# cloth and its pieces, dirt and wrinkle, the dress and bag decorations and their buttons, and',
                    "# the workshop background and tray (also the designer's).",
                    '# Sources are written by art/activities/dress/gen_dress.py.'], MANIFEST)

if __name__ == '__main__':
    write_background()
    write_bar()
    write_dress_cloth()
    write_wrinkle()
    write_tools()
    write_dress_items()
    write_bag_cloth()
    write_bag_items()
    write_dress_manifest()

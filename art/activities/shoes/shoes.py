"""The shoe-decoration pictures ("ssd_"): the shop, the stool, the shoe's four layers and the buttons.

The shoe stands on the stool seen from the side, toe to the left. Every layer is drawn on the full
canvas, so they line up when placed at (320, 548). Where its parts lie (game points, y up):
    stool seat top y 360, seat x 150..570
    whole shoe x 164..566, y 358..640 (pumps) and up to y 716 (boots)
    sole: forefoot x 166..330 on the seat, heel seat x 460..560 at y 530..558
    heel: below the heel seat, x 460..560, y 358..536
    decoration: on the vamp, round (318, 500)
"""
import math

from draw import (O, ROSE, PINK, LAV, VIOLET, MINT, SKY, SUNNY, ORANGE, CREAM, WHITE, LINE, W, H,
                  out, star_path, heart_path, sparkle, daisy, gloss, card, category, fit)

F = 'ssd'

SEAT = 736   # pixel row of the stool's seat top

# The sole: a platform under the toe rising along the arch to the heel seat.
SOLE_TOP = ('L 458 540 C 436 546 420 572 404 616 C 386 664 366 694 330 694 L 206 694')
SOLE = ('M 196 738 L 330 738 C 372 738 398 700 418 652 C 432 614 446 580 462 572 L 552 566 '
        'Q 562 565 562 556 L 562 548 Q 562 538 552 538 ' + SOLE_TOP +
        ' C 180 694 166 706 166 720 C 166 734 178 738 196 738 Z')

# The upper: the same bottom edge as the sole's top, a rounded toe, and either a pump's low
# back or a boot's shaft.
TOE = 'M 206 696 C 176 696 160 682 164 658 C 168 628 204 612 250 606 C 290 602 322 590 352 570'
PUMP = TOE + (' C 400 540 470 496 546 452 C 560 448 566 460 565 474 L 560 538 L 552 538 '
              + SOLE_TOP + ' Z')
BOOT = TOE + (' C 374 520 376 450 366 388 Q 460 370 562 382 C 568 420 560 440 564 474 L 560 538 L 552 538 '
              + SOLE_TOP + ' Z')
# What shows of the inside, above the near side of a pump's opening
PUMP_INSIDE = 'M 352 570 C 410 520 480 470 546 446 C 520 500 430 548 352 570 Z'
BOOT_INSIDE = 'M 366 388 Q 460 362 562 382 Q 460 384 366 388 Z'

DECO = (318, 598)   # pixel point the decorations sit on


def clip(cid, d):
    return f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'


# ------------------------------------------------------------------ motifs

def dots(colour, r, step, x0=0, y0=0, extra=''):
    out_ = []
    for j, y in enumerate(range(y0, H, step)):
        off = step // 2 if j % 2 else 0
        for x in range(x0 - step + off, W + step, step):
            out_.append(f'<circle cx="{x}" cy="{y}" r="{r}"/>')
    return f'<g fill="{colour}" {extra}>{"".join(out_)}</g>'


def motif_grid(fn, step, rows, cols, x0, y0):
    s = []
    for j in range(rows):
        off = step // 2 if j % 2 else 0
        for i in range(cols):
            s.append(fn(x0 + i * step + off, y0 + j * step))
    return ''.join(s)


def stripes(colour, width, step, angle, extra=''):
    bars = ''.join(f'<rect x="{x}" y="-400" width="{width}" height="1900"/>' for x in range(-800, 1400, step))
    return f'<g fill="{colour}" transform="rotate({angle} 320 548)" {extra}>{bars}</g>'


# ------------------------------------------------------------------ sole layer

def tile(pid, w, h, body, transform=''):
    t = f' patternTransform="{transform}"' if transform.strip() else ''
    return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{w}" height="{h}"{t}>'
            f'{body}</pattern>')


# Each sole: its colour and a pattern tile (id "m"), given a patternTransform so the buttons can
# draw it smaller.
SOLES = [
    (ROSE, None),
    (MINT, lambda t: tile('m', 44, 44, f'<g fill="{WHITE}"><circle cx="11" cy="11" r="6"/>'
                          f'<circle cx="33" cy="33" r="6"/></g>', t)),
    (SUNNY, lambda t: tile('m', 24, 20, f'<path d="M -2 16 L 12 4 L 26 16" fill="none" stroke="{ORANGE}" '
                           f'stroke-width="5" stroke-linejoin="round"/>', t)),
    (SKY, lambda t: tile('m', 26, 26, f'<rect width="9" height="26" fill="{WHITE}"/>', f'{t} rotate(30)')),
    (LAV, lambda t: tile('m', 40, 40, sparkle(10, 10, 9) + sparkle(30, 30, 6), t)),
    (ROSE, lambda t: tile('m', 420, 20, ''.join(f'<rect x="{70 * i}" width="70" height="20" fill="{c}"/>'
                          for i, c in enumerate((ROSE, ORANGE, SUNNY, MINT, SKY, LAV))), t)),
]


def sole_fill(d, base, motif):
    return (f'<path d="{d}" fill="{base}"/>' + (f'<path d="{d}" fill="url(#m)"/>' if motif else ''))


def sole_picture(base, motif):
    return (sole_fill(SOLE, base, motif)
            + f'<path d="M 214 706 L 326 706 C 356 704 376 684 392 652" fill="none" stroke="{WHITE}" '
            f'stroke-width="4" stroke-linecap="round" opacity="0.55"/>'
            f'<path d="{SOLE}" fill="none" {LINE} stroke-width="5"/>')


# A footprint (the sole seen from below), for the sole buttons: 60 x 110 round (70, 73).
FOOTPRINT = ('M 70 18 C 96 18 104 44 100 66 C 97 82 92 94 92 106 C 92 122 82 128 70 128 '
             'C 56 128 48 120 48 106 C 48 92 40 80 40 60 C 40 34 48 18 70 18 Z')


def footprint(base, motif):
    return (sole_fill(FOOTPRINT, base, motif)
            + f'<path d="M 70 30 C 88 30 92 48 90 62 C 88 74 84 84 84 96" fill="none" stroke="{WHITE}" '
            f'stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
            f'<path d="{FOOTPRINT}" fill="none" {LINE} stroke-width="5"/>'
            f'<path d="M 54 108 L 86 108 M 56 118 L 84 118" stroke="{O}" stroke-width="3" opacity="0.4"/>')


def bare_sole():
    return (f'<path d="{SOLE}" fill="{CREAM}"/>'
            f'<path d="M 196 721 L 330 721 C 362 721 384 694 402 650 C 416 612 432 572 462 556 L 548 552" '
            f'fill="none" stroke="{O}" stroke-width="3" stroke-dasharray="8 8" stroke-linecap="round" opacity="0.35"/>'
            f'<path d="{SOLE}" fill="none" {LINE} stroke-width="5"/>')


# ------------------------------------------------------------------ design layer (the upper)

def flower_motif(colour=WHITE):
    return lambda: motif_grid(lambda x, y: daisy(x, y, 22, colour, SUNNY, 2.5), 64, 7, 7, 150, 360)


def heart_motif(colour):
    return lambda: motif_grid(lambda x, y: f'<path d="{heart_path(x, y, 14)}" fill="{colour}" {LINE} '
                              f'stroke-width="3"/>', 56, 8, 8, 150, 370)


def star_motif(colour):
    return lambda: motif_grid(lambda x, y: f'<path d="{star_path(x, y, 17, 8)}" fill="{colour}" {LINE} '
                              f'stroke-width="3"/>', 58, 8, 8, 150, 370)


def checks(colour):
    return lambda: (stripes(colour, 22, 44, 0, 'opacity="0.55"') + stripes(colour, 22, 44, 90, 'opacity="0.55"'))


DESIGNS = [
    # (silhouette, base colour, motif, strap)
    ('pump', ROSE, lambda: dots(WHITE, 11, 40, 160, 380), False),
    ('pump', SKY, flower_motif(), True),
    ('boot', MINT, heart_motif(PINK), False),
    ('pump', SUNNY, star_motif(WHITE), False),
    ('pump', LAV, lambda: stripes(WHITE, 14, 40, -25, 'opacity="0.8"'), True),
    ('boot', PINK, checks(ROSE), False),
]


def upper(kind, base, motif, strap, cid):
    path = PUMP if kind == 'pump' else BOOT
    inside = PUMP_INSIDE if kind == 'pump' else BOOT_INSIDE
    s = [f'<path d="{inside}" fill="{O}" opacity="0.85" {LINE} stroke-width="5"/>'
         if kind == 'pump' else f'<path d="{inside}" fill="#7a5a80" {LINE} stroke-width="5"/>',
         f'<path d="{path}" fill="{base}"/>',
         f'<g clip-path="url(#{cid})">{motif()}'
         # a soft shine along the toe and a seam line round the opening
         f'<path d="M 188 668 C 196 640 220 628 252 624" fill="none" stroke="{WHITE}" stroke-width="9" '
         f'stroke-linecap="round" opacity="0.6"/></g>']
    if kind == 'pump':
        s.append(f'<path d="M 356 582 C 404 556 470 512 548 466" fill="none" stroke="{O}" stroke-width="3" '
                 f'stroke-dasharray="7 7" stroke-linecap="round" opacity="0.45"/>')
    else:
        # a turned-down cuff and laces up the front
        s.append(f'<path d="M 366 388 Q 460 370 562 382 L 563 414 Q 460 404 369 420 Z" fill="{WHITE}" '
                 f'opacity="0.45"/><path d="M 369 420 Q 460 404 563 414" fill="none" {LINE} stroke-width="4"/>')
        for i in range(4):
            y = 444 + i * 30
            x = 384 - i * 1
            s.append(f'<path d="M {x} {y} L {x + 24} {y + 12} M {x} {y + 12} L {x + 24} {y}" stroke="{WHITE}" '
                     f'stroke-width="5" stroke-linecap="round"/>'
                     f'<circle cx="{x}" cy="{y + 6}" r="3" fill="{O}"/><circle cx="{x + 24}" cy="{y + 6}" r="3" '
                     f'fill="{O}"/>')
    s.append(f'<path d="{path}" fill="none" {LINE} stroke-width="5"/>')
    if strap:
        # a strap over the instep, buttoned on the near side
        s.append(f'<path d="M 394 552 C 398 536 404 524 414 512" fill="none" stroke="{O}" stroke-width="22" '
                 f'stroke-linecap="round"/>'
                 f'<path d="M 394 552 C 398 536 404 524 414 512" fill="none" stroke="{base}" stroke-width="12" '
                 f'stroke-linecap="round"/>'
                 f'<circle cx="398" cy="538" r="7" fill="{WHITE}" {LINE} stroke-width="4"/>')
    return ''.join(s)


# ------------------------------------------------------------------ heel layer

def heel_stiletto():
    d = 'M 466 560 L 558 560 C 556 610 534 660 528 730 L 508 730 C 506 660 492 610 466 560 Z'
    return (f'<path d="{d}" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M 532 572 C 526 610 520 650 518 700" fill="none" stroke="{WHITE}" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.6"/>'
            f'<rect x="504" y="726" width="28" height="12" rx="4" fill="{O}"/>')


def heel_block():
    d = 'M 476 560 L 560 560 L 552 730 Q 551 738 543 738 L 495 738 Q 487 738 486 730 Z'
    stripes_ = ''.join(f'<rect x="470" y="{y}" width="100" height="9"/>' for y in range(584, 736, 26))
    return (f'<clipPath id="blk"><path d="{d}"/></clipPath>'
            f'<path d="{d}" fill="{SKY}"/><g clip-path="url(#blk)" fill="{WHITE}" opacity="0.8">{stripes_}</g>'
            f'<path d="{d}" fill="none" {LINE} stroke-width="5"/>')


def heel_wedge():
    d = 'M 332 740 C 372 738 398 700 418 652 C 432 614 446 580 462 572 L 556 565 L 556 728 Q 556 740 544 740 Z'
    lines = ''.join(f'<path d="M 300 {y} L 600 {y - 30}" />' for y in range(600, 800, 26))
    return (f'<clipPath id="wdg"><path d="{d}"/></clipPath>'
            f'<path d="{d}" fill="{SUNNY}"/>'
            f'<g clip-path="url(#wdg)" fill="none" stroke="{ORANGE}" stroke-width="7">{lines}</g>'
            f'<path d="{d}" fill="none" {LINE} stroke-width="5"/>')


def heel_spool():
    d = ('M 470 560 L 560 560 C 560 600 530 620 530 648 C 530 676 556 700 556 730 Q 556 738 548 738 '
         'L 490 738 Q 482 738 482 730 C 482 700 506 676 506 648 C 506 620 470 600 470 560 Z')
    return (f'<clipPath id="spl"><path d="{d}"/></clipPath>'
            f'<path d="{d}" fill="{MINT}"/>'
            f'<g clip-path="url(#spl)">{dots(WHITE, 6, 20, 470, 570)}</g>'
            f'<path d="{d}" fill="none" {LINE} stroke-width="5"/>')


def heel_star():
    d = 'M 496 560 L 540 560 L 528 730 L 510 730 Z'
    return (f'<path d="{d}" fill="{LAV}" {LINE} stroke-width="5"/>'
            f'<rect x="506" y="726" width="26" height="12" rx="4" fill="{O}"/>'
            f'<path d="{star_path(519, 636, 36, 16)}" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<path d="{star_path(519, 638, 16, 7)}" fill="{WHITE}" opacity="0.6"/>')


def heel_heart():
    d = ('M 515 738 C 470 690 452 640 458 600 C 464 566 500 560 515 588 '
         'C 530 560 566 566 570 600 C 576 640 560 690 515 738 Z')
    return (f'<rect x="470" y="556" width="90" height="16" rx="6" fill="{PINK}" {LINE} stroke-width="5"/>'
            f'<path d="{d}" fill="{PINK}" {LINE} stroke-width="5"/>'
            f'<path d="{heart_path(515, 640, 24)}" fill="{ROSE}"/>'
            f'<path d="M 476 604 C 476 590 486 582 496 584" fill="none" stroke="{WHITE}" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.8"/>')


HEELS = [heel_stiletto, heel_block, heel_wedge, heel_spool, heel_star, heel_heart]


# ------------------------------------------------------------------ decorations

def deco_bow(cx, cy):
    return (f'<path d="M {cx} {cy} C {cx - 30} {cy - 50} {cx - 70} {cy - 36} {cx - 62} {cy} '
            f'C {cx - 70} {cy + 36} {cx - 30} {cy + 50} {cx} {cy} Z M {cx} {cy} '
            f'C {cx + 30} {cy - 50} {cx + 70} {cy - 36} {cx + 62} {cy} C {cx + 70} {cy + 36} {cx + 30} {cy + 50} '
            f'{cx} {cy} Z" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M {cx - 8} {cy + 8} L {cx - 22} {cy + 48} L {cx - 8} {cy + 42} L {cx - 2} {cy + 54} '
            f'L {cx + 4} {cy + 12} Z M {cx + 8} {cy + 8} L {cx + 24} {cy + 46} L {cx + 10} {cy + 42} L {cx + 4} {cy + 52} '
            f'L {cx - 2} {cy + 12} Z" fill="{ROSE}" {LINE} stroke-width="4"/>'
            f'<rect x="{cx - 14}" y="{cy - 16}" width="28" height="32" rx="10" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M {cx - 48} {cy - 10} C {cx - 44} {cy - 22} {cx - 34} {cy - 24} {cx - 26} {cy - 16}" '
            f'fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')


def deco_flower(cx, cy):
    petals = ''.join(f'<circle cx="{cx + 30 * math.cos(math.radians(a)):.1f}" '
                     f'cy="{cy + 30 * math.sin(math.radians(a)):.1f}" r="22"/>' for a in range(-90, 270, 72))
    leaves = (f'<path d="M {cx + 20} {cy + 30} C {cx + 50} {cy + 30} {cx + 64} {cy + 50} {cx + 62} {cy + 58} '
              f'C {cx + 40} {cy + 60} {cx + 24} {cy + 48} {cx + 20} {cy + 30} Z" fill="{MINT}" {LINE} stroke-width="4"/>')
    return (leaves + f'<g fill="{SUNNY}" {LINE} stroke-width="5">{petals}</g>'
            f'<g fill="{SUNNY}">{petals}</g>'
            f'<circle cx="{cx}" cy="{cy}" r="18" fill="{ORANGE}" {LINE} stroke-width="5"/>'
            f'<circle cx="{cx - 6}" cy="{cy - 6}" r="5" fill="{WHITE}" opacity="0.8"/>')


def deco_heart(cx, cy):
    return (f'<path d="{heart_path(cx, cy + 2, 42)}" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="{heart_path(cx, cy + 2, 26)}" fill="none" stroke="{WHITE}" stroke-width="4" '
            f'stroke-dasharray="6 7" opacity="0.8"/>'
            f'<path d="M {cx - 36} {cy - 14} C {cx - 36} {cy - 28} {cx - 26} {cy - 36} {cx - 16} {cy - 34}" '
            f'fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')


def deco_butterfly(cx, cy):
    wing = lambda sx: (f'<path d="M {cx} {cy} C {cx + sx * 20} {cy - 56} {cx + sx * 70} {cy - 54} {cx + sx * 60} '
                       f'{cy - 10} C {cx + sx * 56} {cy + 6} {cx + sx * 30} {cy + 4} {cx} {cy} Z" fill="{SKY}" {LINE} '
                       f'stroke-width="5"/>'
                       f'<path d="M {cx} {cy} C {cx + sx * 40} {cy + 4} {cx + sx * 50} {cy + 40} {cx + sx * 30} {cy + 44} '
                       f'C {cx + sx * 14} {cy + 46} {cx + sx * 6} {cy + 20} {cx} {cy} Z" fill="{LAV}" {LINE} stroke-width="5"/>'
                       f'<circle cx="{cx + sx * 40}" cy="{cy - 26}" r="9" fill="{WHITE}" opacity="0.85"/>'
                       f'<circle cx="{cx + sx * 24}" cy="{cy + 26}" r="6" fill="{WHITE}" opacity="0.85"/>')
    return (wing(-1) + wing(1)
            + f'<ellipse cx="{cx}" cy="{cy + 4}" rx="8" ry="28" fill="{VIOLET}" {LINE} stroke-width="5"/>'
            + f'<path d="M {cx - 3} {cy - 22} Q {cx - 10} {cy - 40} {cx - 18} {cy - 44} M {cx + 3} {cy - 22} '
              f'Q {cx + 10} {cy - 40} {cx + 18} {cy - 44}" fill="none" {LINE} stroke-width="4"/>'
            + f'<circle cx="{cx - 18}" cy="{cy - 44}" r="4" fill="{O}"/><circle cx="{cx + 18}" cy="{cy - 44}" r="4" fill="{O}"/>')


def deco_star(cx, cy):
    return (f'<path d="{star_path(cx, cy + 2, 50, 22)}" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<path d="{star_path(cx, cy + 4, 22, 10)}" fill="{WHITE}" opacity="0.55"/>'
            + sparkle(cx - 52, cy - 34, 12, WHITE, f'{LINE} stroke-width="3"')
            + sparkle(cx + 54, cy + 30, 10, WHITE, f'{LINE} stroke-width="3"'))


def deco_gem(cx, cy):
    return (f'<path d="M {cx - 40} {cy - 14} L {cx - 22} {cy - 36} L {cx + 22} {cy - 36} L {cx + 40} {cy - 14} '
            f'L {cx} {cy + 40} Z" fill="{LAV}" {LINE} stroke-width="5"/>'
            f'<path d="M {cx - 40} {cy - 14} L {cx + 40} {cy - 14} M {cx - 22} {cy - 36} L {cx - 12} {cy - 14} '
            f'L {cx} {cy + 40} L {cx + 12} {cy - 14} L {cx + 22} {cy - 36}" fill="none" {LINE} stroke-width="3"/>'
            f'<path d="M {cx - 12} {cy - 14} L {cx} {cy - 36} L {cx + 12} {cy - 14} Z" fill="{WHITE}" opacity="0.6"/>'
            + ''.join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="9" fill="{WHITE}" {LINE} stroke-width="3.5"/>'
                      for (dx, dy) in ((-56, 0), (-44, 26), (56, 0), (44, 26)))
            + sparkle(cx + 30, cy - 46, 12, WHITE, f'{LINE} stroke-width="3"'))


DECORATIONS = [deco_bow, deco_flower, deco_heart, deco_butterfly, deco_star, deco_gem]


# ------------------------------------------------------------------ shop, stool, bars

def background():
    s = [f'<rect width="{W}" height="{H}" fill="#fbeef6"/>']
    # soft wallpaper stripes
    for x in range(0, W, 64):
        s.append(f'<rect x="{x + 32}" y="0" width="32" height="780" fill="#f6e1ee"/>')
    # a scalloped pelmet at the top
    s.append(f'<rect x="0" y="0" width="{W}" height="56" fill="#efd3f7"/>')
    s.append('<path d="M 0 56 ' + ' '.join(f'Q {x + 40} 100 {x + 80} 56' for x in range(0, W, 80))
             + ' L 640 0 L 0 0 Z" fill="#efd3f7"/>')
    # two shelves with faint shoes
    def faint_shoe(x, y, c):
        return (f'<g transform="translate({x} {y}) scale(0.22) translate(-360 -600)" opacity="0.45">'
                f'<path d="{PUMP}" fill="{c}"/><path d="{SOLE}" fill="{c}"/>'
                f'<path d="M 476 560 L 560 560 L 552 738 L 495 738 Z" fill="{c}"/></g>')
    for (y, items) in ((250, ((70, '#e7b7d2'), (160, '#c9b8f2'))), (250, ((490, '#b9dcf3'), (580, '#f3d8a0'))),
                       (420, ((70, '#bfe8d9'), (160, '#f3c0a0'))), (420, ((490, '#e7b7d2'), (580, '#c9b8f2')))):
        for (x, c) in items:
            s.append(faint_shoe(x, y - 24, c))
    for y in (250, 420):
        s.append(f'<rect x="14" y="{y}" width="200" height="14" rx="7" fill="#e8c6dd"/>')
        s.append(f'<rect x="426" y="{y}" width="200" height="14" rx="7" fill="#e8c6dd"/>')
    # a soft spotlight round the stool, and the floor
    s.append('<ellipse cx="360" cy="600" rx="250" ry="300" fill="#ffffff" opacity="0.45"/>')
    s.append(f'<rect x="0" y="780" width="{W}" height="{H - 780}" fill="#f4dcc8"/>')
    for y in (840, 920, 1000):
        s.append(f'<path d="M 0 {y} L {W} {y}" stroke="#ecccb4" stroke-width="5"/>')
    for (x, y) in ((120, 780), (380, 840), (220, 920), (520, 920), (80, 1000), (430, 1000)):
        s.append(f'<path d="M {x} {y} L {x} {y + 60}" stroke="#ecccb4" stroke-width="5"/>')
    s.append(f'<rect x="0" y="772" width="{W}" height="14" fill="#e8c6dd"/>')
    s.append('<ellipse cx="360" cy="884" rx="260" ry="44" fill="#f0c9d9"/>')
    return ''.join(s)


def stool():
    s = []
    # legs
    for (x1, x2) in ((200, 186), (300, 296), (420, 424), (520, 534)):
        s.append(f'<path d="M {x1} 790 L {x2} 882" stroke="{O}" stroke-width="22" stroke-linecap="round"/>'
                 f'<path d="M {x1} 790 L {x2} 882" stroke="#c98a5a" stroke-width="12" stroke-linecap="round"/>')
    s.append(f'<path d="M 208 838 L 512 838" stroke="{O}" stroke-width="16" stroke-linecap="round"/>'
             f'<path d="M 208 838 L 512 838" stroke="#c98a5a" stroke-width="7" stroke-linecap="round"/>')
    # the wooden rim and the soft cushion
    s.append(f'<rect x="150" y="762" width="420" height="34" rx="16" fill="#d99a66" {LINE} stroke-width="5"/>')
    s.append(f'<path d="M 150 770 C 150 730 190 722 360 722 C 530 722 570 730 570 770 Z" fill="{LAV}" {LINE} '
             f'stroke-width="5"/>')
    s.append(f'<path d="M 182 744 C 220 734 300 732 360 732" fill="none" stroke="{WHITE}" stroke-width="6" '
             f'stroke-linecap="round" opacity="0.45"/>')
    for x in (250, 360, 470):
        s.append(f'<circle cx="{x}" cy="752" r="5" fill="{O}" opacity="0.5"/>')
    # tassels hanging from the rim
    for x in (190, 530):
        s.append(f'<path d="M {x} 796 L {x} 812" stroke="{O}" stroke-width="4"/>'
                 f'<path d="M {x - 9} 826 L {x} 806 L {x + 9} 826 Z" fill="{SUNNY}" {LINE} stroke-width="4"/>')
    return ''.join(s)


def tool_bar():
    # a tray along the bottom behind the four category buttons (they stand at y 148)
    return (f'<rect x="12" y="858" width="616" height="180" rx="46" fill="{CREAM}" {LINE} stroke-width="6"/>'
            f'<rect x="26" y="872" width="588" height="152" rx="36" fill="{LAV}" opacity="0.45"/>'
            f'<g fill="{WHITE}" opacity="0.7"><circle cx="48" cy="890" r="6"/><circle cx="592" cy="1006" r="6"/>'
            f'<circle cx="594" cy="892" r="4"/><circle cx="46" cy="1004" r="4"/></g>')


# ------------------------------------------------------------------ buttons

BTN = 108
WHOLE = (156, 372, 572, 744)        # the whole shoe (boots included)


def ghost(kind='pump'):
    """The shoe drawn plain and pale, for the buttons that show one part on it."""
    path = PUMP if kind == 'pump' else BOOT
    return (f'<path d="{PUMP_INSIDE}" fill="{O}" opacity="0.5"/>'
            f'<path d="{path}" fill="{WHITE}" {LINE} stroke-width="5"/>'
            f'<path d="{SOLE}" fill="#efe6f2" {LINE} stroke-width="5"/>')


HEEL_BOX = (456, 552, 576, 744)      # a heel and a little of the sole round it
WEDGE_BOX = (330, 556, 560, 744)


def heel_button(heel, wedge):
    """A heel on its item button, its top just inside the card's rim, left of the padlock."""
    x0, y0, x1, y1 = WEDGE_BOX if wedge else HEEL_BOX
    k = 0.26 if wedge else 0.36
    cx = 12 + k * (x1 - x0) / 2 if wedge else 44
    cy = 15 + k * (y1 - y0) / 2
    return (f'<g transform="translate({cx:.1f} {cy:.1f}) scale({k}) '
            f'translate({-(x0 + x1) / 2:.1f} {-(y0 + y1) / 2:.1f})">{heel}</g>')


def write_buttons(layers):
    design_pics, heel_pics, deco_pics = layers
    for n, (base, motif) in enumerate(SOLES):
        # sole: the sole seen from below, a big footprint in its colours
        defs = motif('scale(0.15)' if n == 5 else 'scale(0.8)') if motif else ''
        inner = f'<g transform="translate(54 56) rotate(-24) translate(-70 -73)">{footprint(base, motif)}</g>'
        out(F, f'ssd_btn_1_{n + 1}.png', BTN, BTN, card(BTN, f'<g transform="translate(54 56) scale(0.78) '
            f'translate(-54 -56)">{inner}</g>'), defs=defs)
        out(F, f'ssd_btn_2_{n + 1}.png', BTN, BTN,
            card(BTN, fit(design_pics[n][0] + bare_sole(), WHOLE, BTN, 12, (54, 58))),
            defs=clip('up', design_pics[n][1]))
        # heels: the heel alone, big, in the upper left, so a price tag's band and padlock leave
        # its shape in sight (only the tip goes under the band)
        out(F, f'ssd_btn_3_{n + 1}.png', BTN, BTN, card(BTN, heel_button(heel_pics[n], n == 2)))
        cx, cy = DECO
        out(F, f'ssd_btn_4_{n + 1}.png', BTN, BTN,
            card(BTN, fit(deco_pics[n], (cx - 66, cy - 58, cx + 66, cy + 62), BTN, 14, (54, 58))))

    # category buttons, 140 x 136, stand 150 apart
    cw, ch = 140, 136
    sole_icon = (f'<g transform="translate(70 66) rotate(-28) scale(0.92) translate(-70 -73)">'
                 f'{footprint(SUNNY, None)}</g>')
    sole_icon = sole_icon.replace(f'fill="{SUNNY}"', f'fill="{ROSE}"', 1)
    design_icon = fit(design_pics[0][0] + bare_sole(), WHOLE, 140, 16, (70, 70))
    brush = (f'<g transform="translate(112 40) rotate(30)">'
             f'<rect x="-7" y="-10" width="14" height="44" rx="6" fill="{SUNNY}" {LINE} stroke-width="4"/>'
             f'<path d="M -9 -10 C -9 -26 0 -36 0 -36 C 0 -36 9 -26 9 -10 Z" fill="{SKY}" {LINE} stroke-width="4"/></g>')
    heel_icon = fit(ghost() + heel_pics[0], (380, 430, 600, 760), 140, 18, (70, 66))
    deco_icon = fit(deco_pics[0], (DECO[0] - 66, DECO[1] - 56, DECO[0] + 66, DECO[1] + 62), 140, 22, (70, 64))
    out(F, 'ssd_btn_1.png', cw, ch, category(cw, ch, SUNNY, sole_icon))
    out(F, 'ssd_btn_2.png', cw, ch, category(cw, ch, SKY, design_icon + brush), defs=clip('up', design_pics[0][1]))
    out(F, 'ssd_btn_3.png', cw, ch, category(cw, ch, MINT, heel_icon))
    out(F, 'ssd_btn_4.png', cw, ch, category(cw, ch, LAV, deco_icon))


# The shoe and its stool are drawn a little larger than their coordinates above, with the toe
# kept clear of the item column at the left edge.
GROW = 'translate(172 736) scale(1.12) translate(-164 -736)'


def layer(name, body, defs=''):
    out(F, name, W, H, f'<g transform="{GROW}">{body}</g>', defs=defs)


def write():
    out(F, 'ssd_bg.jpg', W, H, background())
    out(F, 'ssd_bar.png', W, H, tool_bar())
    layer('ssd_stool.png', stool())
    layer('ssd_sole.png', bare_sole())
    design_pics, heel_pics, deco_pics = [], [], []
    for n, (base, motif) in enumerate(SOLES):
        layer(f'ssd_sole_{n + 1}.png', sole_picture(base, motif), defs=motif('') if motif else '')
    for n, (kind, base, motif, strap) in enumerate(DESIGNS):
        path = PUMP if kind == 'pump' else BOOT
        pic = upper(kind, base, motif, strap, 'up')
        design_pics.append((pic, path))
        layer(f'ssd_design_{n + 1}.png', pic, defs=clip('up', path))
    for n, heel in enumerate(HEELS):
        pic = heel()
        heel_pics.append(pic)
        layer(f'ssd_heel_{n + 1}.png', pic)
    for n, deco in enumerate(DECORATIONS):
        pic = deco(*DECO)
        deco_pics.append(pic)
        layer(f'ssd_decoration_{n + 1}.png', pic)
    write_buttons((design_pics, heel_pics, deco_pics))

"""The designer pictures ("sde_"): six garment shapes, each of six fabrics cut to each shape, the
neck pieces and waist pieces (each is its own item button), and the buttons.

A shape and its fabrics are drawn on the full canvas and line up at (320, 548). The neck pieces are
placed at (320, 748) and the waist pieces at (320, 648), so every shape has its neckline round
y 766..796 and its waist at y 648 (game points, y up). Where the garments lie (game points):
    shoulders y ~790; waist y 648, x 262..378; hem y 376..402; widest skirt x 92..548 (shape 2)
"""
import math

from draw import (O, ROSE, PINK, LAV, VIOLET, MINT, SKY, SUNNY, ORANGE, CREAM, WHITE, LINE, W, H,
                  out, star_path, heart_path, sparkle, daisy, gloss, card, category, fit)

F = 'sde'
PIECE = 96   # neck and waist pieces, and every item button (the row's slots are 100 apart)


def scallops(x_from, x_to, y, n, depth, sag=0):
    """A wavy hem from x_from to x_to: n bumps hanging down by depth; sag bows the hem's middle."""
    s = []
    step = (x_to - x_from) / n
    for i in range(n):
        xa = x_from + (i + 1) * step
        xm = x_from + (i + 0.5) * step
        t = (i + 0.5) / n
        ym = y + sag * 4 * t * (1 - t)
        t2 = (i + 1) / n
        ya = y + sag * 4 * t2 * (1 - t2)
        s.append(f'Q {xm:.1f} {ym + 2 * depth:.1f} {xa:.1f} {ya:.1f}')
    return ' '.join(s)


BODICE = ('M 290 300 Q 320 336 350 300 L 402 306 C 404 350 384 400 378 448 L 262 448 '
          'C 256 400 236 350 238 306 Z')
WAIST_SEAM = 'M 262 448 L 378 448'

SHAPES = [
    {   # 1: A-line dress with puff sleeves
        'pieces': ['M 206 338 C 196 300 226 286 252 296 L 262 340 C 240 360 212 360 206 338 Z',
                   'M 434 338 C 444 300 414 286 388 296 L 378 340 C 400 360 428 360 434 338 Z',
                   'M 262 446 L 378 446 C 420 540 470 640 490 688 Q 320 712 150 688 C 170 640 220 540 262 446 Z',
                   BODICE],
        'details': [WAIST_SEAM, 'M 290 470 C 270 560 250 640 240 698', 'M 350 470 C 370 560 390 640 400 698',
                    'M 216 316 Q 232 330 250 322', 'M 424 316 Q 408 330 390 322'],
        'box': (196, 286, 494, 716),
    },
    {   # 2: ball gown with straps and a scalloped hem
        'pieces': ['M 262 446 L 378 446 C 470 500 540 610 548 684 ' + scallops(548, 92, 684, 8, 7, 8)
                   + ' C 100 610 170 500 262 446 Z',
                   'M 262 448 C 256 410 246 370 248 336 Q 284 322 320 344 Q 356 322 392 336 '
                   'C 394 370 384 410 378 448 Z'],
        'straps': ['M 258 336 L 288 300', 'M 382 336 L 352 300'],
        'details': [WAIST_SEAM, 'M 280 470 C 240 560 190 640 176 690', 'M 360 470 C 400 560 450 640 464 690',
                    'M 320 470 L 320 698'],
        'box': (88, 290, 552, 732),
    },
    {   # 3: sundress with thin straps and a ruffle
        'pieces': ['M 188 628 L 452 628 C 470 660 486 684 494 694 ' + scallops(494, 146, 694, 9, 5, 6)
                   + ' C 154 684 170 660 188 628 Z',
                   'M 264 446 L 376 446 C 410 520 440 580 452 630 L 188 630 C 200 580 230 520 264 446 Z',
                   'M 258 330 L 382 330 C 384 370 380 410 376 448 L 264 448 C 260 410 256 370 258 330 Z'],
        'straps': ['M 268 332 L 286 298', 'M 372 332 L 354 298'],
        'details': [WAIST_SEAM, 'M 188 630 L 452 630', 'M 300 470 C 290 540 276 600 270 628',
                    'M 340 470 C 350 540 364 600 370 628'],
        'box': (140, 290, 500, 722),
    },
    {   # 4: straight dress with long sleeves
        'pieces': ['M 240 304 C 204 318 184 390 176 476 L 214 484 C 222 424 236 384 250 360 Z',
                   'M 400 304 C 436 318 456 390 464 476 L 426 484 C 418 424 404 384 390 360 Z',
                   'M 262 446 L 378 446 C 396 540 410 620 420 690 Q 320 704 220 690 C 230 620 244 540 262 446 Z',
                   BODICE],
        'cuffs': ['M 176 476 L 214 484 L 212 500 L 173 492 Z', 'M 464 476 L 426 484 L 428 500 L 467 492 Z'],
        'details': [WAIST_SEAM, 'M 320 450 L 320 698', 'M 240 560 Q 320 574 400 560'],
        'box': (168, 290, 472, 706),
    },
    {   # 5: tiered dress with cap sleeves
        'pieces': ['M 238 306 C 214 316 204 340 208 358 L 246 352 Z',
                   'M 402 306 C 426 316 436 340 432 358 L 394 352 Z',
                   'M 212 610 Q 320 624 428 610 L 466 690 ' + scallops(466, 174, 690, 7, 6, 8) + ' Z',
                   'M 242 528 Q 320 538 398 528 L 430 614 ' + scallops(430, 210, 614, 6, 6, 10) + ' Z',
                   'M 262 446 L 378 446 L 400 532 ' + scallops(400, 240, 532, 5, 5, 6) + ' Z',
                   BODICE],
        'details': [WAIST_SEAM],
        'box': (170, 290, 470, 716),
    },
    {   # 6: halter-neck mermaid gown
        'pieces': ['M 262 446 L 378 446 C 392 520 388 580 372 620 C 410 660 460 684 484 694 '
                   + scallops(484, 156, 694, 8, 5, 6) + ' C 180 684 230 660 268 620 C 252 580 248 520 262 446 Z',
                   'M 290 300 L 350 300 L 394 340 C 394 380 384 414 378 448 L 262 448 C 256 414 246 380 246 340 Z'],
        'details': [WAIST_SEAM, 'M 268 620 Q 320 634 372 620', 'M 300 630 C 290 660 272 684 260 700',
                    'M 340 630 C 350 660 368 684 380 700'],
        'box': (150, 290, 490, 730),
    },
]

# Fabrics: a colour and a pattern tile, both filling the whole garment.
FABRICS = [
    (ROSE, lambda: (48, 48, f'<g fill="{WHITE}"><circle cx="12" cy="12" r="8"/><circle cx="36" cy="36" r="8"/></g>')),
    (SKY, lambda: (40, 40, f'<rect x="4" width="14" height="40" fill="{WHITE}" opacity="0.9"/>')),
    (PINK, lambda: (64, 64, f'<path d="{heart_path(16, 16, 11)}" fill="{ROSE}" {LINE} stroke-width="2.5"/>'
                            f'<path d="{heart_path(48, 48, 11)}" fill="{ROSE}" {LINE} stroke-width="2.5"/>')),
    (LAV, lambda: (70, 70, f'<path d="{star_path(18, 18, 14, 6)}" fill="{SUNNY}" {LINE} stroke-width="2.5"/>'
                           f'<path d="{star_path(53, 53, 14, 6)}" fill="{SUNNY}" {LINE} stroke-width="2.5"/>')),
    (MINT, lambda: (76, 76, daisy(19, 19, 20, WHITE, SUNNY, 2.5) + daisy(57, 57, 20, WHITE, SUNNY, 2.5))),
    (SUNNY, lambda: (48, 48, f'<rect width="24" height="48" fill="{ORANGE}" opacity="0.5"/>'
                             f'<rect width="48" height="24" fill="{ORANGE}" opacity="0.5"/>')),
]


def fabric_defs(n, transform=''):
    base, tile = FABRICS[n]
    w, h, body = tile()
    t = f' patternTransform="{transform}"' if transform else ''
    return (f'<pattern id="fab" patternUnits="userSpaceOnUse" width="{w}" height="{h}"{t}>'
            f'<rect width="{w}" height="{h}" fill="{base}"/>{body}</pattern>')


def garment(shape, fill, sw=5):
    """A garment shape: its pieces filled and outlined, then its seams, straps and a soft shine."""
    s = []
    for d in shape.get('straps', []):
        s.append(f'<path d="{d}" fill="none" stroke="{O}" stroke-width="{14 + 2 * sw}" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="14" stroke-linecap="round"/>')
    for d in shape['pieces']:
        s.append(f'<path d="{d}" fill="{fill}" {LINE} stroke-width="{sw}"/>')
    for d in shape.get('cuffs', []):
        s.append(f'<path d="{d}" fill="{WHITE}" {LINE} stroke-width="{sw}"/>')
    for d in shape['details']:
        s.append(f'<path d="{d}" fill="none" {LINE} stroke-width="{max(3, sw * 0.6):.1f}" opacity="0.35"/>')
    # shine down the left side of the bodice and a shadow under the waist
    s.append(f'<path d="M 262 330 C 262 370 270 410 276 436" fill="none" stroke="{WHITE}" stroke-width="10" '
             f'stroke-linecap="round" opacity="0.5"/>'
             f'<path d="M 268 456 L 372 456" stroke="{O}" stroke-width="6" opacity="0.12" stroke-linecap="round"/>')
    return ''.join(s)


# ------------------------------------------------------------------ neck pieces (96 x 96, at (320, 748))
# In a piece's own pixels the neckline runs from (18, 0) down to (48, 36) and up to (78, 0).

def neck_collar():
    lobe = ('M 48 34 C 40 50 20 56 10 44 C 2 34 6 14 18 4 Q 30 24 48 34 Z')
    mirror = ('M 48 34 C 56 50 76 56 86 44 C 94 34 90 14 78 4 Q 66 24 48 34 Z')
    return (f'<path d="{lobe}" fill="{WHITE}" {LINE} stroke-width="5"/><path d="{mirror}" fill="{WHITE}" {LINE} '
            f'stroke-width="5"/>'
            f'<path d="M 16 16 C 14 26 18 36 26 40 M 80 16 C 82 26 78 36 70 40" fill="none" stroke="{PINK}" '
            f'stroke-width="4" stroke-linecap="round" stroke-dasharray="5 5"/>'
            f'<circle cx="48" cy="44" r="7" fill="{ROSE}" {LINE} stroke-width="4"/>')


def neck_pearls():
    pts = []
    for i in range(11):
        t = i / 10
        x = 12 + 72 * t
        y = 6 + 52 * 4 * t * (1 - t) * 0.9
        pts.append((x, y))
    pearls = ''.join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="7.5" fill="{CREAM}" {LINE} stroke-width="3.5"/>'
                     f'<circle cx="{x - 2.5:.1f}" cy="{y - 2.5:.1f}" r="2.5" fill="{WHITE}"/>' for (x, y) in pts)
    return pearls + (f'<circle cx="48" cy="66" r="11" fill="{PINK}" {LINE} stroke-width="4"/>'
                     f'<circle cx="44" cy="62" r="3.5" fill="{WHITE}"/>')


def neck_pendant():
    return (f'<path d="M 14 4 Q 24 40 48 52 Q 72 40 82 4" fill="none" stroke="{O}" stroke-width="9" '
            f'stroke-linecap="round"/>'
            f'<path d="M 14 4 Q 24 40 48 52 Q 72 40 82 4" fill="none" stroke="{SUNNY}" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<path d="{heart_path(48, 68, 20)}" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M 34 62 C 34 56 38 52 43 53" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>')


def neck_ruffle():
    pts = []
    n = 9
    for i in range(n + 1):
        a = math.radians(180 - i * 180 / n)
        pts.append((48 + 44 * math.cos(a), 4 + 48 * math.sin(a)))
    d = f'M {pts[0][0]:.1f} {pts[0][1]:.1f} '
    for i in range(n):
        (x1, y1), (x2, y2) = pts[i], pts[i + 1]
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        # bump outwards from the centre (48, 4)
        ox, oy = mx - 48, my - 4
        k = 12 / math.hypot(ox, oy)
        d += f'Q {mx + ox * k:.1f} {my + oy * k:.1f} {x2:.1f} {y2:.1f} '
    d += 'L 78 4 Q 48 40 18 4 Z'
    return (f'<path d="{d}" fill="{LAV}" {LINE} stroke-width="5"/>'
            f'<path d="M 14 10 Q 48 58 82 10" fill="none" stroke="{WHITE}" stroke-width="4" stroke-dasharray="2 8" '
            f'stroke-linecap="round"/>')


def neck_daisies():
    pts = [(14, 10), (26, 34), (48, 46), (70, 34), (82, 10)]
    leaves = ''.join(f'<ellipse cx="{(x1 + x2) / 2:.1f}" cy="{(y1 + y2) / 2 + 2:.1f}" rx="9" ry="5" fill="{MINT}" '
                     f'{LINE} stroke-width="3"/>' for (x1, y1), (x2, y2) in zip(pts, pts[1:]))
    return leaves + ''.join(daisy(x, y, 16, WHITE, SUNNY, 3) for (x, y) in pts)


def neck_bowtie():
    return (f'<path d="M 48 30 L 10 10 Q 2 30 10 50 Z M 48 30 L 86 10 Q 94 30 86 50 Z" fill="{VIOLET}" {LINE} '
            f'stroke-width="5"/>'
            f'<path d="M 20 22 L 28 38 M 76 22 L 68 38" stroke="{LAV}" stroke-width="5" stroke-linecap="round"/>'
            f'<rect x="38" y="18" width="20" height="24" rx="7" fill="{VIOLET}" {LINE} stroke-width="5"/>'
            f'<circle cx="14" cy="30" r="3" fill="{WHITE}"/><circle cx="82" cy="30" r="3" fill="{WHITE}"/>')


NECKS = [neck_collar, neck_pearls, neck_pendant, neck_ruffle, neck_daisies, neck_bowtie]


# ------------------------------------------------------------------ waist pieces (96 x 96, at (320, 648))

def waist_bow():
    return (f'<path d="M 40 54 L 26 90 L 38 84 L 44 94 L 50 58 Z M 56 54 L 70 90 L 58 84 L 52 94 L 46 58 Z" '
            f'fill="{ROSE}" {LINE} stroke-width="4"/>'
            f'<path d="M 48 48 C 34 18 4 22 6 48 C 4 74 34 78 48 48 Z M 48 48 C 62 18 92 22 90 48 '
            f'C 92 74 62 78 48 48 Z" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<rect x="37" y="36" width="22" height="26" rx="8" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="M 16 40 C 18 32 24 30 30 32" fill="none" stroke="{WHITE}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.8"/>')


def waist_rose():
    swirl = 'M 48 48 m -4 0 a 4 4 0 1 1 8 0 a 9 9 0 1 1 -17 1 a 15 15 0 1 1 29 4'
    return (f'<path d="M 60 62 C 82 58 92 72 90 84 C 76 86 64 78 60 62 Z M 36 62 C 14 58 4 72 6 84 '
            f'C 20 86 32 78 36 62 Z" fill="{MINT}" {LINE} stroke-width="4"/>'
            f'<circle cx="48" cy="48" r="30" fill="{ROSE}" {LINE} stroke-width="5"/>'
            f'<path d="{swirl}" fill="none" {LINE} stroke-width="4"/>'
            f'<path d="M 28 38 C 30 30 36 24 44 22" fill="none" stroke="{WHITE}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.7"/>')


def waist_heart():
    wings = (f'<path d="M 30 40 C 18 26 4 30 4 40 C 10 42 12 48 20 50 C 14 54 18 60 28 58 Z" fill="{WHITE}" '
             f'{LINE} stroke-width="4"/>'
             f'<path d="M 66 40 C 78 26 92 30 92 40 C 86 42 84 48 76 50 C 82 54 78 60 68 58 Z" fill="{WHITE}" '
             f'{LINE} stroke-width="4"/>')
    return (wings + f'<path d="{heart_path(48, 48, 30)}" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<path d="{heart_path(48, 48, 16)}" fill="{ORANGE}"/>'
            f'<path d="M 30 38 C 30 30 36 26 42 28" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>')


def waist_butterfly():
    def wing(sx):
        x = lambda v: 48 + sx * v
        return (f'<path d="M 48 46 C {x(14)} 10 {x(48)} 8 {x(44)} 38 C {x(42)} 50 {x(20)} 50 48 46 Z" fill="{SKY}" '
                f'{LINE} stroke-width="5"/>'
                f'<path d="M 48 48 C {x(32)} 52 {x(38)} 80 {x(22)} 82 C {x(10)} 84 {x(4)} 64 48 48 Z" fill="{LAV}" '
                f'{LINE} stroke-width="5"/>'
                f'<circle cx="{x(30)}" cy="30" r="7" fill="{WHITE}" opacity="0.9"/>')
    return (wing(-1) + wing(1) + f'<ellipse cx="48" cy="50" rx="7" ry="24" fill="{VIOLET}" {LINE} stroke-width="5"/>'
            f'<path d="M 45 28 Q 40 14 32 10 M 51 28 Q 56 14 64 10" fill="none" {LINE} stroke-width="4"/>')


def waist_star():
    return (f'<path d="{star_path(48, 52, 40, 18)}" fill="{SUNNY}" {LINE} stroke-width="5"/>'
            f'<path d="{star_path(48, 54, 18, 8)}" fill="{WHITE}" opacity="0.6"/>'
            + sparkle(12, 16, 10, WHITE, f'{LINE} stroke-width="3"')
            + sparkle(84, 80, 8, WHITE, f'{LINE} stroke-width="3"'))


def waist_rainbow():
    bands = ''.join(f'<path d="M {8 + 9 * i} 62 A {40 - 9 * i} {40 - 9 * i} 0 0 1 {88 - 9 * i} 62" fill="none" '
                    f'stroke="{c}" stroke-width="9"/>' for i, c in enumerate((ROSE, SUNNY, MINT, SKY)))
    return (f'<path d="M 4 62 A 44 44 0 0 1 92 62 L 62 62 A 14 14 0 0 0 34 62 Z" fill="none" {LINE} '
            f'stroke-width="10"/>' + bands
            + ''.join(f'<g fill="{WHITE}" {LINE} stroke-width="4"><circle cx="{x - 8}" cy="70" r="9"/>'
                      f'<circle cx="{x + 6}" cy="66" r="12"/><circle cx="{x + 16}" cy="74" r="8"/>'
                      f'<rect x="{x - 14}" y="70" width="36" height="12" rx="6"/></g>'
                      f'<g fill="{WHITE}"><circle cx="{x - 8}" cy="70" r="7"/><circle cx="{x + 6}" cy="66" r="10"/>'
                      f'<circle cx="{x + 16}" cy="74" r="6"/><rect x="{x - 12}" y="72" width="32" height="8" rx="4"/>'
                      f'</g>' for x in (14, 72)))


WAISTS = [waist_bow, waist_rose, waist_heart, waist_butterfly, waist_star, waist_rainbow]


# ------------------------------------------------------------------ buttons

SHAPE_CARD = '#efe6ff'


def swatch(n):
    """A round fabric swatch with a pinked edge, 96 x 96."""
    pts = []
    for i in range(48):
        r = 40 if i % 2 == 0 else 35
        a = math.radians(i * 7.5)
        pts.append(f'{48 + r * math.cos(a):.1f} {50 + r * math.sin(a):.1f}')
    d = 'M ' + ' L '.join(pts) + ' Z'
    return (f'<path d="{d}" fill="url(#fab)" {LINE} stroke-width="4"/>'
            f'<path d="M 24 34 C 28 24 36 18 46 16" fill="none" stroke="{WHITE}" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.7"/>')


def write_buttons():
    for n, shape in enumerate(SHAPES):
        out(F, f'sde_btn_1_{n + 1}.png', PIECE, PIECE,
            card(PIECE, fit(garment(shape, WHITE, 12), shape['box'], PIECE, 10, (48, 50)), SHAPE_CARD))
        out(F, f'sde_btn_2_{n + 1}.png', PIECE, PIECE, card(PIECE, swatch(n)),
            defs=fabric_defs(n, 'scale(0.7)'))
        out(F, f'sde_btn_3_{n + 1}.png', PIECE, PIECE, NECKS[n]())
        out(F, f'sde_btn_4_{n + 1}.png', PIECE, PIECE, WAISTS[n]())

    cw, ch = 140, 136
    dress = fit(garment(SHAPES[0], WHITE, 10), SHAPES[0]['box'], 140, 22, (62, 66))
    scissors = (f'<g transform="translate(106 88) rotate(-35)">'
                f'<circle cx="-8" cy="20" r="9" fill="none" stroke="{O}" stroke-width="9"/>'
                f'<circle cx="8" cy="20" r="9" fill="none" stroke="{O}" stroke-width="9"/>'
                f'<circle cx="-8" cy="20" r="9" fill="none" stroke="{SUNNY}" stroke-width="4"/>'
                f'<circle cx="8" cy="20" r="9" fill="none" stroke="{SUNNY}" stroke-width="4"/>'
                f'<path d="M -3 10 L 6 -28 L 3 10 Z M 3 10 L -6 -28 L -3 10 Z" fill="{WHITE}" {LINE} '
                f'stroke-width="4"/></g>')
    swatches = ''
    for k, (n, dx, rot) in enumerate(((4, -26, -16), (2, 26, 16), (0, 0, 0))):
        swatches += (f'<g transform="translate({70 + dx} {62 + abs(dx) * 0.2}) rotate({rot}) scale(0.62) '
                     f'translate(-48 -50)">{swatch(n).replace("url(#fab)", f"url(#fab{n})")}</g>')
    defs = ''.join(fabric_defs(n, 'scale(0.45)').replace('id="fab"', f'id="fab{n}"') for n in (0, 2, 4))
    out(F, 'sde_btn_1.png', cw, ch, category(cw, ch, ROSE, dress + scissors))
    out(F, 'sde_btn_2.png', cw, ch, category(cw, ch, SKY, swatches), defs=defs)
    out(F, 'sde_btn_3.png', cw, ch, category(cw, ch, MINT,
                                             f'<g transform="translate(70 62) scale(1.05) translate(-48 -44)">'
                                             f'{neck_pearls()}</g>'))
    out(F, 'sde_btn_4.png', cw, ch, category(cw, ch, LAV,
                                             f'<g transform="translate(70 64) scale(1.0) translate(-48 -52)">'
                                             f'{waist_bow()}</g>'))


def write():
    for s, shape in enumerate(SHAPES):
        out(F, f'sde_shape_{s + 1}.png', W, H, garment(shape, WHITE))
        for n in range(len(FABRICS)):
            out(F, f'sde_shape_{s + 1}_{n + 1}.png', W, H, garment(shape, 'url(#fab)'), defs=fabric_defs(n))
    write_buttons()

#!/usr/bin/env python3
"""Lays out the shoe-decoration and designer screens from a built asset root, to look at them.

    python3 art/activities/shoes/preview_shoes.py ASSET_ROOT [OUT_DIR] [--boxes]

Writes OUT_DIR/screen_<name>.png (default /tmp/artshoes); --boxes outlines each button's bounding box
(its hit area). Needs ImageMagick's convert.
"""
import os
import subprocess
import sys

args = [a for a in sys.argv[1:] if not a.startswith('--')]
ROOT = args[0]
OUT = args[1] if len(args) > 1 else '/tmp/artshoes'
BOXES = '--boxes' in sys.argv
H = 1096

INDEX = {}
with open(os.path.join(ROOT, 'index.tsv')) as f:
    for line in f:
        p = line.split()
        INDEX[p[0]] = tuple(int(v) for v in p[1:])

C = (320, 548)
SSD_ITEMS = [(80 + 15, y + 85) for y in (828, 713, 593, 478, 358, 248)]
SSD_CATS = [(x, 148) for x in (100, 250, 400, 550)]
SDE_ITEMS = [(x, 148) for x in (80, 180, 280, 380, 480, 580)]
SDE_CATS = [(x, 288) for x in (100, 250, 400, 550)]
# the dress scene's backdrop and panel, until they are drawn
STAND_INS = {'sdd_bg.jpg': 'ssd_bg.jpg', 'sdd_bar.png': 'ssd_bar.png'}
FRAME = [('c_coin_menu.png', 320, 1008), ('c_btn_next.png', 540, 988)]


def shoe(sole='ssd_sole.png', design=None, heel=None, deco=None):
    s = [('ssd_bg.jpg',) + C, ('ssd_stool.png',) + C, (sole,) + C]
    if design:
        s.append((design,) + C)
    if heel:
        s.append((heel,) + C)
    s.append(('ssd_bar.png',) + C)
    if deco:
        s.append((deco,) + C)
    return s


def column(c, locked=True):
    s = [('ssd_bar1.png', 335, 598)] + [(f'ssd_btn_{c}_{n + 1}.png',) + p for n, p in enumerate(SSD_ITEMS)]
    if locked:
        s += [(f'c_coin_{k}.png',) + SSD_ITEMS[k + 1] for k in range(1, 5)]
    return s


def design(shape=1, pattern=None, neck=None, waist=None):
    s = [('sdd_bg.jpg',) + C, ('sdd_bar.png',) + C, (f'sde_shape_{shape}.png',) + C]
    if pattern:
        s.append((f'sde_shape_{shape}_{pattern}.png',) + C)
    if neck:
        s.append((f'sde_btn_3_{neck}.png', 320, 748))
    if waist:
        s.append((f'sde_btn_4_{waist}.png', 320, 648))
    return s


def row(c, locked=True):
    s = [(f'sde_btn_{c}_{n + 1}.png',) + p for n, p in enumerate(SDE_ITEMS)]
    if locked:
        s += [(f'c_coin_{k}.png',) + SDE_ITEMS[k + 1] for k in range(1, 5)]
    return s


CATS_SSD = [(f'ssd_btn_{c + 1}.png',) + p for c, p in enumerate(SSD_CATS)]
CATS_SDE = [(f'sde_btn_{c + 1}.png',) + p for c, p in enumerate(SDE_CATS)]

SCREENS = {
    'ssd_start': shoe() + CATS_SSD + FRAME[:1],
    'ssd_soles': shoe() + CATS_SSD + column(1) + FRAME[:1],
}
for n in range(1, 7):
    SCREENS[f'ssd_shoe_{n}'] = shoe(f'ssd_sole_{n}.png', f'ssd_design_{n}.png', f'ssd_heel_{n}.png',
                                    f'ssd_decoration_{n}.png') + CATS_SSD + FRAME
for c in (2, 3, 4):
    SCREENS[f'ssd_column_{c}'] = shoe('ssd_sole_2.png', 'ssd_design_3.png', 'ssd_heel_1.png') + CATS_SSD \
        + column(c, c != 4) + FRAME[:1]
SCREENS['sde_start'] = design() + CATS_SDE + FRAME[:1]
for c in (1, 2, 3, 4):
    SCREENS[f'sde_row_{c}'] = design(2, 1 if c > 2 else None, 1 if c == 4 else None) + CATS_SDE + row(c, c != 3) \
        + FRAME[:1]
for n in range(1, 7):
    SCREENS[f'sde_design_{n}'] = design(n, (n % 6) + 1, n, 7 - n) + CATS_SDE + FRAME


def compose(name, items):
    cmd = ['convert', '-size', f'640x{H}', 'xc:#888888']
    boxes = []
    for (pic, x, y) in items:
        path = os.path.join(ROOT, pic)
        if not os.path.exists(path) and pic in STAND_INS:
            pic = STAND_INS[pic]
            path = os.path.join(ROOT, pic)
        if not os.path.exists(path):
            print('missing', pic)
            continue
        w, h, tx, ty, tw, th = INDEX.get(pic, (0, 0, 0, 0, 0, 0))
        if not w:
            out = subprocess.run(['identify', '-format', '%w %h', path], capture_output=True, text=True).stdout
            w, h = (int(v) for v in out.split())
            tx = ty = 0
        left = round(x - w / 2) + tx
        top = round(H - y - h / 2) + ty
        cmd += ['(', path, '+repage', ')', '-geometry', f'+{left}+{top}', '-composite']
        if 'btn' in pic or 'coin_' in pic:
            boxes.append((round(x - w / 2), round(H - y - h / 2), round(x + w / 2), round(H - y + h / 2)))
    if BOXES:
        for (x0, y0, x1, y1) in boxes:
            cmd += ['-fill', 'none', '-stroke', 'red', '-draw', f'rectangle {x0},{y0} {x1},{y1}']
    cmd.append(os.path.join(OUT, f'screen_{name}.png'))
    subprocess.run(cmd, check=True)


os.makedirs(OUT, exist_ok=True)
for name, items in SCREENS.items():
    if not args[2:] or name in args[2:]:
        compose(name, items)

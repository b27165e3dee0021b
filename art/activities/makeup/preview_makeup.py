#!/usr/bin/env python3
"""Lays out each step of the make-up scene and its pop-up from a built asset root, to look at
before the game shows them.

    python3 art/activities/makeup/preview_makeup.py ASSET_ROOT [OUT_DIR] [--boxes]

Build the asset root first (art/tools/build_assets.py --out ASSET_ROOT). Pictures are placed as the
game places them: anchor at the centre of their untrimmed size, trimmed pixels at their offset from
index.tsv. --boxes also outlines the hit areas (untrimmed boxes). Needs ImageMagick's convert.
"""
import os
import subprocess
import sys

args = [a for a in sys.argv[1:] if not a.startswith('--')]
ROOT = args[0]
OUT = args[1] if len(args) > 1 else '/tmp/artmakeup/preview'
BOXES = '--boxes' in sys.argv
H = 1096

GIRL = [('sfm_bg.jpg', 320, 548), ('sw_chr.png', 320, 548), ('sw_eyes_open.png', 320, 548)]
TABLE = [('sw_table.png', 320, 548)]
HAIR = [('sw_hairs.png', 320, 548)]
BROWS = [('sw_eye_brow_1.png', 356, 868), ('sw_eye_brow_2.png', 260, 868)]
TOOLS = [('sfm_steamer.png', 320, 198), ('sw_towel.png', 520, 198), ('p3_rect.png', 350, 548),
         ('sfm_machine.png', 120, 198)]
COUNTER = [('c_coin_menu.png', 320, 1018)]


def scene(lips=1, blush=None, band=None, fuzz=True, brows=False, extra=()):
    s = GIRL + [(f'sfm_lips_{lips}.png', 295, 575)]
    if fuzz:
        s.append(('sfm_hairs.png', 320, 768))
    s += TABLE + (BROWS if brows else []) + COUNTER + HAIR
    if blush:
        s.append((f'sfm_blush_{blush}.png', 295, 575))
    if band:
        s.append((f'sfm_band_{band}.png', 295, 575))
    return s + list(extra)


ITEMS = [(80 + 100 * n, 308) for n in range(6)]


def popup(cat, item, open_items=True, locked=True):
    close = {1: 'sfm_chr.png', 2: 'sfm_face.png', 3: 'sfm_face_1.png'}[cat]
    face = {1: 'sfmp_lips_', 2: 'sfmp_blush_', 3: 'sfmp_band_'}[cat]
    hair = {1: None, 2: 'sfmp_hairs.png', 3: 'sfmp_hairs_1.png'}[cat]
    btn = {1: 'sfm_btn_1_', 2: 'sfmp_btn_blush_1_', 3: 'sfmp_btn_band_1_'}[cat]
    s = [('sfm_bg_trans.png', 320, 548), ('sfm_popbg.png', 320, 548)]
    if open_items:
        s.append(('sfm_bar_1.png', 320, 298))
    s += [(close, 320, 548)]
    if item:
        s.append((f'{face}{item}.png', 320, 548))
    if hair:
        s.append((hair, 320, 548))
    s += [('sfm_bar.png', 320, 548), ('c_coin_menu.png', 320, 1018), (f'sfm_btn_{cat}.png', 320, 128)]
    if open_items:
        s += [(f'{btn}{n + 1}.png', x, y) for n, (x, y) in enumerate(ITEMS)]
        if locked:
            s += [(f'c_coin_{k}.png', ITEMS[k + 1][0], ITEMS[k + 1][1]) for k in range(1, 5)]
    if item:
        s.append(('c_btn_next.png', 540, 968))
    return s


SCREENS = {
    'stage1_start': scene(brows=True, extra=TOOLS),
    'stage1_machine': scene(brows=True, extra=[('sfm_steamer.png', 320, 198), ('sw_towel.png', 520, 198),
                                              ('p3_rect.png', 350, 548), ('sfm_machine.png', 300, 760)]),
    'stage1_steamer': scene(brows=True, fuzz=False,
                            extra=[(f'sw_water_drops_{n}.png', 320, 818) for n in range(1, 6)]
                            + [('sfm_steamer.png', 310, 700), ('sw_towel.png', 520, 198), ('p3_rect.png', 350, 548)]),
    'stage1_button': scene(fuzz=False, extra=[('p3_rect.png', 350, 548), ('sfm_btn_1.png', 320, 198)]),
    'stage2': scene(lips=2, fuzz=False, extra=[('p3_rect.png', 350, 548), ('sfm_btn_2.png', 320, 198)]),
    'stage3': scene(lips=3, blush=2, fuzz=False, extra=[('p3_rect.png', 350, 548), ('sfm_btn_3.png', 320, 198)]),
    'stage4': scene(lips=4, blush=4, band=1, fuzz=False, extra=[('p3_rect.png', 350, 548), ('c_btn_next.png', 520, 948)]),
    'popup_lips': popup(1, 1),
    'popup_blush': popup(2, None),
    'popup_band': popup(3, 5, open_items=False),
}
for n in range(1, 7):
    SCREENS[f'worn_{n}'] = scene(lips=n, blush=n, band=n, fuzz=False)
    SCREENS[f'close_lips_{n}'] = popup(1, n, open_items=False)
    SCREENS[f'close_blush_{n}'] = popup(2, n, open_items=False)
    SCREENS[f'close_band_{n}'] = popup(3, n, open_items=False)

HITS = {
    'stage1_start': [('sw_froth.png', 305, 808)] + TOOLS + BROWS,
    'stage1_button': [('sfm_btn_1.png', 320, 198)],
    'popup_lips': [(f'sfm_btn_1_{n + 1}.png', x, y) for n, (x, y) in enumerate(ITEMS)] + [('sfm_btn_1.png', 320, 128)],
}


def index():
    rows = {}
    with open(os.path.join(ROOT, 'index.tsv')) as f:
        for line in f:
            t = line.rstrip('\n').split('\t')
            rows[t[0]] = tuple(int(v) for v in t[1:7])
    return rows


def size_of(name, rows):
    if name in rows:
        return rows[name][0], rows[name][1]
    out = subprocess.run(['identify', '-format', '%w %h', os.path.join(ROOT, name)], check=True,
                         capture_output=True, text=True).stdout.split()
    return int(out[0]), int(out[1])


def compose(name, items, rows):
    cmd = ['convert', '-size', f'640x{H}', 'xc:#ffffff']
    for (pic, x, y) in items:
        w, h = size_of(pic, rows)
        ox, oy = (rows[pic][2], rows[pic][3]) if pic in rows else (0, 0)
        cmd += [os.path.join(ROOT, pic), '-geometry', f'+{round(x - w / 2 + ox)}+{round(H - y - h / 2 + oy)}',
                '-composite']
    if BOXES:
        for (pic, x, y) in HITS.get(name, []):
            w, h = size_of(pic, rows)
            x0, y0 = x - w / 2, H - y - h / 2
            cmd += ['-fill', 'none', '-stroke', '#00a0ff', '-strokewidth', '2',
                    '-draw', f'rectangle {x0},{y0} {x0 + w - 1},{y0 + h - 1}']
    cmd.append(os.path.join(OUT, f'screen_{name}.png'))
    subprocess.run(cmd, check=True)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    rows = index()
    for name, items in SCREENS.items():
        compose(name, items, rows)
    print(f'wrote {OUT}')

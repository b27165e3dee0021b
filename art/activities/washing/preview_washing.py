#!/usr/bin/env python3
"""Renders the washing pictures from their manifest and lays out each step of the
washing and hair-styling scenes, to look at before the game shows them.

    python3 art/activities/washing/preview_washing.py [OUT_DIR] [--boxes]

Needs rsvg-convert and ImageMagick's convert. Writes OUT_DIR/<picture> and
OUT_DIR/screen_<name>.png; --boxes also outlines the hit areas (bounding boxes).
"""
import os
import subprocess
import sys

ART = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
args = [a for a in sys.argv[1:] if not a.startswith('--')]
OUT = args[0] if args else '/tmp/artwash'
BOXES = '--boxes' in sys.argv
H = 1096

GIRL = [('sw_bg.jpg', 320, 548), ('sw_chr.png', 320, 548), ('sw_eyes_open.png', 320, 548),
        ('sw_lips.png', 320, 548), ('sw_table.png', 320, 548)]
BUBBLES = [(205, 648), (205, 648), (205, 748), (205, 748), (205, 778), (205, 818), (205, 858), (205, 888),
           (205, 928), (355, 928), (305, 938), (255, 928), (305, 938), (405, 898), (405, 698), (405, 858)]
TOOLS_1 = [('sw_soap.png', 120, 198), ('sw_shower.png', 320, 198, 0.5), ('sw_towel.png', 520, 198)]
BROWS = [('sw_eye_brow_1.png', 356, 868), ('sw_eye_brow_2.png', 260, 868)]
DIRT = [('sw_dirt_1.png', 220, 888), ('sw_dirt_2.png', 440, 848, 0.7)]
ITEMS = [(95, 913), (95, 798), (95, 678), (95, 563), (95, 443), (95, 333)]

# (picture, x, y[, scale[, opacity]]) in game points, anchor at the centre, in drawing order
SCREENS = {
    'wash_start': GIRL + [('sw_face_dirt.png', 320, 768), ('sw_hairs.png', 320, 548)] + DIRT + BROWS + TOOLS_1,
    'wash_soap': GIRL + [('sw_face_dirt.png', 320, 768, 1, 0.4), ('sw_froth.png', 305, 808, 1, 0.6),
                         ('sw_hairs.png', 320, 548)] + DIRT + BROWS
    + [('sw_soap.png', 300, 790), ('sw_shower.png', 320, 198, 0.5), ('sw_towel.png', 520, 198)],
    'wash_shower': GIRL + [('sw_froth.png', 305, 808, 1, 0.5), ('sw_hairs.png', 320, 548)] + DIRT + BROWS
    + [(f'sw_water_drops_{n}.png', 320, 818, 1, 0.5) for n in range(1, 6)]
    + [('sw_shower.png', 330, 800, 0.5), ('sw_towel.png', 520, 198)],
    'wash_towel': GIRL + [('sw_hairs.png', 320, 548)] + DIRT + BROWS
    + [(f'sw_water_drops_{n}.png', 320, 818) for n in range(1, 6)] + [('sw_towel.png', 520, 198)],
    'wash_shampoo': GIRL + [('sw_hairs.png', 320, 548)] + DIRT + BROWS
    + [('sw_shampoo.png', 120, 198), ('sw_shower.png', 320, 198, 0.5), ('sw_towel.png', 520, 198)],
    'wash_foam': GIRL + [('sw_hairs.png', 320, 548)] + BROWS + [('sw_bubbles.png', x, y) for (x, y) in BUBBLES]
    + [('sw_shampoo.png', 120, 198), ('sw_shower.png', 320, 198, 0.5), ('sw_towel.png', 520, 198)],
    'wash_drips': GIRL + [('sw_hairs.png', 320, 548)] + BROWS
    + [(f'sw_dops_{n}.png', 320, 752) for n in range(1, 11)]
    + [('sw_shampoo.png', 120, 198), ('sw_shower.png', 320, 198, 0.3), ('sw_towel.png', 420, 770)],
    'wash_tweezers': GIRL + [('sw_hairs.png', 320, 548)] + BROWS + [('sw_tweezers.png', 436, 928)],
    'wash_tweezers2': GIRL + [('sw_hairs.png', 320, 548)] + BROWS[1:] + [('sw_tweezers_1.png', 270, 928)],
    'hair_panel': GIRL + [('sw_hairs.png', 320, 548)]
    + [(f'sw_btn_1_{n + 1}.png', x, y) for n, (x, y) in enumerate(ITEMS)]
    + [('sw_btn_1.png', 170, 198), ('sw_btn_2.png', 470, 198)],
    'pin_panel': GIRL + [('sw_hairs_3.png', 320, 548), ('sw_pin_2.png', 320, 548)]
    + [(f'sw_btn_2_{n + 1}.png', x, y) for n, (x, y) in enumerate(ITEMS)]
    + [('sw_btn_1.png', 170, 198), ('sw_btn_2.png', 470, 198)],
}
for n in range(1, 7):
    SCREENS[f'style_{n}'] = GIRL + [(f'sw_hairs_{n}.png', 320, 548), (f'sw_pin_{n}.png', 320, 548)]

# hit areas of each screen: (picture, x, y[, scale])
HITS = {
    'wash_start': [('sw_froth.png', 305, 808), ('sw_water_drops_1.png', 320, 818)] + TOOLS_1 + BROWS,
    'wash_foam': [('sw_bubbles.png', x, y) for (x, y) in BUBBLES] + [('sw_dops_10.png', 320, 752)],
    'hair_panel': [(f'sw_btn_1_{n + 1}.png', x, y) for n, (x, y) in enumerate(ITEMS)]
    + [('sw_btn_1.png', 160, 188), ('sw_btn_2.png', 480, 188)],
}


def manifest():
    sizes = {}
    with open(os.path.join(ART, 'manifest', 'washing.txt')) as f:
        for line in f:
            t = line.split()
            if not t or t[0].startswith('#'):
                continue
            w, h = t[1].split('x')
            sizes[t[0]] = (int(w), int(h), t[2])
    return sizes


def render(sizes):
    os.makedirs(OUT, exist_ok=True)
    for name, (w, h, src) in sizes.items():
        png = os.path.join(OUT, name.rsplit('.', 1)[0] + '.png')
        subprocess.run(['rsvg-convert', '-w', str(w), '-h', str(h), os.path.join(ART, src), '-o', png], check=True)


def compose(name, items, sizes):
    cmd = ['convert', '-size', f'640x{H}', 'xc:#ffffff']
    for it in items:
        pic, x, y = it[0], it[1], it[2]
        k = it[3] if len(it) > 3 else 1
        a = it[4] if len(it) > 4 else 1
        w, h, _ = sizes[pic]
        sw, sh = round(w * k), round(h * k)
        png = os.path.join(OUT, pic.rsplit('.', 1)[0] + '.png')
        cmd += ['(', png, '-resize', f'{sw}x{sh}!', '-channel', 'A', '-evaluate', 'multiply', str(a), '+channel', ')',
                '-geometry', f'+{round(x - sw / 2)}+{round(H - y - sh / 2)}', '-composite']
    if BOXES:
        for it in HITS.get(name, []):
            pic, x, y = it[0], it[1], it[2]
            k = it[3] if len(it) > 3 else 1
            w, h, _ = sizes[pic]
            x0, y0 = x - w * k / 2, H - y - h * k / 2
            cmd += ['-fill', 'none', '-stroke', '#00a0ff', '-strokewidth', '2',
                    '-draw', f'rectangle {x0},{y0} {x0 + w * k},{y0 + h * k}']
    cmd.append(os.path.join(OUT, f'screen_{name}.png'))
    subprocess.run(cmd, check=True)


if __name__ == '__main__':
    sizes = manifest()
    render(sizes)
    for name, items in SCREENS.items():
        compose(name, items, sizes)
    print(f'wrote {OUT}')

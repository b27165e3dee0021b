#!/usr/bin/env python3
"""Renders the shell pictures from the manifest and lays each screen out at
rest, to look at before the game shows them.

    python3 art/shell/preview.py [OUT_DIR]     (default /tmp/artshell)

Needs rsvg-convert and ImageMagick's convert. Writes OUT_DIR/<picture> and
OUT_DIR/screen_<name>.png.
"""
import os
import subprocess
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[1] if len(sys.argv) > 1 else '/tmp/artshell'
H = 1096

# (picture, x, y, scale, rotation, opacity) in game points, y up, anchor at the centre
SCREENS = {
    'home': [('sh_bg.jpg', 320, 548, 1, 0, 1),
             ('sh_chr.png', 320, 548, 0.9, 0, 1), ('@sh_eyes_open.png', 320, 548, 0.9, 0, 1),
             ('sh_name_1.png', 320, 548, 1, 0, 1), ('sh_name_2.png', 320, 548, 1, 0, 1),
             ('sh_name_3.png', 320, 548, 1, 0, 1), ('sh_name_4.png', 320, 548, 1, 0, 1),
             ('sh_btn_play.png', 320, 478, 1, 0, 1), ('sh_more_games.png', 540, 108, 1, 0, 1),
             ('sh_btn_rate.png', 540, 328, 1, 0, 1), ('sh_btn_sound.png', 540, 548, 0.8, 0, 1)],
    'exit': [('screen_home.png', 320, 548, 1, 0, 1),
             ('e_overlay_black.png', 320, 548, 1, 0, 200 / 255), ('e_overlay.png', 320, 548, 1, 0, 1),
             ('e_btn_yes.png', 215, 376, 1, 0, 1), ('e_btn_no.png', 425, 376, 1, 0, 1),
             ('sh_moreGames1.png', 210, 746, 1.1, 0, 1), ('sh_moreGames2.png', 430, 746, 1.1, 0, 1),
             ('sh_moreGames3.png', 210, 526, 1.1, 0, 1), ('sh_moreGames4.png', 430, 526, 1.1, 0, 1)],
    'selection': [('ss_bg.jpg', 320, 548, 1, 0, 1), ('ss_chr.png', 320, 548, 1, 0, 1),
                  ('ss_lips_smile.png', 320, 548, 1, 0, 1), ('ss_eyes_open.png', 320, 548, 1, 0, 1)]
                 + [(f'ss_btn_{k + 1}.png', x, y, 1, 0, 1) for k, (x, y) in enumerate(
                     ((140, 848), (500, 848), (130, 548), (507, 548), (140, 238), (500, 238)))],
    'loading': [('sl_bg.jpg', 320, 548, 1, 0, 1), ('%sl_bar.png', 93, 478, 0.6, 0, 1),
                ('sl_shoes.png', 320, 448, 1, 5, 1), ('sl_bar_bg.png', 320, 528, 1, 0, 1)],
    'bonus': [('sdb_bg.jpg', 320, 548, 1, 0, 1), ('sdb_name.png', 320, 548, 1, 0, 1),
              ('sdb_circle.png', 320, 548, 1, 0, 1)]
             + [('sdb_tick.png', x, y, 1, 0, 1) for (x, y) in ((320, 688), (480, 668), (480, 548))],
}


def manifest():
    with open(os.path.join(ART, 'manifest', 'shell.txt')) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            name, size, src, *kv = line.split()
            w, h = (int(v) for v in size.split('x'))
            yield name, w, h, src, dict(p.split('=', 1) for p in kv)


def render_all():
    os.makedirs(os.path.join(OUT, 'src'), exist_ok=True)
    sizes = {}
    for name, w, h, src, keys in manifest():
        text = open(os.path.join(ART, src)).read()
        for k, v in keys.items():
            text = text.replace('{{' + k + '}}', v)
        tmp = os.path.join(OUT, 'src', name + '.svg')
        open(tmp, 'w').write(text)
        png = os.path.join(OUT, name) if name.endswith('.png') else tmp + '.png'
        subprocess.run(['rsvg-convert', '-w', str(w), '-h', str(h), tmp, '-o', png], check=True)
        if name.endswith('.jpg'):
            subprocess.run(['convert', png, '-background', 'white', '-flatten', '-quality', '92',
                            os.path.join(OUT, name)], check=True)
        sizes[name] = (w, h)
    return sizes


def compose(screen, items, sizes):
    cmd = ['convert', '-size', f'640x{H}', 'xc:white']
    for pic, x, y, scale, rot, alpha in items:
        child = pic.startswith('@')     # same canvas as the item before it
        bar = pic.startswith('%')       # progress bar: anchor (0, 0), shown partly filled
        pic = pic.lstrip('@%')
        path = os.path.join(OUT, pic)
        if not os.path.exists(path):
            continue
        w, h = sizes.get(pic, (640, H))
        part = ['(', path]
        if bar:
            part += ['-crop', f'{int(w * scale)}x{h}+0+0', '+repage', ')']
            cmd += part + ['-geometry', f'+{x}+{H - y - h}', '-composite']
            continue
        if scale != 1:
            part += ['-resize', f'{scale * 100}%']
        if rot:
            part += ['-background', 'none', '-rotate', str(-rot)]
        if alpha != 1:
            part += ['-alpha', 'set', '-channel', 'A', '-evaluate', 'multiply', str(alpha), '+channel']
        part += [')']
        sw, sh = w * scale, h * scale
        if rot:
            import math
            a = math.radians(rot)
            sw, sh = (abs(sw * math.cos(a)) + abs(sh * math.sin(a)), abs(sw * math.sin(a)) + abs(sh * math.cos(a)))
        left, top = round(x - sw / 2), round(H - y - sh / 2)
        cmd += part + ['-geometry', f'{left:+d}{top:+d}', '-composite']
    cmd += [os.path.join(OUT, f'screen_{screen}.png')]
    subprocess.run(cmd, check=True)


if __name__ == '__main__':
    sizes = render_all()
    for screen, items in SCREENS.items():
        compose(screen, items, sizes)
    print('rendered', len(sizes), 'pictures into', OUT)

#!/usr/bin/env python3
"""Lays the dress and bag scenes out at their game positions, one 640 x 1096 PNG per step, to look at.

    python3 art/activities/dress/preview_dress.py OUT_DIR

Renders the SVGs of this folder with rsvg-convert (untrimmed, so a picture's centre is its position)
and composes them with ImageMagick. Game point (x, y) is pixel (x, 1096 - y).
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
COMMON = os.path.join(os.path.dirname(os.path.dirname(HERE)), 'common')
SHARED = os.path.join(os.path.dirname(HERE), 'shared')


# pictures of other folders: name -> (source, price)
ALIASES = {'c_coin_menu': ('coin_counter', ''), 'c_btn_next': ('btn_finish', ''),
           'c_coin_1': ('price_tag', '50'), 'c_coin_2': ('price_tag', '60'), 'c_coin_3': ('price_tag', '80'),
           'c_coin_4': ('price_tag', '100')}


def render(name, cache):
    png = os.path.join(cache, name + '.png')
    if not os.path.exists(png):
        source, price = ALIASES.get(name, (name, ''))
        for folder in (HERE, COMMON, SHARED):
            src = os.path.join(folder, source + '.svg')
            if os.path.exists(src):
                text = open(src).read().replace('{{price}}', price).replace('{{dy}}', '0').replace('{{shade}}', '0')
                tmp = png + '.svg'
                with open(tmp, 'w') as f:
                    f.write(text)
                subprocess.run(['rsvg-convert', tmp, '-o', png], check=True)
                break
        else:
            raise SystemExit(f'no source for {name}')
    return png


def compose(out, layers, cache):
    """layers: (name, x, y[, scale[, rotation[, flip]]]) in drawing order."""
    args = ['convert', '-size', '640x1096', 'xc:white']
    for layer in layers:
        name, x, y = layer[:3]
        scale = layer[3] if len(layer) > 3 else 1.0
        rot = layer[4] if len(layer) > 4 else 0
        flip = layer[5] if len(layer) > 5 else False
        png = render(name, cache)
        w, h = map(int, subprocess.run(['identify', '-format', '%w %h', png], capture_output=True,
                                       text=True, check=True).stdout.split())
        sub = ['(', png, '-background', 'none']
        if flip:
            sub += ['-flop']
        if scale != 1.0:
            sub += ['-resize', f'{scale * 100:.1f}%']
        if rot:
            sub += ['-rotate', str(rot)]
        sub += [')']
        # after rotation the picture grows; its centre stays the centre
        if rot:
            import math
            a = math.radians(rot)
            sw, sh = w * scale, h * scale
            w2 = abs(sw * math.cos(a)) + abs(sh * math.sin(a))
            h2 = abs(sw * math.sin(a)) + abs(sh * math.cos(a))
        else:
            w2, h2 = w * scale, h * scale
        args += sub + ['-geometry', f'+{round(x - w2 / 2)}+{round(1096 - y - h2 / 2)}', '-composite']
    args.append(out)
    subprocess.run(args, check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '/tmp/dress_preview'
    cache = os.path.join(out, 'cache')
    os.makedirs(cache, exist_ok=True)
    marks = [(160, 898), (530, 898), (160, 528), (530, 528)]
    spots = [(270, 648), (490, 488), (490, 648)]
    base = [('sdd_bg', 320, 548)]
    dress = [(f'sdd_cloth_piece_{n}', 320, 648) for n in (1, 4, 3, 5, 2)]
    tray = [('sdd_bar', 320, 548)]
    tools = [('sdd_iron', 270, 288, 0.4), ('sdd_scissor_1', 520, 288), ('sdd_spray_1', 100, 288, 0.4),
             ('sdd_pin_btn', 420, 288)]
    dirt = [(f'sdd_dirt_{d}', 320, 648) for d in (1, 2, 3)]
    hands = [('sdd_hand', x, y + 100) for (x, y) in spots]
    # dress: spraying, with the spray over spot 1
    compose(os.path.join(out, 'dress_1_spray.png'),
            base + dress + [('sdd_wrinkle', 320, 648)] + dirt + hands[1:] + tray +
            [('sdd_iron', 270, 288, 0.4), ('sdd_scissor_1', 520, 288), ('sdd_pin_btn', 420, 288),
             ('sdd_spray_2', 270 + 60, 648 - 60)], cache)
    # ironing with the iron held over the wrinkle
    compose(os.path.join(out, 'dress_2_iron.png'),
            base + dress + [('sdd_wrinkle', 320, 648)] + tray +
            [('sdd_scissor_1', 520, 288), ('sdd_spray_1', 100, 288, 0.4), ('sdd_pin_btn', 420, 288),
             ('sdd_hand', 490, 748), ('sdd_iron', 360, 668)], cache)
    # pinning: marks shown, two pins placed, one held
    compose(os.path.join(out, 'dress_3_pins.png'),
            base + dress + [('sdd_pin_shade', x, y) for (x, y) in marks[2:]] +
            [('sdd_hand', marks[2][0], marks[2][1] + 100)] + tray + tools +
            [('sdd_pin', x, y) for (x, y) in marks[:2]] + [('sdd_pin', 250, 420)], cache)
    # cutting: cut 1 done (scrap 5 and pin 4 moved), scissors on cut 2
    moved = {5: (50, -50), 4: (0, 0), 3: (0, 0), 2: (0, 0)}
    compose(os.path.join(out, 'dress_4_cut.png'),
            base + [(f'sdd_cloth_piece_{n}', 320 + moved.get(n, (0, 0))[0], 648 + moved.get(n, (0, 0))[1])
                    for n in (1, 4, 3, 5, 2)] + tray +
            [('sdd_pin', 160, 898), ('sdd_pin', 530, 898), ('sdd_pin', 160, 528), ('sdd_pin', 580, 478)] +
            [('sdd_iron', 270, 288, 0.4), ('sdd_spray_1', 100, 288, 0.4), ('sdd_pin_btn', 420, 288),
             ('sdd_scissor_1', 470, 700, 1.0, -50)], cache)
    # decorating: all scraps gone, category buttons home, pockets open, one pocket and one design on
    items = [(f'sdd_btn_1_{n}', 80 + 100 * (n - 1), 148) for n in range(1, 7)]
    tags = [(f'c_coin_{k}', 80 + 100 * (k + 1), 148) for k in range(1, 5)]
    compose(os.path.join(out, 'dress_5_decorate.png'),
            base + [('sdd_cloth_piece_1', 320, 648), ('sdd_bar', 320, 548), ('sdd_btn_1_4', 340, 668),
                    ('sdd_btn_2_1', 320, 528), ('sdd_btn_1', 160, 288), ('sdd_btn_2', 480, 288)] + items + tags +
            [('c_coin_menu', 320, 1008), ('c_btn_next', 540, 988)], cache)
    items2 = [(f'sdd_btn_2_{n}', 80 + 100 * (n - 1), 148) for n in range(1, 7)]
    compose(os.path.join(out, 'dress_6_designs.png'),
            base + [('sdd_cloth_piece_1', 320, 648), ('sdd_bar', 320, 548), ('sdd_btn_1_5', 340, 668),
                    ('sdd_btn_2_3', 320, 528), ('sdd_btn_1', 160, 288), ('sdd_btn_2', 480, 288)] + items2, cache)

    # bag
    bag = [(f'sbd_cloth_piece_{n}', 320, 698) for n in (1, 4, 3, 5, 2)]
    btools = [('sdd_iron', 270, 288, 0.4), ('sdd_scissor_1', 520, 288), ('sdd_spray_1', 120, 288, 0.4),
              ('sdd_pin_btn', 420, 288)]
    compose(os.path.join(out, 'bag_1_clean.png'),
            base + bag + [('sdd_wrinkle', 520, 648)] + dirt + hands + tray + btools +
            [('sdd_pin', 160, 898)], cache)
    compose(os.path.join(out, 'bag_2_cut.png'),
            base + [('sbd_cloth_piece_1', 320, 698), ('sbd_cloth_piece_4', 370, 698), ('sbd_cloth_piece_3', 320, 698),
                    ('sbd_cloth_piece_5', 370, 748), ('sbd_cloth_piece_2', 320, 698)] + tray +
            [('sdd_pin', 160, 898), ('sdd_pin', 580, 898), ('sdd_pin', 160, 528), ('sdd_pin', 530, 528),
             ('sdd_iron', 270, 288, 0.4), ('sdd_spray_1', 120, 288, 0.4), ('sdd_pin_btn', 420, 288),
             ('sdd_scissor_1', 170, 888, 1.0, -90)], cache)
    compose(os.path.join(out, 'bag_3_fold1.png'),
            base + [('sbd_bag_fold_1', 320, 698)] + tray + [('sbd_needle', 320, 298)], cache)
    # sewing: seam 1 full, seam 2 half way, needle mirrored on seam 2
    compose(os.path.join(out, 'bag_4_sew.png'),
            base + [('sbd_fold_2', 320, 698), ('sdd_bar', 320, 548), ('sbd_stiches_1', 150, 718),
                    ('sbd_stiches_1', 490, 718), ('sbd_needle', 400, 798, 1.0, 0, True),
                    ('sbd_needle', 270, 848)], cache)
    for c, (name, layer_y) in enumerate((('button', 698), ('pearl', 698), ('strap', 718)), 1):
        items = [(f'sbd_btn_{c}_{n}', 80 + 100 * (n - 1), 148) for n in range(1, 7)]
        compose(os.path.join(out, f'bag_5_{name}s.png'),
                base + [('sbd_fold_2', 320, 698), ('sdd_bar', 320, 548), ('sbd_stiches_1', 150, 718),
                        ('sbd_stiches_1', 490, 718), (f'sbd_strap_{c + 1}', 320, 718), (f'sbd_button_{c}', 320, 698),
                        (f'sbd_pearl_{c + 2}', 320, 698),
                        ('sbd_btn_1', 160, 288), ('sbd_btn_2', 320, 288), ('sbd_btn_3', 480, 288)] + items +
                [(f'c_coin_{k}', 80 + 100 * (k + 1), 148) for k in range(1, 5)] +
                [('c_coin_menu', 320, 1008), ('c_btn_next', 540, 988)], cache)
    print(out)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Renders the mini-game pictures by hand (same sizes and parameters as the asset build) and
lays them out as whole screens, so a change can be looked at in place.

  preview.py render [substring]   -> /tmp/artmini/out/<output name>
  preview.py compose              -> /tmp/artmini/<screen>.png
"""
import os
import re
import subprocess
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MANIFEST = os.path.join(ART, "manifest", "minigames.txt")
OUT = "/tmp/artmini/out"
CANVAS_H = 1096


def entries():
    for line in open(MANIFEST):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        name, size, src = parts[0], parts[1], parts[2]
        w, h = (int(v) for v in size.split("x"))
        keys = dict(p.split("=", 1) for p in parts[3:])
        yield name, w, h, src, keys


def render(filt=""):
    for name, w, h, src, keys in entries():
        if filt not in name:
            continue
        text = open(os.path.join(ART, src)).read()
        for k, v in keys.items():
            text = text.replace("{{%s}}" % k, v)
        left = re.findall(r"\{\{\w+\}\}", text)
        if left:
            sys.exit(f"{name}: unfilled {left}")
        dst = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        png = dst if dst.endswith(".png") else dst + ".png"
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png], input=text.encode(), check=True)
        if dst.endswith(".jpg"):
            subprocess.run(["convert", png, "-background", "white", "-flatten", "-quality", "90", dst], check=True)
            os.remove(png)


def size_of(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    return [int(v) for v in out.stdout.split()]


def compose(screen, items):
    """items: (output name, x, y, scale) with (x, y) the picture's centre in game points."""
    cmd = ["convert", "-size", "640x1096", "xc:black"]
    for name, x, y, s in items:
        path = os.path.join(OUT, name)
        if not os.path.exists(path):
            print("  (not drawn yet: %s)" % name)
            continue
        w, h = size_of(path)
        sw, sh = w * s, h * s
        left, top = x - sw / 2, CANVAS_H - y - sh / 2
        cmd += ["(", path, "-resize", "%dx%d!" % (round(sw), round(sh)), ")",
                "-geometry", "%+d%+d" % (round(left), round(top)), "-composite"]
    dst = f"/tmp/artmini/{screen}.png"
    subprocess.run(cmd + [dst], check=True)
    print(dst)


FRAME = [
    ("miniGame/mg_c_menu.png", 320, 818, 1),
    ("miniGame/mg_c_coin.png", 120, 948, 1),
    ("miniGame/mg_c_timebar.png", 335, 818, 1),
]


def timer_item():
    # The bar is a child of the frame at (-110, 263), anchor (0, 0).
    fw, fh = size_of(os.path.join(OUT, "miniGame/mg_c_timebar.png"))
    bw, bh = size_of(os.path.join(OUT, "miniGame/mg_c_timer.png"))
    x0, y0 = 335 - fw / 2 - 110, 818 - fh / 2 + 263
    return ("miniGame/mg_c_timer.png", x0 + bw / 2, y0 + bh / 2, 1)


def screens():
    m = "miniGame/"
    menu = [(m + "mg_s1_bg_1.jpg", 320, 548, 2), (m + "mg_s1_bg_2.png", 320, 548, 1),
            (m + "mg_c_menu.png", 320, 818, 1), (m + "mg_s1_bg_3.png", 320, 548, 1),
            (m + "mg_c_coin.png", 120, 948, 1),
            (m + "mg_s1_btn_1.png", 165, 688, 1), (m + "mg_s1_btn_2.png", 465, 498, 1),
            (m + "mg_s1_btn_3.png", 165, 498, 1),
            ("mg_s1_btn_4.png", 465, 688, 1),  # the pressed face, to see it in place
            (m + "mg_s1_btn_cross.png", 520, 948, 0.9)]
    compose("menu", menu)
    tiles = []
    for i in range(4):
        for j in range(4):
            n = 1 + (i + j) % 2 if i < 2 else 3 + (i * j) % 2
            animal = ["fish", "khumbi", "bear"][(i + j) % 3]
            tiles.append((m + f"mg_p1_{animal}_{n}.png", 130 + 130 * i, 348 + 117 * j, 1))
    game = [(m + "mg_p1_bg.jpg", 320, 548, 1)] + FRAME + [timer_item()] + tiles + [
        (m + "mg_c_btn_home.png", 520, 948, 0.6)]
    compose("game1", game)
    for a in ["fish", "khumbi", "bear"]:
        grid = [(m + f"mg_p1_{a}_{1 + (i + j) % 2 if j < 2 else 3 + (i + j) % 2}.png",
                 130 + 130 * i, 348 + 117 * j, 1) for i in range(4) for j in range(3)]
        grid += [(m + f"mg_p1_{a}_{5 + i % 2}.png", 130 + 130 * i, 348 + 117 * 3, 1) for i in range(4)]
        compose("grid_" + a, [(m + "mg_p1_bg.jpg", 0, 548, 1)] + FRAME + [timer_item()] + grid)
    final = [(m + "mg_p1_bg.jpg", 640, 548, 1)] + FRAME + [timer_item()] + [
        (m + "mg_c_btn_home.png", 520, 948, 0.6), (m + "mg_c_final.png", 320, 548, 1),
        (m + "mg_c_btn_home.png", 160, 358, 1), (m + "mg_c_btn_replay.png", 320, 368, 1),
        (m + "mg_c_btn_moregame.png", 480, 358, 1)]
    compose("final", final)
    # the two numbers the game writes on the panel
    subprocess.run(["convert", "/tmp/artmini/final.png", "-font", "DejaVu-Sans-Bold", "-pointsize", "80",
                    "-fill", "white", "-gravity", "center", "-annotate", "+%d+%d" % (190 - 320, 548 - 568), "27",
                    "-annotate", "+%d+%d" % (440 - 320, 548 - 568), "9", "/tmp/artmini/final.png"], check=True)
    compose("count", [(m + "mg_p1_bg.jpg", 320, 548, 1)] + FRAME + [timer_item()] + [
        (m + "mg_c_num_1.png", 320, 548, 1)])


if __name__ == "__main__":
    cmd = sys.argv[1] if len(sys.argv) > 1 else "render"
    if cmd == "render":
        render(sys.argv[2] if len(sys.argv) > 2 else "")
    elif cmd == "compose":
        screens()

#!/usr/bin/env python3
"""Renders the mini-game pictures untrimmed (same sizes and keys as the asset build) and lays out
games 2, 3 and 4 as whole screens to look at.

  preview234.py render [substring]   -> /tmp/artmini2/out/<output name>
  preview234.py compose              -> /tmp/artmini2/<screen>.png
"""
import os
import re
import subprocess
import sys

ART = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MANIFESTS = [os.path.join(ART, "manifest", m) for m in ("minigames.txt", "minigames234.txt")]
TMP = "/tmp/artmini2"
OUT = TMP + "/out"
H = 1096
M = "miniGame/"


def entries():
    for path in MANIFESTS:
        for line in open(path):
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            w, h = (int(v) for v in parts[1].split("x"))
            yield parts[0], w, h, parts[2], dict(p.split("=", 1) for p in parts[3:])


def render(filt=""):
    for name, w, h, src, keys in entries():
        if filt not in name:
            continue
        text = open(os.path.join(ART, src)).read()
        for k, v in keys.items():
            text = text.replace("{{%s}}" % k, v)
        if re.findall(r"\{\{\w+\}\}", text):
            sys.exit(f"{name}: unfilled keys")
        dst = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        png = dst if dst.endswith(".png") else dst + ".png"
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png], input=text.encode(), check=True)
        if dst.endswith(".jpg"):
            subprocess.run(["convert", png, "-background", "white", "-flatten", dst], check=True)
            os.remove(png)


def size_of(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    return [int(v) for v in out.stdout.split()]


def compose(screen, items):
    """items: (name, x, y[, scale[, anchor[, opts]]]); opts: rot (degrees clockwise about the
    anchor), alpha (0..1), dark (the grey tint: colours halved)."""
    cmd = ["convert", "-size", "640x1096", "xc:black"]
    for it in items:
        name, x, y = it[:3]
        s = it[3] if len(it) > 3 else 1
        ax, ay = it[4] if len(it) > 4 else (0.5, 0.5)
        o = it[5] if len(it) > 5 else {}
        path = os.path.join(OUT, name)
        w, h = size_of(path)
        sw, sh = w * s, h * s
        img = ["(", path, "-resize", "%dx%d!" % (round(sw), round(sh))]
        if o.get("dark"):
            img += ["-channel", "RGB", "-evaluate", "multiply", "0.5", "+channel"]
        if o.get("alpha") is not None:
            img += ["-channel", "A", "-evaluate", "multiply", str(o["alpha"]), "+channel"]
        px, py = ax * sw, (1 - ay) * sh  # the anchor inside the picture, from the top-left
        left, top = x - px, H - y - py
        if o.get("rot"):
            # rotate about the anchor on a canvas big enough to hold the turned picture
            r = int((sw ** 2 + sh ** 2) ** 0.5) + 2
            img += ["-background", "none", "-gravity", "northwest", "-extent", "%dx%d%+d%+d" % (2 * r, 2 * r, -(r - px), -(r - py)),
                    "-distort", "SRT", "%d,%d 1 %g" % (r, r, o["rot"])]
            left, top = x - r, H - y - r
        img += [")"]
        cmd += img + ["-geometry", "%+d%+d" % (round(left), round(top)), "-composite"]
    dst = f"{TMP}/{screen}.png"
    subprocess.run(cmd + [dst], check=True)
    print(dst)


FRAME = [(M + "mg_c_menu.png", 320, 818), (M + "mg_c_coin.png", 120, 948), (M + "mg_c_timebar.png", 335, 818)]


def frame():
    fw, fh = size_of(os.path.join(OUT, M + "mg_c_timebar.png"))
    bw, bh = size_of(os.path.join(OUT, M + "mg_c_timer.png"))
    x0, y0 = 335 - fw / 2 - 110, 818 - fh / 2 + 263
    return FRAME + [(M + "mg_c_timer.png", x0 + bw / 2, y0 + bh / 2), (M + "mg_c_btn_home.png", 520, 948, 0.6)]


def sizes():
    """Rewrites the W x H of this folder's manifest lines to the size each SVG declares."""
    path = MANIFESTS[1]
    lines = open(path).read().split("\n")
    for i, line in enumerate(lines):
        parts = line.split()
        if len(parts) < 3 or parts[0].startswith("#"):
            continue
        m = re.search(r'width="(\d+)" height="(\d+)"', open(os.path.join(ART, parts[2])).read())
        want = "%sx%s" % m.groups()
        if parts[1] != want:
            print("%s: %s -> %s" % (parts[0], parts[1], want))
            lines[i] = line.replace(" " + parts[1] + " ", " " + want + " " + " " * max(0, len(parts[1]) - len(want)), 1)
    open(path, "w").write("\n".join(lines))


import games  # noqa: E402  (the screens, beside this file)

if __name__ == "__main__":
    cmd = sys.argv[1] if len(sys.argv) > 1 else "render"
    if cmd == "render":
        render(sys.argv[2] if len(sys.argv) > 2 else "")
    elif cmd == "sizes":
        sizes()
    else:
        games.screens(sys.modules[__name__])

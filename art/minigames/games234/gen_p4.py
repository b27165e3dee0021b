#!/usr/bin/env python3
"""Writes game 4's pictures: three flies (body, two wings, two legs each, and the swatted fly), the
picnic backdrop and the flower bed drawn over the flies. Run by hand after editing; the asset build
reads the SVGs.

Wings and legs are children of the body and turn about their anchor, which is their root: the neck,
on the body's centre line. The body is W wide; a part's root lies at (x + W, y) in the body's own
points, where (x, y) is the position given for it in the game (x measured from the body's right edge)."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#4a2c4f"
W, H = 305, 455
G = f'stroke="{OL}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} Written by gen_p4.py. -->\n{body}\n</svg>\n')


# Per fly: colours, root height (from the bottom), head size, body pattern, and for each part the
# anchor (fraction of its size, y up) and its root's x from the body's right edge.
FLIES = {
    1: dict(body="#7e5bd6", light="#b79cff", head="#9a7ef0", root_y=313, head_r=58, pattern="stripes",
            wing=[(-155, (1, 0.9)), (-150, (0, 0.9))], leg=[(-155, (1, 0.6)), (-150, (0, 0.6))]),
    2: dict(body="#4fa8de", light="#ffffff", head="#7cc8f7", root_y=308, head_r=56, pattern="spots",
            wing=[(-155, (1, 1)), (-150, (0, 1))], leg=[(-153, (1, 0.6)), (-147, (0, 0.6))]),
    3: dict(body="#3fb08d", light="#ffd45e", head="#6fd6b5", root_y=338, head_r=48, pattern="bands",
            wing=[(-158, (1, 0.9)), (-145, (0, 0.9))], leg=[(-160, (1, 0.7)), (-145, (0, 0.7))]),
}
WING = (170, 150)
LEG = (150, 300)


def face(cx, cy, r, shut=False):
    e = r * 0.42
    out = ""
    for s in (-1, 1):
        x = cx + s * r * 0.45
        if shut:  # dizzy: spirals for eyes
            out += (f'<path d="M{x} {cy} m-2 0 a4 4 0 1 1 4 4 a8 8 0 1 1 -8 -8 a12 12 0 1 1 12 12" fill="none" stroke-width="4"/>')
        else:
            out += f'<circle cx="{x}" cy="{cy - 4}" r="{e}" fill="#ffffff" stroke-width="4"/>'
            out += f'<circle cx="{x + s * 3}" cy="{cy - 1}" r="{e * 0.55:.1f}" fill="{OL}" stroke="none"/>'
            out += f'<circle cx="{x + s * 3 + e * 0.2:.1f}" cy="{cy - 1 - e * 0.25:.1f}" r="{e * 0.2:.1f}" fill="#ffffff" stroke="none"/>'
    out += "".join(f'<ellipse cx="{cx + s * r * 0.72:.1f}" cy="{cy + r * 0.42:.1f}" rx="{r * 0.17:.1f}" ry="{r * 0.11:.1f}" fill="#ff9eb0" stroke="none"/>' for s in (-1, 1))
    if shut:
        out += f'<ellipse cx="{cx}" cy="{cy + r * 0.5:.1f}" rx="{r * 0.16:.1f}" ry="{r * 0.2:.1f}" fill="#ff6f9c" stroke-width="4"/>'
    else:
        out += f'<path d="M{cx - r * 0.22:.1f} {cy + r * 0.45:.1f} Q{cx} {cy + r * 0.66:.1f} {cx + r * 0.22:.1f} {cy + r * 0.45:.1f}" fill="none" stroke-width="4.5"/>'
    return out


def pattern(f, cx, cy, rx, ry):
    p = FLIES[f]
    clip = f'<clipPath id="b{f}"><ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/></clipPath>'
    if p["pattern"] == "stripes":
        marks = "".join(f'<path d="M{cx - rx} {cy + d} Q{cx} {cy + d + 22} {cx + rx} {cy + d}" fill="none" stroke="{p["light"]}" stroke-width="20"/>'
                        for d in (-40, 14, 68))
    elif p["pattern"] == "spots":
        marks = "".join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r}" fill="{p["light"]}" opacity="0.85"/>'
                        for dx, dy, r in ((-40, -30, 16), (30, -50, 12), (42, 20, 18), (-30, 50, 14), (8, 90, 12), (-62, 20, 9), (10, -4, 9)))
    else:
        marks = "".join(f'<rect x="{cx - rx}" y="{cy + d}" width="{2 * rx}" height="22" fill="{p["light"]}"/>' for d in (-30, 30, 90))
    return clip, f'<g clip-path="url(#b{f})" stroke="none">{marks}</g>'


def body_svg(f):
    p = FLIES[f]
    cx = W / 2
    root = H - p["root_y"]                 # the neck, in picture rows from the top
    hr = p["head_r"]
    hy = root - hr * 0.78                  # the head sits just above the neck
    by, bry, brx = root + 138, 134, 98     # the round body below it
    clip, marks = pattern(f, cx, by, brx, bry)
    ant = ""
    if f != 3:
        ant = "".join(f'<path d="M{cx + s * 16} {hy - hr + 8} Q{cx + s * 30} {hy - hr - 26} {cx + s * 50} {hy - hr - 24}" fill="none" stroke-width="5"/>'
                      f'<circle cx="{cx + s * 52}" cy="{hy - hr - 24}" r="9" fill="{p["light"] if f == 1 else "#ffd45e"}" stroke-width="4"/>' for s in (-1, 1))
    else:
        ant = f'<path d="M{cx - 20} {hy - hr + 6} L{cx} {hy - hr - 16} L{cx + 20} {hy - hr + 6} Z" fill="#ffd45e" stroke-width="5"/>'
    art = (f'  <defs>{clip}</defs>\n  <g {G}>\n    {ant}\n'
           f'    <ellipse cx="{cx}" cy="{by}" rx="{brx}" ry="{bry}" fill="{p["body"]}"/>\n    {marks}\n'
           f'    <ellipse cx="{cx}" cy="{by}" rx="{brx}" ry="{bry}" fill="none"/>\n'
           f'    <path d="M{cx - 62} {by - 70} Q{cx - 58} {by - 100} {cx - 30} {by - 112}" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.75"/>\n'
           f'    <ellipse cx="{cx}" cy="{root + 6}" rx="34" ry="16" fill="{p["body"]}"/>\n'
           f'    <circle cx="{cx}" cy="{hy}" r="{hr}" fill="{p["head"]}"/>\n    {face(cx, hy + 4, hr)}\n  </g>')
    return svg(W, H, f"Game 4 fly {f}: the body; its wings and legs are separate pictures that turn at the neck.", art)


def wing_svg(f, k):
    p = FLIES[f]
    ww, wh = WING
    _, (ax, ay) = p["wing"][k - 1]
    rx_, ry_ = (0 if ax == 0 else ww), (1 - ay) * wh
    s = -1 if ax == 1 else 1               # wing 1 spreads to the left, wing 2 to the right
    tilt = 40 if ay == 1 else 28           # a root at the very top needs the wing to hang lower
    a = math.radians(tilt)
    rx, ry = 68, 40
    d = rx + 4
    cx, cy = rx_ + s * d * math.cos(a), ry_ + d * math.sin(a)
    rot = tilt if s == 1 else -tilt
    vein = f'M{rx_ + s * 8:.1f} {ry_ + 6:.1f} Q{cx:.1f} {cy - 6:.1f} {cx + s * (rx - 16) * math.cos(a):.1f} {cy + (rx - 16) * math.sin(a):.1f}'
    g5 = G.replace('width="6"', 'width="5"')
    art = (f'  <g {g5}>\n'
           f'    <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx}" ry="{ry}" transform="rotate({rot} {cx:.1f} {cy:.1f})" fill="#e6f5ff" fill-opacity="0.82"/>\n'
           f'    <path d="{vein}" fill="none" stroke="#9fd3f5" stroke-width="4"/>\n'
           f'    <ellipse cx="{cx - s * 18:.1f}" cy="{cy - 14:.1f}" rx="16" ry="7" transform="rotate({rot} {cx - s * 18:.1f} {cy - 14:.1f})" fill="#ffffff" stroke="none"/>\n'
           f'    <circle cx="{rx_:.1f}" cy="{ry_:.1f}" r="7" fill="{p["body"]}" stroke-width="4"/>\n  </g>')
    return svg(ww, wh, f"Game 4 fly {f} wing {k}: root at its anchor ({ax}, {ay}).", art)


def leg_svg(f, k):
    p = FLIES[f]
    lw, lh = LEG
    _, (ax, ay) = p["leg"][k - 1]
    x0, y0 = (0 if ax == 0 else lw), (1 - ay) * lh
    s = -1 if ax == 1 else 1
    # two legs from the root, bending out past the body's side; little round shoes on the feet
    out = ""
    for i, (dx, dy, kx, ky) in enumerate(((128, 86, 96, 40), (118, 160, 80, 120))):
        fx, fy = x0 + s * dx, min(y0 + dy, lh - 14)
        kx_, ky_ = x0 + s * kx, y0 + ky
        out += f'<path d="M{x0} {y0} L{kx_:.0f} {ky_:.0f} L{fx:.0f} {fy:.0f}" fill="none" stroke-width="13"/>'
        out += f'<path d="M{x0} {y0} L{kx_:.0f} {ky_:.0f} L{fx:.0f} {fy:.0f}" fill="none" stroke="{p["body"]}" stroke-width="5"/>'
        out += f'<ellipse cx="{fx + s * 6:.0f}" cy="{fy + 2:.0f}" rx="14" ry="10" fill="{["#ff9f5a", "#ff6f9c"][i]}" stroke-width="4"/>'
    return svg(lw, lh, f"Game 4 fly {f} leg {k}: root at its anchor ({ax}, {ay}); two legs that kick together.",
               f'  <g {G}>{out}</g>')


def died_svg(f):
    p = FLIES[f]
    S = 360
    c = S / 2
    pts = []
    for i in range(24):
        r = 172 if i % 2 == 0 else 120
        a = i * math.pi / 12
        pts.append(f"{c + r * math.cos(a):.0f},{c + r * math.sin(a):.0f}")
    stars = "".join(
        f'<path d="M{x} {y - 14} L{x + 4} {y - 4} L{x + 14} {y} L{x + 4} {y + 4} L{x} {y + 14} L{x - 4} {y + 4} L{x - 14} {y} L{x - 4} {y - 4} Z" fill="#ffffff" stroke-width="3.5"/>'
        for x, y in ((c - 70, 62), (c + 74, 70), (c, 44)))
    art = (f'  <g {G}>\n    <polygon points="{" ".join(pts)}" fill="#ffd45e"/>\n'
           f'    <polygon points="{" ".join(pts)}" fill="#ffffff" opacity="0.35" transform="translate({c} {c}) scale(0.7) translate({-c} {-c})" stroke="none"/>\n'
           f'    <ellipse cx="{c - 78}" cy="{c + 30}" rx="50" ry="22" transform="rotate(-24 {c - 78} {c + 30})" fill="#e6f5ff"/>\n'
           f'    <ellipse cx="{c + 78}" cy="{c + 30}" rx="50" ry="22" transform="rotate(24 {c + 78} {c + 30})" fill="#e6f5ff"/>\n'
           f'    <ellipse cx="{c}" cy="{c + 56}" rx="86" ry="50" fill="{p["body"]}"/>\n'
           f'    <path d="M{c - 70} {c + 44} Q{c} {c + 60} {c + 70} {c + 44} M{c - 60} {c + 78} Q{c} {c + 92} {c + 60} {c + 78}" fill="none" stroke="{p["light"]}" stroke-width="10"/>\n'
           f'    <ellipse cx="{c}" cy="{c - 6}" rx="{p["head_r"] + 14}" ry="{p["head_r"] - 6}" fill="{p["head"]}"/>\n'
           f'    {face(c, c - 10, p["head_r"] + 6, shut=True)}\n    {stars}\n  </g>')
    return svg(S, S, f"Game 4 fly {f} swatted: squashed flat and dizzy on a yellow pop.", art)


def bg_svg():
    blanket = ""
    for i in range(9):
        for j in range(4):
            if (i + j) % 2 == 0:
                blanket += f'<rect x="{-40 + i * 82}" y="{880 + j * 54}" width="82" height="54"/>'
    art = f'''  <defs><linearGradient id="sky" x1="0" x2="0" y1="0" y2="1">
    <stop offset="0" stop-color="#bfe5fb"/><stop offset="0.6" stop-color="#eaf7ff"/><stop offset="1" stop-color="#fff4e3"/>
  </linearGradient></defs>
  <rect width="640" height="1096" fill="url(#sky)"/>
  <circle cx="540" cy="330" r="60" fill="#fff1b8"/><circle cx="540" cy="330" r="92" fill="#fff1b8" opacity="0.4"/>
  <g fill="#ffffff" opacity="0.85">
    <circle cx="110" cy="380" r="36"/><circle cx="152" cy="364" r="46"/><circle cx="198" cy="382" r="32"/><rect x="80" y="380" width="150" height="32" rx="16"/>
    <circle cx="380" cy="520" r="26"/><circle cx="412" cy="506" r="34"/><circle cx="446" cy="522" r="24"/><rect x="356" y="520" width="110" height="26" rx="13"/>
  </g>
  <path d="M0 760 C120 700 260 720 360 760 C460 800 560 730 640 750 V1096 H0 Z" fill="#c9f0e2"/>
  <path d="M0 840 C180 800 420 830 640 810 V1096 H0 Z" fill="#aee8d3"/>
  <g transform="translate(320 850) scale(1 0.6)">
    <g transform="translate(-320 -880)">
      <rect x="-40" y="880" width="720" height="216" fill="#fff4e3"/>
      <g fill="#ffb3c9">{blanket}</g>
    </g>
  </g>
  <g transform="translate(470 862)" stroke="{OL}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
    <path d="M-60 0 Q-60 -70 0 -70 Q60 -70 60 0 Z" fill="#fff4e3"/>
    <path d="M-70 0 L70 0 L60 40 L-60 40 Z" fill="#ff9f5a"/>
    <path d="M-40 -40 Q-20 -60 0 -44 Q20 -60 40 -40" fill="none" stroke="#ff6f9c" stroke-width="7"/>
    <circle cx="0" cy="-80" r="12" fill="#ff6f9c"/>
  </g>
  <g transform="translate(170 884)" stroke="{OL}" stroke-width="5" stroke-linejoin="round">
    <ellipse cx="0" cy="0" rx="74" ry="22" fill="#ffffff"/>
    <path d="M-56 -4 Q0 -60 56 -4 Z" fill="#ffd45e"/>
    <path d="M-30 -22 l10 10 M0 -34 l0 14 M30 -22 l-10 10" stroke="#e0a030" stroke-width="4" fill="none"/>
  </g>'''
    return svg(640, 1096, "Game 4 backdrop: a picnic on the lawn that the flies come for.", art)


def overlay_svg():
    # The flower bed along the bottom edge, drawn over the flies: they take off from behind it.
    blades = ""
    for i in range(34):
        x = i * 20 - 10
        h = 90 + (i * 37) % 60
        lean = ((i * 13) % 30) - 15
        blades += f'<path d="M{x - 12} 1100 Q{x - 4} {1096 - h * 0.5} {x + lean} {1096 - h} Q{x + 6} {1096 - h * 0.5} {x + 12} 1100" fill="{["#6fd6b5", "#4fc29c", "#8ee0c4"][i % 3]}"/>'
    flowers = ""
    for i, (x, y, col) in enumerate(((40, 990, "#ff6f9c"), (150, 1010, "#ffd45e"), (260, 985, "#b79cff"), (380, 1012, "#ffffff"),
                                     (490, 992, "#ff9f5a"), (600, 1006, "#7cc8f7"))):
        pet = "".join(f'<circle cx="{x + 16 * math.cos(a * math.pi / 2.5):.1f}" cy="{y + 16 * math.sin(a * math.pi / 2.5):.1f}" r="13"/>' for a in range(5))
        flowers += (f'<path d="M{x} {y} V1100" stroke="#3fa584" stroke-width="6" fill="none"/>'
                    f'<g fill="{col}">{pet}</g><circle cx="{x}" cy="{y}" r="9" fill="#ffd45e"/>')
    art = (f'  <g stroke="#3a8f73" stroke-width="3.5" stroke-linejoin="round">{blades}</g>\n'
           f'  <g stroke="{OL}" stroke-width="4" stroke-linejoin="round">{flowers}</g>\n'
           f'  <rect x="0" y="1066" width="640" height="30" fill="#6fd6b5"/>')
    return svg(640, 1096, "Game 4 foreground: a flower bed along the bottom, over the flies.", art)


def main():
    files = {"mg_p4_bg.svg": bg_svg(), "mg_p4_bg1.svg": overlay_svg()}
    for f in FLIES:
        files[f"mg_p4_fly_{f}.svg"] = body_svg(f)
        files[f"mg_p4_fly_{f}_died.svg"] = died_svg(f)
        for k in (1, 2):
            files[f"mg_p4_fly_{f}_feather_{k}.svg"] = wing_svg(f, k)
            files[f"mg_p4_fly_{f}_leg_{k}.svg"] = leg_svg(f, k)
    for name, text in files.items():
        open(os.path.join(HERE, name), "w").write(text)


if __name__ == "__main__":
    main()

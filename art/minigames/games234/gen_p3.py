#!/usr/bin/env python3
"""Writes game 3's pictures: eight sewing tools and the eight boxes that show them, the stage the
tools stand on, the invisible side zones, the garden backdrop, its 13 grass tufts and 4 hanging vines.
Run by hand after editing; the asset build reads the SVGs."""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#4a2c4f"
GROUND = 223  # the tufts stand on this line (anchor at their bottom centre)


def svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} Written by gen_p3.py. -->\n{body}\n</svg>\n')


# The tools, drawn about (0, 0) in a 130 x 130 box, outline included.
G = f'stroke="{OL}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
TOOLS = [
    ("scissors", "#7e5bd6", f'''<g {G}>
      <path d="M-6 6 L30 -52 Q36 -58 38 -48 L4 14 Z" fill="#eef0f7"/>
      <path d="M6 6 L-30 -52 Q-36 -58 -38 -48 L-4 14 Z" fill="#dfe3ee"/>
      <circle cx="0" cy="8" r="5" fill="#ffd45e" stroke-width="3.5"/>
      <path d="M-4 14 Q-14 22 -18 30" fill="none" stroke-width="10"/><path d="M4 14 Q14 22 18 30" fill="none" stroke-width="10"/>
      <path d="M-4 14 Q-14 22 -18 30" fill="none" stroke="#7e5bd6" stroke-width="4"/><path d="M4 14 Q14 22 18 30" fill="none" stroke="#7e5bd6" stroke-width="4"/>
      <circle cx="-26" cy="42" r="20" fill="#7e5bd6"/><circle cx="-26" cy="42" r="9" fill="#ffffff"/>
      <circle cx="26" cy="42" r="20" fill="#7e5bd6"/><circle cx="26" cy="42" r="9" fill="#ffffff"/>
      <path d="M-36 30 a12 12 0 0 1 8 -5" fill="none" stroke="#b79cff" stroke-width="4"/></g>'''),
    ("spool", "#7cc8f7", f'''<g {G}>
      <rect x="-34" y="-40" width="68" height="80" rx="8" fill="#7cc8f7"/>
      <path d="M-34 -22 L34 -30 M-34 -6 L34 -14 M-34 10 L34 2 M-34 26 L34 18" stroke="#4fa8de" stroke-width="4"/>
      <rect x="-46" y="-56" width="92" height="18" rx="7" fill="#e0a46a"/>
      <rect x="-46" y="38" width="92" height="18" rx="7" fill="#e0a46a"/>
      <path d="M34 24 Q52 34 44 52 Q38 60 50 62" fill="none" stroke="#4fa8de" stroke-width="5"/>
      <path d="M-26 -30 v14" stroke="#ffffff" stroke-width="6" opacity="0.8"/></g>'''),
    ("button", "#ffd45e", f'''<g {G}>
      <circle cx="0" cy="0" r="54" fill="#ffd45e"/><circle cx="0" cy="0" r="40" fill="#ffe38f" stroke-width="4"/>
      <g fill="{OL}" stroke="none"><circle cx="-12" cy="-12" r="7"/><circle cx="12" cy="-12" r="7"/>
      <circle cx="-12" cy="12" r="7"/><circle cx="12" cy="12" r="7"/></g>
      <path d="M-12 -12 L12 12 M12 -12 L-12 12" stroke="#ff6f9c" stroke-width="4"/>
      <path d="M-40 -22 a44 44 0 0 1 18 -20" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.9"/></g>'''),
    ("tape", "#ff9f5a", f'''<g {G}>
      <path d="M10 20 L60 20 L60 46 L10 46 Z" fill="#ffd45e"/>
      <path d="M38 20 v10 M46 20 v6 M54 20 v10" stroke-width="3"/>
      <circle cx="-12" cy="-8" r="44" fill="#ff9f5a"/><circle cx="-12" cy="-8" r="18" fill="#fff4e3" stroke-width="4"/>
      <circle cx="-12" cy="-8" r="6" fill="#ff6f9c" stroke-width="3.5"/>
      <rect x="52" y="14" width="12" height="38" rx="4" fill="#ff6f9c" stroke-width="4"/>
      <path d="M-46 -26 a38 38 0 0 1 18 -20" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.85"/></g>'''),
    ("yarn", "#b79cff", f'''<g {G}>
      <path d="M-50 -46 L40 52 M50 -46 L-40 52" stroke-width="12"/>
      <path d="M-50 -46 L40 52 M50 -46 L-40 52" stroke="#ffd45e" stroke-width="5"/>
      <circle cx="-52" cy="-48" r="8" fill="#ff6f9c" stroke-width="4"/><circle cx="52" cy="-48" r="8" fill="#ff6f9c" stroke-width="4"/>
      <circle cx="0" cy="10" r="44" fill="#b79cff"/>
      <path d="M-38 -10 Q0 10 34 -18 M-42 14 Q0 34 42 8 M-30 40 Q4 48 30 38 M-16 -32 Q-30 10 -8 52 M14 -34 Q34 6 20 50" fill="none" stroke="#8f73e6" stroke-width="4"/>
      <path d="M30 40 Q50 56 34 62" fill="none" stroke="#8f73e6" stroke-width="5"/></g>'''),
    ("thimble", "#dfe3ee", f'''<g {G}>
      <path d="M-40 44 L-34 -18 Q-30 -52 0 -52 Q30 -52 34 -18 L40 44 Z" fill="#e6e9f2"/>
      <rect x="-48" y="32" width="96" height="20" rx="9" fill="#ff6f9c"/>
      <g fill="#b9bfd3" stroke="none"><circle cx="-14" cy="-30" r="4"/><circle cx="2" cy="-34" r="4"/><circle cx="16" cy="-28" r="4"/>
      <circle cx="-20" cy="-12" r="4"/><circle cx="-4" cy="-14" r="4"/><circle cx="12" cy="-12" r="4"/><circle cx="26" cy="-10" r="4"/>
      <circle cx="-24" cy="6" r="4"/><circle cx="-8" cy="4" r="4"/><circle cx="8" cy="6" r="4"/><circle cx="24" cy="8" r="4"/></g>
      <path d="M-26 -22 Q-24 -40 -10 -44" fill="none" stroke="#ffffff" stroke-width="6"/></g>'''),
    ("iron", "#6fd6b5", f'''<g {G}>
      <path d="M-56 36 Q-50 -24 10 -30 L46 -30 Q58 -30 58 -16 L58 36 Z" fill="#6fd6b5"/>
      <path d="M-62 36 L62 36 L62 48 Q62 54 56 54 L-56 54 Q-62 54 -62 48 Z" fill="#eef0f7"/>
      <path d="M-6 -30 Q-4 -54 18 -54 L40 -54 Q48 -54 48 -44 L48 -30" fill="none" stroke-width="12"/>
      <path d="M-6 -30 Q-4 -54 18 -54 L40 -54 Q48 -54 48 -44 L48 -30" fill="none" stroke="#ff9f5a" stroke-width="5"/>
      <circle cx="28" cy="10" r="9" fill="#ffd45e" stroke-width="4"/>
      <path d="M-38 22 Q-34 -6 -12 -14" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.9"/>
      <path d="M-40 -4 q-6 -10 0 -18 M-24 -12 q-6 -10 0 -18" fill="none" stroke="#7cc8f7" stroke-width="4" opacity="0"/></g>'''),
    ("pincushion", "#ff6f9c", f'''<g {G}>
      <path d="M-22 -18 L-30 -52 M0 -22 L4 -56 M20 -18 L34 -48" stroke-width="4"/>
      <circle cx="-30" cy="-54" r="7" fill="#ffd45e" stroke-width="3.5"/><circle cx="4" cy="-58" r="7" fill="#7cc8f7" stroke-width="3.5"/>
      <circle cx="34" cy="-50" r="7" fill="#b79cff" stroke-width="3.5"/>
      <ellipse cx="0" cy="10" rx="56" ry="42" fill="#ff6f9c"/>
      <path d="M-30 -22 Q-20 10 -28 48 M0 -32 V52 M30 -22 Q20 10 28 48" fill="none" stroke="#e0507f" stroke-width="4"/>
      <path d="M-16 -30 L0 -44 L16 -30 L0 -22 Z" fill="#6fd6b5" stroke-width="4"/>
      <path d="M-42 -4 Q-40 -18 -28 -24" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.85"/></g>'''),
]


def tool_svg(k):
    name, _, art = TOOLS[k]
    return svg(130, 130, f"Game 3 tool {k}: the {name}.", f'  <g transform="translate(65 65)">{art}</g>')


def box_svg(k):
    name, col, art = TOOLS[k]
    # An open crate in the tool's colour, the tool itself on its label.
    body = f'''  <g {G}>
    <path d="M10 40 L26 8 L154 8 L170 40 Z" fill="{col}"/>
    <path d="M10 40 L26 8 L154 8 L170 40 Z" fill="{OL}" opacity="0.45"/>
    <rect x="6" y="30" width="168" height="144" rx="18" fill="{col}"/>
    <path d="M6 30 L174 30 L174 54 L6 54 Z" fill="#ffffff" opacity="0.35" stroke="none"/>
    <rect x="6" y="30" width="168" height="144" rx="18" fill="none"/>
    <path d="M20 44 a14 14 0 0 1 12 -8" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.9"/>
    <rect x="34" y="62" width="112" height="100" rx="20" fill="#fff4e3" stroke-width="4"/>
  </g>
  <g transform="translate(90 112) scale(0.7)">{art}</g>'''
    return svg(180, 180, f"Game 3 box {k}: the {name}s go here.", body)


def stage_svg():
    body = f'''  <circle cx="90" cy="92" r="88" fill="#ffffff" opacity="0.45"/>
  <circle cx="90" cy="92" r="80" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="3 16" stroke-linecap="round"/>
  <g {G}>
    <ellipse cx="90" cy="164" rx="78" ry="22" fill="#c8b3ff"/>
    <path d="M12 164 L12 152 A78 22 0 0 1 168 152 L168 164" fill="#c8b3ff" stroke="none"/>
    <ellipse cx="90" cy="152" rx="78" ry="22" fill="#e4d9ff"/>
    <path d="M40 146 a60 14 0 0 1 40 -10" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.9"/>
  </g>'''
    return svg(180, 190, "Game 3 stage: the tool to sort stands on it; a swipe starts inside its box.", body)


def side_svg():
    # Shown at opacity 0: only its size matters (the zone a swipe must reach). Filled, so nothing is trimmed.
    body = f'''  <rect width="220" height="1096" fill="#b79cff" opacity="0.25"/>
  <path d="M150 548 h-80 M100 518 l-30 30 30 30" fill="none" stroke="{OL}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" opacity="0.5"/>'''
    return svg(220, 1096, "Game 3 side zone (invisible): a swipe that reaches it picks its side.", body)


def blade_cluster(cx, base, h, rnd, shades):
    out = ""
    n = rnd.randint(4, 6)
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * rnd.uniform(9, 13)
        bh = h * rnd.uniform(0.55, 1.0)
        lean = rnd.uniform(-22, 22)
        w = rnd.uniform(9, 13)
        c = shades[i % len(shades)]
        out += (f'<path d="M{x - w:.1f} {base} Q{x - w * 0.4 + lean * 0.3:.1f} {base - bh * 0.55:.1f} {x + lean:.1f} {base - bh:.1f} '
                f'Q{x + w * 0.4 + lean * 0.3:.1f} {base - bh * 0.55:.1f} {x + w:.1f} {base}" fill="{c}"/>')
    return out


def daisy(x, y, petal):
    p = "".join(f'<ellipse cx="{x + 9 * math.cos(a * math.pi / 3):.1f}" cy="{y + 9 * math.sin(a * math.pi / 3):.1f}" rx="6" ry="6"/>'
                for a in range(6))
    return (f'<path d="M{x} {y} V{y + 40}" stroke="#3fa584" stroke-width="4" fill="none"/><g fill="{petal}" stroke="#3a8f73" stroke-width="2.5">{p}</g>'
            f'<circle cx="{x}" cy="{y}" r="5" fill="#ffd45e" stroke="#3a8f73" stroke-width="2.5"/>')


# Tufts: anchor x on the ground line, and the screen x of their clusters. Tuft 1 is the base strip
# and does not sway; the others sway a degree each way about their anchor, so clusters far from it bob.
TUFTS = [(20, None), (-20, [40, 300]), (-10, [120, 470]), (-10, [210]), (-80, [10, 380]), (0, [160, 560]),
         (30, [80, 250]), (30, [330, 600]), (270, [520, 620]), (220, [450, 260]), (170, [600, 100]),
         (-40, [500]), (30, [30, 420])]
PETALS = ["#ffffff", "#ffb3c9", "#fff1b8", "#d2c2ff"]


def tuft_svg(i):
    ax, clusters = TUFTS[i - 1]
    rnd = random.Random(100 + i)
    h = 120
    if clusters is None:
        # the base strip: a wavy lawn edge over the full width
        w = 2 * max(ax + 40, 680 - ax)
        x0 = w / 2 - ax  # screen x 0 in the picture
        pts = " ".join(f"Q{x0 + x - 20:.0f} {h - 46 - 10 * ((x // 40) % 2)} {x0 + x:.0f} {h - 34}" for x in range(-20, 681, 40))
        body = (f'  <path d="M{x0 - 40:.0f} {h} L{x0 - 40:.0f} {h - 34} {pts} L{x0 + 680:.0f} {h} Z" fill="#8ee0c4" stroke="#3fa584" stroke-width="4" stroke-linejoin="round"/>\n'
                f'  <rect x="{x0 - 40:.0f}" y="{h - 14}" width="760" height="14" fill="#8ee0c4"/>')
        return svg(int(w), h, "Game 3 grass 1: the lawn edge along the ground line (it keeps still).", body)
    reach = max(abs(c - ax) for c in clusters) + 60
    w = 2 * reach
    body = '  <g stroke="#3a8f73" stroke-width="3" stroke-linejoin="round">'
    for j, c in enumerate(clusters):
        x = c - ax + reach
        if (i + j) % 3 == 0:
            body += daisy(x + rnd.uniform(-8, 8), h - rnd.uniform(62, 86), PETALS[(i + j) % 4])
        body += blade_cluster(x, h, rnd.uniform(60, 100), rnd, ["#6fd6b5", "#4fc29c", "#8ee0c4"])
    body += "</g>"
    return svg(int(w), h, f"Game 3 grass {i}: tufts that sway about the bottom centre.", body)


# Vines hang from behind the board; anchor at their top centre, x on the canvas.
VINES = [(-130, [34, 96]), (120, [170]), (420, [470]), (700, [548, 612])]


def vine_svg(i):
    ax, xs = VINES[i - 1]
    rnd = random.Random(200 + i)
    reach = max(abs(x - ax) for x in xs) + 50
    w, h = 2 * reach, 300
    body = f'  <g stroke="#3a8f73" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">'
    for j, sx in enumerate(xs):
        x = sx - ax + reach
        length = rnd.uniform(170, 250) if j == 0 else rnd.uniform(110, 170)
        wig = rnd.choice([-1, 1]) * 14
        body += f'<path d="M{x:.0f} 0 Q{x + wig:.0f} {length * 0.5:.0f} {x:.0f} {length:.0f}" fill="none" stroke="#4fc29c" stroke-width="6"/>'
        for k in range(int((length - 30) // 56)):
            y = 56 + k * 56
            side = 1 if k % 2 == 0 else -1
            lx = x + wig * 0.5 * math.sin(y / length * math.pi)
            ang = side * 40
            body += (f'<g transform="translate({lx:.0f} {y}) rotate({ang})"><path d="M0 0 Q{side * 26} -24 {side * 58} 0 Q{side * 26} 24 0 0 Z" '
                     f'fill="{["#6fd6b5", "#8ee0c4"][k % 2]}"/><path d="M3 0 L{side * 46} 0" stroke-width="3" fill="none"/></g>')
        if j == 0:
            body += (f'<g transform="translate({x:.0f} {length:.0f})"><circle r="13" fill="{["#ffb3c9", "#fff1b8", "#d2c2ff", "#ffffff"][i - 1]}"/>'
                     f'<circle r="5" fill="#ffd45e" stroke-width="3"/></g>')
    body += "</g>"
    return svg(int(w), h, f"Game 3 vine {i}: hangs from its top centre and sways.", body)


def bg_svg():
    body = f'''  <defs><linearGradient id="sky" x1="0" x2="0" y1="0" y2="1">
    <stop offset="0" stop-color="#c7e9fc"/><stop offset="0.62" stop-color="#eef8f6"/><stop offset="0.63" stop-color="#c9f0e2"/>
    <stop offset="1" stop-color="#aee8d3"/></linearGradient></defs>
  <rect width="640" height="1096" fill="url(#sky)"/>
  <g fill="#ffffff" opacity="0.8">
    <circle cx="90" cy="420" r="34"/><circle cx="130" cy="404" r="44"/><circle cx="176" cy="422" r="30"/><rect x="60" y="420" width="140" height="30" rx="15"/>
    <circle cx="470" cy="330" r="30"/><circle cx="510" cy="314" r="40"/><circle cx="552" cy="332" r="28"/><rect x="444" y="330" width="130" height="28" rx="14"/>
  </g>
  <path d="M0 690 C60 610 150 610 200 680 C250 600 360 600 420 676 C470 610 570 600 640 670 V700 H0 Z" fill="#b9ead8"/>
  <path d="M0 700 H640 V1096 H0 Z" fill="#c9f0e2"/>
  <path d="M0 760 C160 730 480 740 640 770 V1096 H0 Z" fill="#b5ead6"/>
  <ellipse cx="320" cy="{1096 - 300}" rx="150" ry="40" fill="#ffffff" opacity="0.45"/>
  <path d="M0 {1096 - GROUND} H640 V1096 H0 Z" fill="#9fe3cb"/>
  <g fill="#8fdcc0"><ellipse cx="110" cy="960" rx="70" ry="16"/><ellipse cx="520" cy="985" rx="90" ry="18"/><ellipse cx="330" cy="1060" rx="110" ry="18"/></g>
  <g fill="#ffffff" opacity="0.7"><ellipse cx="96" cy="955" rx="20" ry="5"/><ellipse cx="500" cy="980" rx="26" ry="5"/></g>
  <g opacity="0.9">{daisy(80, 1000, "#ffffff")}{daisy(160, 930, "#fff1b8")}{daisy(360, 950, "#ffffff")}{daisy(520, 920, "#ffb3c9")}{daisy(250, 1040, "#ffb3c9")}{daisy(430, 1010, "#fff1b8")}{daisy(580, 1050, "#d2c2ff")}</g>'''
    return svg(640, 1096, "Game 3 backdrop: a soft garden; the lawn meets the grass tufts on the ground line.", body)


def main():
    files = {"mg_p3_bg.svg": bg_svg(), "mg_p3_stageSelector.svg": stage_svg(), "mg_p3_side.svg": side_svg()}
    for k in range(8):
        files[f"mg_p3_tool_{k}.svg"] = tool_svg(k)
        files[f"mg_p3_box_tool_{k}.svg"] = box_svg(k)
    for i in range(1, 14):
        files[f"mg_p3_grass_{i}.svg"] = tuft_svg(i)
    for i in range(1, 5):
        files[f"mg_p3_leaf_{i}.svg"] = vine_svg(i)
    for f, text in files.items():
        open(os.path.join(HERE, f), "w").write(text)


if __name__ == "__main__":
    main()

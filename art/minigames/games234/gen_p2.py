#!/usr/bin/env python3
"""Writes game 2's pictures: fourteen animal heads (coloured) and their outlines (pale inside, a dashed
edge round the silhouette only), on one 300 x 300 canvas so a head covers its outline exactly, and the
backdrop with its three breathing layers. Run by hand after editing; the asset build reads the SVGs."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#4a2c4f"
S = 300

# Each animal: silhouette parts (shape text with FILL where the colour goes) drawn back to front,
# then the details drawn over them in colour only.
def eyes(dx, y, r=11, cx=150):
    out = ""
    for sx in (-1, 1):
        x = cx + sx * dx
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{OL}" stroke="none"/>'
        out += f'<circle cx="{x + r * 0.35:.1f}" cy="{y - r * 0.38:.1f}" r="{r * 0.36:.1f}" fill="#ffffff" stroke="none"/>'
    return out

def cheeks(dx, y, r=13, cx=150):
    return "".join(f'<ellipse cx="{cx + s * dx}" cy="{y}" rx="{r}" ry="{r * 0.7:.1f}" fill="#ff9eb0" stroke="none" opacity="0.9"/>'
                   for s in (-1, 1))

def smile(y, w=16, cx=150):
    return f'<path d="M{cx - w} {y} Q{cx - w / 2} {y + 10} {cx} {y} Q{cx + w / 2} {y + 10} {cx + w} {y}" fill="none" stroke-width="5"/>'

def whiskers(y, cx=150):
    return "".join(f'<path d="M{cx + s * 48} {y + d} L{cx + s * 92} {y + d * 2.2}" stroke-width="4"/>' for s in (-1, 1) for d in (-6, 6))

ANIMALS = [
    ("cat", "#b79cff", [
        '<path d="M62 150 L58 38 L132 92 Z" fill="FILL"/>',
        '<path d="M238 150 L242 38 L168 92 Z" fill="FILL"/>',
        '<ellipse cx="150" cy="172" rx="108" ry="94" fill="FILL"/>'],
     '<path d="M74 110 L72 62 L110 90 Z M226 110 L228 62 L190 90 Z" fill="#ffb3c9" stroke="none"/>'
     + '<path d="M150 118 Q176 112 186 128" fill="none" stroke="#9a7ef0" stroke-width="8"/>'
     + eyes(42, 166, 13) + cheeks(70, 198) + '<path d="M140 188 L160 188 L150 199 Z" fill="#ff6f9c" stroke-width="4"/>'
     + smile(205, 14) + whiskers(196)),
    ("bunny", "#ffffff", [
        '<ellipse cx="108" cy="70" rx="30" ry="66" transform="rotate(-10 108 70)" fill="FILL"/>',
        '<ellipse cx="192" cy="70" rx="30" ry="66" transform="rotate(10 192 70)" fill="FILL"/>',
        '<circle cx="150" cy="186" r="100" fill="FILL"/>'],
     '<ellipse cx="108" cy="74" rx="13" ry="46" transform="rotate(-10 108 74)" fill="#ffb3c9" stroke="none"/>'
     + '<ellipse cx="192" cy="74" rx="13" ry="46" transform="rotate(10 192 74)" fill="#ffb3c9" stroke="none"/>'
     + eyes(40, 180, 13) + cheeks(68, 214) + '<ellipse cx="150" cy="206" rx="11" ry="8" fill="#ff6f9c" stroke-width="4"/>'
     + '<path d="M150 214 V226 M136 230 Q143 238 150 228 Q157 238 164 230" fill="none" stroke-width="5"/>'),
    ("bear", "#b06a3b", [
        '<circle cx="72" cy="82" r="40" fill="FILL"/>', '<circle cx="228" cy="82" r="40" fill="FILL"/>',
        '<circle cx="150" cy="172" r="110" fill="FILL"/>'],
     '<circle cx="72" cy="82" r="20" fill="#ffb3c9" stroke="none"/><circle cx="228" cy="82" r="20" fill="#ffb3c9" stroke="none"/>'
     + '<ellipse cx="150" cy="206" rx="46" ry="36" fill="#fff4e3" stroke-width="5"/>'
     + eyes(44, 160, 13) + cheeks(78, 200) + '<ellipse cx="150" cy="192" rx="17" ry="12" fill="{ol}" stroke="none"/>'.format(ol=OL)
     + smile(212, 13)),
    ("mouse", "#d8d0e4", [
        '<circle cx="66" cy="96" r="58" fill="FILL"/>', '<circle cx="234" cy="96" r="58" fill="FILL"/>',
        '<ellipse cx="150" cy="184" rx="92" ry="90" fill="FILL"/>'],
     '<circle cx="66" cy="96" r="34" fill="#ffb3c9" stroke="none"/><circle cx="234" cy="96" r="34" fill="#ffb3c9" stroke="none"/>'
     + eyes(36, 174, 12) + cheeks(62, 210) + '<circle cx="150" cy="204" r="12" fill="#ff6f9c" stroke-width="4"/>'
     + smile(222, 12) + whiskers(208)),
    ("elephant", "#7cc8f7", [
        '<ellipse cx="66" cy="150" rx="50" ry="72" transform="rotate(-12 66 150)" fill="FILL"/>',
        '<ellipse cx="234" cy="150" rx="50" ry="72" transform="rotate(12 234 150)" fill="FILL"/>',
        '<path d="M128 200 Q122 262 150 282 Q176 296 188 272 Q172 276 166 262 Q160 238 172 200 Z" fill="FILL"/>',
        '<ellipse cx="150" cy="146" rx="86" ry="90" fill="FILL"/>'],
     '<ellipse cx="66" cy="150" rx="28" ry="46" transform="rotate(-12 66 150)" fill="#ffb3c9" stroke="none"/>'
     + '<ellipse cx="234" cy="150" rx="28" ry="46" transform="rotate(12 234 150)" fill="#ffb3c9" stroke="none"/>'
     + '<path d="M132 226 Q150 232 168 226 M134 250 Q150 256 166 250" fill="none" stroke="#4fa8de" stroke-width="5"/>'
     + eyes(38, 140, 12) + cheeks(62, 180)),
    ("pig", "#ffb3c9", [
        '<path d="M74 124 L34 30 L134 74 Z" fill="FILL"/>', '<path d="M226 124 L266 30 L166 74 Z" fill="FILL"/>',
        '<ellipse cx="150" cy="172" rx="112" ry="100" fill="FILL"/>'],
     '<path d="M72 100 L52 56 L104 80 Z M228 100 L248 56 L196 80 Z" fill="#ff8fb0" stroke="none"/>'
     + eyes(46, 148, 12) + cheeks(82, 190)
     + '<ellipse cx="150" cy="196" rx="38" ry="27" fill="#ff8fb0" stroke-width="5"/>'
     + '<ellipse cx="138" cy="196" rx="6" ry="9" fill="{ol}" stroke="none"/><ellipse cx="162" cy="196" rx="6" ry="9" fill="{ol}" stroke="none"/>'.format(ol=OL)
     + smile(234, 14)),
    ("frog", "#6fd6b5", [
        '<circle cx="92" cy="92" r="46" fill="FILL"/>', '<circle cx="208" cy="92" r="46" fill="FILL"/>',
        '<ellipse cx="150" cy="184" rx="130" ry="90" fill="FILL"/>'],
     '<circle cx="92" cy="92" r="28" fill="#ffffff" stroke-width="4"/><circle cx="208" cy="92" r="28" fill="#ffffff" stroke-width="4"/>'
     + eyes(58, 96, 14) + cheeks(88, 196, 16)
     + '<path d="M88 196 Q150 250 212 196" fill="none" stroke-width="6"/>'
     + '<circle cx="138" cy="160" r="4" fill="{ol}" stroke="none"/><circle cx="162" cy="160" r="4" fill="{ol}" stroke="none"/>'.format(ol=OL)),
    ("owl", "#7e5bd6", [
        '<path d="M56 100 L60 22 L120 72 Z" fill="FILL"/>', '<path d="M244 100 L240 22 L180 72 Z" fill="FILL"/>',
        '<ellipse cx="46" cy="200" rx="34" ry="62" transform="rotate(18 46 200)" fill="FILL"/>',
        '<ellipse cx="254" cy="200" rx="34" ry="62" transform="rotate(-18 254 200)" fill="FILL"/>',
        '<ellipse cx="150" cy="168" rx="104" ry="112" fill="FILL"/>'],
     '<path d="M150 280 Q80 272 74 210 Q150 180 226 210 Q220 272 150 280 Z" fill="#b79cff" stroke="none"/>'
     + '<path d="M104 236 q8 8 16 0 M140 250 q8 8 16 0 M176 236 q8 8 16 0" fill="none" stroke="#7e5bd6" stroke-width="5"/>'
     + '<circle cx="106" cy="138" r="42" fill="#fff4e3" stroke-width="5"/><circle cx="194" cy="138" r="42" fill="#fff4e3" stroke-width="5"/>'
     + eyes(44, 140, 17) + '<path d="M138 170 L162 170 L150 192 Z" fill="#ff9f5a" stroke-width="4"/>'),
    ("fox", "#ff9f5a", [
        '<path d="M54 140 L62 22 L136 92 Z" fill="FILL"/>', '<path d="M246 140 L238 22 L164 92 Z" fill="FILL"/>',
        '<path d="M150 278 L40 170 Q40 82 150 82 Q260 82 260 170 Z" fill="FILL"/>'],
     '<path d="M70 112 L74 56 L110 90 Z M230 112 L226 56 L190 90 Z" fill="#fff4e3" stroke="none"/>'
     + '<path d="M150 276 L48 172 Q90 176 122 204 Q136 216 150 218 Q164 216 178 204 Q210 176 252 172 Z" fill="#fff4e3" stroke-width="5"/>'
     + eyes(46, 158, 12) + cheeks(76, 192, 12) + '<ellipse cx="150" cy="232" rx="14" ry="10" fill="{ol}" stroke="none"/>'.format(ol=OL)),
    ("panda", "#ffffff", [
        '<circle cx="68" cy="78" r="40" fill="#5b4866"/>', '<circle cx="232" cy="78" r="40" fill="#5b4866"/>',
        '<ellipse cx="150" cy="172" rx="116" ry="106" fill="FILL"/>'],
     '<ellipse cx="104" cy="164" rx="30" ry="38" transform="rotate(28 104 164)" fill="#5b4866" stroke="none"/>'
     + '<ellipse cx="196" cy="164" rx="30" ry="38" transform="rotate(-28 196 164)" fill="#5b4866" stroke="none"/>'
     + '<circle cx="108" cy="162" r="11" fill="#ffffff" stroke="none"/><circle cx="192" cy="162" r="11" fill="#ffffff" stroke="none"/>'
     + eyes(42, 163, 7) + cheeks(80, 214, 14) + '<ellipse cx="150" cy="206" rx="16" ry="11" fill="{ol}" stroke="none"/>'.format(ol=OL)
     + smile(224, 13)),
    ("lion", "#ff9f5a", [
        ''.join(f'<circle cx="{150 + 98 * __import__("math").cos(a * 0.5236):.1f}" cy="{154 + 98 * __import__("math").sin(a * 0.5236):.1f}" r="38" fill="FILL"/>' for a in range(12)),
        '<circle cx="150" cy="154" r="104" fill="FILL"/>'],
     '<circle cx="150" cy="162" r="80" fill="#ffd45e" stroke-width="5"/>'
     + '<circle cx="88" cy="98" r="18" fill="#ffd45e" stroke-width="5"/><circle cx="212" cy="98" r="18" fill="#ffd45e" stroke-width="5"/>'
     + '<circle cx="150" cy="162" r="80" fill="#ffd45e" stroke="none"/>'
     + eyes(32, 148, 12) + cheeks(56, 184) + '<ellipse cx="150" cy="192" rx="30" ry="20" fill="#fff4e3" stroke-width="4"/>'
     + '<path d="M138 176 L162 176 L150 190 Z" fill="#b06a3b" stroke-width="4"/>' + smile(204, 12)),
    ("penguin", "#5b4866", [
        '<ellipse cx="150" cy="160" rx="112" ry="118" fill="FILL"/>'],
     '<path d="M150 118 Q120 70 84 104 Q50 150 82 214 Q110 268 150 268 Q190 268 218 214 Q250 150 216 104 Q180 70 150 118 Z" fill="#ffffff" stroke-width="5"/>'
     + eyes(40, 156, 13) + cheeks(68, 196) + '<path d="M128 186 Q150 176 172 186 Q150 214 128 186 Z" fill="#ff9f5a" stroke-width="5"/>'),
    ("chick", "#ffd45e", [
        '<path d="M150 64 Q136 20 112 30 Q140 36 140 66 Z M150 64 Q164 14 190 28 Q160 36 160 66 Z" fill="FILL"/>',
        '<ellipse cx="48" cy="196" rx="34" ry="48" transform="rotate(30 48 196)" fill="FILL"/>',
        '<ellipse cx="252" cy="196" rx="34" ry="48" transform="rotate(-30 252 196)" fill="FILL"/>',
        '<circle cx="150" cy="170" r="108" fill="FILL"/>'],
     eyes(40, 150, 13) + cheeks(70, 196)
     + '<path d="M126 182 L174 182 L150 210 Z" fill="#ff9f5a" stroke-width="5"/><path d="M130 184 L170 184" stroke-width="3"/>'),
    ("monkey", "#b06a3b", [
        '<circle cx="46" cy="160" r="40" fill="FILL"/>', '<circle cx="254" cy="160" r="40" fill="FILL"/>',
        '<ellipse cx="150" cy="160" rx="106" ry="112" fill="FILL"/>'],
     '<circle cx="46" cy="160" r="20" fill="#ffd9c0" stroke="none"/><circle cx="254" cy="160" r="20" fill="#ffd9c0" stroke="none"/>'
     + '<path d="M150 134 Q132 96 104 104 Q66 116 74 164 Q62 200 82 232 Q112 268 150 268 Q188 268 218 232 Q238 200 226 164 Q234 116 196 104 Q168 96 150 134 Z" fill="#ffd9c0" stroke-width="5"/>'
     + '<path d="M132 66 Q150 42 170 62" fill="none" stroke-width="5"/>'
     + eyes(36, 156, 13) + cheeks(64, 196) + '<circle cx="142" cy="194" r="4" fill="{ol}" stroke="none"/><circle cx="158" cy="194" r="4" fill="{ol}" stroke="none"/>'.format(ol=OL)
     + '<path d="M118 216 Q150 246 182 216" fill="none" stroke-width="5"/>'),
]

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">\n'.format(s=S)

def animal_svg(n, name, fill, parts, details):
    body = "".join(p.replace("FILL", fill) for p in parts)
    return (HEAD + f'  <!-- Game 2 animal {n}, the {name}: the coloured head. Written by gen_p2.py. -->\n'
            + f'  <g stroke="{OL}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">\n    {body}\n'
            + f'    {details}\n  </g>\n</svg>\n')

def bound_svg(n, name, parts):
    # Every part painted white so the dashes show only on the silhouette's own edge: the mask hides
    # the inner half of each stroke and whatever of it falls inside the other parts.
    sil = "".join(p.replace('fill="FILL"', "").replace('fill="#5b4866"', "") for p in parts)
    return (HEAD + f'  <!-- Game 2 animal {n}, the {name}: its outline, where the caught head appears. Written by gen_p2.py. -->\n'
            + '  <defs><mask id="out" maskUnits="userSpaceOnUse" x="0" y="0" width="300" height="300">'
            + f'<rect width="300" height="300" fill="#ffffff"/><g fill="#000000">{sil}</g></mask></defs>\n'
            + f'  <g fill="#ffffff" opacity="0.6">{sil}</g>\n'
            + f'  <g fill="none" stroke="#7e5bd6" stroke-width="16" stroke-dasharray="20 11" stroke-linecap="butt" mask="url(#out)">{sil}</g>\n'
            + '</svg>\n')

def backdrops():
    w, h = 640, 1096
    rays = "".join(
        f'<path d="M320 548 L{320 + 1400 * __import__("math").cos(a):.0f} {548 + 1400 * __import__("math").sin(a):.0f} '
        f'L{320 + 1400 * __import__("math").cos(a + 0.2):.0f} {548 + 1400 * __import__("math").sin(a + 0.2):.0f} Z"/>'
        for a in [i * 0.4 for i in range(16)])
    bg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- Game 2 backdrop: a soft glow with faint rays round the middle, where the outline waits. Written by gen_p2.py. -->
  <defs><radialGradient id="glow" cx="320" cy="548" r="620" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fffaf0"/><stop offset="0.45" stop-color="#ffe6ee"/><stop offset="1" stop-color="#e4dcff"/>
  </radialGradient></defs>
  <rect width="{w}" height="{h}" fill="url(#glow)"/>
  <g fill="#ffffff" opacity="0.35">{rays}</g>
  <circle cx="320" cy="548" r="190" fill="#ffffff" opacity="0.45"/>
</svg>
'''
    # Layer 1: two soft rings round the outline, a target without hard edges.
    l1 = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- Game 2 layer 1: soft rings round the middle (it breathes). Written by gen_p2.py. -->
  <circle cx="320" cy="548" r="232" fill="none" stroke="#ffb3c9" stroke-width="22" opacity="0.45"/>
  <circle cx="320" cy="548" r="282" fill="none" stroke="#b79cff" stroke-width="10" stroke-dasharray="2 28" stroke-linecap="round" opacity="0.6"/>
</svg>
'''
    import random
    rnd = random.Random(7)
    stars = ""
    spots = [(60, 420), (90, 690), (560, 400), (590, 700), (140, 250), (500, 240), (320, 180), (60, 160),
             (585, 150), (200, 770), (450, 780), (40, 560), (600, 560), (250, 110), (400, 90)]
    cols = ["#ffd45e", "#ff9eb0", "#b79cff", "#7cc8f7", "#6fd6b5"]
    for i, (x, y) in enumerate(spots):
        r = rnd.choice([10, 13, 16])
        c = cols[i % len(cols)]
        if i % 3 == 2:
            stars += f'<circle cx="{x}" cy="{h - y}" r="{r * 0.6:.0f}" fill="{c}" opacity="0.75"/>'
        else:
            pts = []
            import math
            for k in range(10):
                rr = r if k % 2 == 0 else r * 0.45
                a = -math.pi / 2 + k * math.pi / 5
                pts.append(f"{x + rr * math.cos(a):.1f},{h - y + rr * math.sin(a):.1f}")
            stars += f'<polygon points="{" ".join(pts)}" fill="{c}" stroke="{OL}" stroke-width="3" stroke-linejoin="round" opacity="0.85"/>'
    l2 = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- Game 2 layer 2: little stars and dots round the edges (it breathes). Written by gen_p2.py. -->
  {stars}
</svg>
'''
    cloud = lambda x, y, s: (f'<g transform="translate({x} {y}) scale({s})"><circle cx="0" cy="0" r="46"/><circle cx="56" cy="-26" r="60"/>'
                             f'<circle cx="118" cy="0" r="44"/><rect x="-24" y="0" width="166" height="44" rx="22"/></g>')
    l3 = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- Game 2 layer 3: a cloud bank along the bottom (it breathes). Written by gen_p2.py. -->
  <g fill="#ffffff" stroke="#d9cdfa" stroke-width="5" opacity="0.95">
    {cloud(-40, 1030, 1.1)}{cloud(150, 1060, 1.0)}{cloud(330, 1024, 1.15)}{cloud(520, 1056, 1.0)}
  </g>
  <rect x="-20" y="1050" width="680" height="60" fill="#ffffff"/>
</svg>
'''
    return {"mg_p2_bg.svg": bg, "mg_p2_bg_1.svg": l1, "mg_p2_bg_2.svg": l2, "mg_p2_bg_3.svg": l3}

def main():
    for n, (name, fill, parts, details) in enumerate(ANIMALS, 1):
        open(os.path.join(HERE, f"mg_p2_animal_{n}.svg"), "w").write(animal_svg(n, name, fill, parts, details))
        open(os.path.join(HERE, f"mg_p2_animal_{n}_bound.svg"), "w").write(bound_svg(n, name, parts))
    for f, text in backdrops().items():
        open(os.path.join(HERE, f), "w").write(text)

if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the SVG sources of the splash screen and the shared "c_" pictures (completion panel, coin
store, mini-game offer, coin counter, price tags, finish and collect buttons, hint arrow).

Run by hand after editing (the build only renders the SVGs):
    python3 art/common/gen_common.py

Pixel coordinates, y down. A point (x, y) given in a panel's own coordinates (y up from its bottom
edge) is pixel (x, height - y). Buttons take dy (0, or 4 when pressed) and shade (0, or 0.2 pressed).
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SHELL = os.path.join(os.path.dirname(HERE), "shell")

O = "#4a2c4f"
ROSE, PINK, LAV, VIOLET = "#ff6f9c", "#ffb3c9", "#b79cff", "#7e5bd6"
MINT, SKY, SUNNY, ORANGE = "#6fd6b5", "#7cc8f7", "#ffd45e", "#ff9f5a"
SKIN, BLUSH, HAIR, CREAM, WHITE = "#ffd9c0", "#ff9eb0", "#8a4b2a", "#fff4e3", "#ffffff"

FONT = 'font-family="Comic Neue, DejaVu Sans" font-weight="bold"'
LINE = f'stroke="{O}" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{body}\n</svg>\n")


def text(x, y, s, size, fill=WHITE, stroke=8, anchor="middle"):
    return (f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}" fill="{fill}" '
            f'stroke="{O}" stroke-width="{stroke}" stroke-linejoin="round" paint-order="stroke">{s}</text>')


def thick(d, colour=WHITE, width=12):
    """A white stroke with the outline round it: reads at any size."""
    return (f'<path d="{d}" fill="none" {LINE} stroke-width="{width + 10}"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


# Icons, drawn about (0, 0) in a box of about 60 x 60.
def icon_house():
    return (f'<path d="M -30 -2 L 0 -28 L 30 -2 L 22 -2 L 22 26 L -22 26 L -22 -2 Z" fill="{WHITE}" {LINE} '
            f'stroke-width="5"/><rect x="-8" y="8" width="16" height="18" rx="3" fill="{SKY}" {LINE} stroke-width="4"/>')


def star_path(r_out, r_in, cx=0.0, cy=0.0):
    import math
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 36 * i)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def icon_star(fill=WHITE, r=30):
    return f'<path d="{star_path(r, r * 0.48)}" fill="{fill}" {LINE} stroke-width="5"/>'


def icon_replay():
    arc = "M 20 -16 A 24 24 0 1 0 24 8"
    return thick(arc, WHITE, 11) + f'<path d="M 8 -30 L 32 -24 L 20 -4 Z" fill="{WHITE}" {LINE} stroke-width="5"/>'


def icon_arrow():
    return (f'<path d="M -26 -10 L 4 -10 L 4 -26 L 30 0 L 4 26 L 4 10 L -26 10 Z" fill="{WHITE}" {LINE} '
            f'stroke-width="5"/>')


def icon_grid():
    out = ""
    for x, y, c in [(-25, -25, ROSE), (3, -25, SUNNY), (-25, 3, MINT), (3, 3, SKY)]:
        out += f'<rect x="{x}" y="{y}" width="22" height="22" rx="6" fill="{c}" {LINE} stroke-width="4"/>'
    return f'<rect x="-31" y="-31" width="62" height="62" rx="12" fill="{WHITE}" {LINE} stroke-width="5"/>' + out


def icon_check():
    return thick("M -22 0 L -6 16 L 24 -16", WHITE, 12)


def icon_cross(size=18):
    return thick(f"M -{size} -{size} L {size} {size} M {size} -{size} L -{size} {size}", WHITE, 12)


def coin(cx, cy, r):
    return (f'<g transform="translate({cx} {cy})">'
            f'<circle r="{r}" fill="{SUNNY}" {LINE} stroke-width="{max(3, r // 6)}"/>'
            f'<circle r="{r * 0.7:.1f}" fill="none" stroke="{ORANGE}" stroke-width="{max(2, r // 9)}"/>'
            f'<path d="{star_path(r * 0.46, r * 0.2)}" fill="{ORANGE}"/>'
            f'<path d="M {-r * 0.55:.1f} {-r * 0.35:.1f} A {r * 0.65:.1f} {r * 0.65:.1f} 0 0 1 {-r * 0.1:.1f} {-r * 0.62:.1f}" '
            f'fill="none" stroke="{WHITE}" stroke-width="{max(2, r // 7)}" stroke-linecap="round" opacity="0.8"/></g>')


def icon_tv():
    return (f'<rect x="-34" y="-24" width="68" height="50" rx="10" fill="{WHITE}" {LINE} stroke-width="5"/>'
            f'<path d="M -8 -12 L 14 1 L -8 14 Z" fill="{ROSE}" {LINE} stroke-width="4"/>'
            f'<path d="M -14 -24 L -24 -36 M 14 -24 L 24 -36" fill="none" {LINE} stroke-width="5"/>')


def icon_gamepad():
    return (f'<path d="M -30 -16 Q -38 -16 -40 0 L -42 16 Q -40 30 -26 24 L -14 12 L 14 12 L 26 24 Q 40 30 42 16 '
            f'L 40 0 Q 38 -16 30 -16 Z" fill="{WHITE}" {LINE} stroke-width="5"/>'
            f'<path d="M -26 0 L -14 0 M -20 -6 L -20 6" fill="none" {LINE} stroke-width="5"/>'
            f'<circle cx="16" cy="-2" r="5" fill="{ROSE}" {LINE} stroke-width="3"/>'
            f'<circle cx="26" cy="5" r="5" fill="{MINT}" {LINE} stroke-width="3"/>')


def button(w, h, fill, icon, label="", size=34, icon_scale=1.0, round_=False, extra="", icon_at=0.55, icon_room=0.45):
    """A thick-outlined button with a highlight; the pressed one is shifted and shaded by parameters.
    A label is centred in the room right of the icon: the icon sits icon_at button heights from the
    left edge and takes icon_room heights to its right."""
    bw, bh = w - 12, h - 16
    cx, cy = w / 2, 6 + bh / 2
    if round_:
        shape = f'<ellipse cx="{cx}" cy="{cy}" rx="{bw / 2}" ry="{bh / 2}"'
        shine = f'<ellipse cx="{cx - bw * 0.14:.1f}" cy="{6 + bh * 0.22:.1f}" rx="{bw * 0.24:.1f}" ry="{bh * 0.09:.1f}" fill="{WHITE}" opacity="0.4"/>'
    else:
        shape = f'<rect x="6" y="6" width="{bw}" height="{bh}" rx="{min(bh / 2, 40):.0f}"'
        shine = f'<rect x="{6 + bh * 0.35:.0f}" y="13" width="{bw - bh * 0.7:.0f}" height="{bh * 0.17:.0f}" rx="{bh * 0.08:.0f}" fill="{WHITE}" opacity="0.35"/>'
    if label:
        ix = 6 + bh * icon_at
        content = (f'<g transform="translate({ix:.0f} {cy}) scale({icon_scale})">{icon}</g>'
                   + text((ix + bh * icon_room + w - 6) / 2, cy + size * 0.36, label, size))
    else:
        content = f'<g transform="translate({cx} {cy}) scale({icon_scale})">{icon}</g>'
    body = (f'<g transform="translate(0 {{{{dy}}}})">\n'
            f'{shape} fill="{fill}" {LINE} stroke-width="6"/>\n{shine}\n{content}{extra}\n'
            f'{shape} fill="{O}" stroke="none" opacity="{{{{shade}}}}"/>\n</g>')
    return svg(w, h, body)


def stitched_panel(x, y, w, h, fill=CREAM, rx=44):
    """A cloth-like panel: thick outline and a dashed seam inside, the game's tailoring touch."""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {LINE} stroke-width="6"/>'
            f'<rect x="{x + 16}" y="{y + 16}" width="{w - 32}" height="{h - 32}" rx="{rx - 14}" fill="none" '
            f'stroke="{PINK}" stroke-width="5" stroke-dasharray="16 12" stroke-linecap="round"/>')


def ribbon(cx, cy, w, label, size=52, fill=ROSE):
    h = 96
    x0, x1 = cx - w / 2, cx + w / 2
    tails = (f'<path d="M {x0 + 20} {cy - 20} L {x0 - 44} {cy - 12} L {x0 - 22} {cy + 18} L {x0 - 44} {cy + 50} '
             f'L {x0 + 20} {cy + 46} Z" fill="{fill}" {LINE} stroke-width="6"/>'
             f'<path d="M {x1 - 20} {cy - 20} L {x1 + 44} {cy - 12} L {x1 + 22} {cy + 18} L {x1 + 44} {cy + 50} '
             f'L {x1 - 20} {cy + 46} Z" fill="{fill}" {LINE} stroke-width="6"/>')
    band = (f'<path d="M {x0} {cy - h / 2} Q {cx} {cy - h / 2 - 22} {x1} {cy - h / 2} L {x1} {cy + h / 2 - 10} '
            f'Q {cx} {cy + h / 2 - 32} {x0} {cy + h / 2 - 10} Z" fill="{fill}" {LINE} stroke-width="6"/>')
    return tails + band + text(cx, cy + size * 0.3, label, size)


# ---------------------------------------------------------------------------------------------



def close_button():
    # 112 x 118, the offer's close button. It sits at the screen's right edge, so the round button
    # is drawn in the image's left part, whole on the screen; the full image stays the touch area.
    inner = button(84, 92, ROSE, icon_cross(14), round_=True)
    inner = inner.replace("<svg ", '<svg x="2" y="13" ', 1)
    return svg(112, 118, inner)

def completion_panel():
    # Canvas-sized: the five buttons sit at their points in the panel's own coordinates.
    # The stars stay below the coin counter, which the panel covers otherwise.
    body = stitched_panel(40, 190, 560, 560)
    for cx, cy, r in [(196, 200, 34), (320, 178, 46), (444, 200, 34)]:
        body += f'<g transform="translate({cx} {cy})">{icon_star(SUNNY, r)}</g>'
    body += ribbon(320, 262, 420, "Well done!", 56)
    return svg(640, 1096, body)


def coin_store():
    # 360 x 340: buy and cancel at (100, 58) and (260, 58), the price label at (220, 188).
    body = stitched_panel(6, 8, 348, 290, rx=40)
    lock = (f'<path d="M -22 -8 L -22 -22 A 22 22 0 0 1 22 -22 L 22 -8" fill="none" {LINE} stroke-width="20"/>'
            f'<path d="M -22 -8 L -22 -22 A 22 22 0 0 1 22 -22 L 22 -8" fill="none" stroke="#c9c3d6" stroke-width="10" stroke-linecap="round"/>'
            f'<rect x="-34" y="-10" width="68" height="52" rx="12" fill="{SUNNY}" {LINE} stroke-width="6"/>'
            f'<circle cx="0" cy="10" r="7" fill="{O}"/><rect x="-3" y="12" width="6" height="16" rx="3" fill="{O}"/>')
    body += f'<g transform="translate(180 62)">{lock}</g>'
    body += f'<rect x="62" y="114" width="236" height="76" rx="38" fill="{VIOLET}" {LINE} stroke-width="6"/>'
    body += coin(114, 152, 28)
    return svg(360, 340, body)


def store_offer():
    # Canvas-sized: the offer buttons sit at (320, 668), (320, 468), (610, 808) of its own coordinates.
    body = stitched_panel(30, 236, 560, 490)
    body += text(300, 326, "More coins!", 54, fill=SUNNY, stroke=10)
    body += coin(104, 306, 30) + coin(496, 306, 30)  # the right one clear of the close button
    return svg(640, 1096, body)


def coin_counter():
    # 220 x 80; the balance is written at 25 points right of the centre, in black.
    body = (f'<rect x="6" y="8" width="208" height="64" rx="32" fill="{CREAM}" {LINE} stroke-width="6"/>'
            f'<rect x="74" y="18" width="128" height="44" rx="22" fill="{WHITE}" opacity="0.9"/>'
            + coin(42, 40, 30))
    return svg(220, 80, body)


def price_tag():
    # 96 x 96 over an item button: a padlock in the corner and the price on a band below.
    lock = (f'<path d="M -10 -4 L -10 -11 A 10 10 0 0 1 10 -11 L 10 -4" fill="none" {LINE} stroke-width="11"/>'
            f'<path d="M -10 -4 L -10 -11 A 10 10 0 0 1 10 -11 L 10 -4" fill="none" stroke="#c9c3d6" stroke-width="5" stroke-linecap="round"/>'
            f'<rect x="-16" y="-5" width="32" height="24" rx="6" fill="{SUNNY}" {LINE} stroke-width="4"/>'
            f'<circle cx="0" cy="5" r="4" fill="{O}"/>')
    body = (f'<g transform="translate(74 22)">{lock}</g>'
            f'<rect x="6" y="62" width="84" height="30" rx="15" fill="{VIOLET}" {LINE} stroke-width="4"/>'
            + coin(22, 77, 13) + text(58, 86, "{{price}}", 24, stroke=6))
    return svg(96, 96, body)


def hint_arrow():
    # Drawn where it shows when placed at (-30, 588): left of the face, pointing at it. Its tip stops
    # short of the girl's hair, which is drawn over it.
    d = "M 366 316 L 430 316 L 430 292 L 496 336 L 430 380 L 430 356 L 366 356 Z"
    return svg(640, 1096, f'<path d="{d}" fill="{SUNNY}" {LINE} stroke-width="6"/>'
                          f'<path d="M 376 326 L 434 326" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')


def girl():
    """The game's girl as the home screen draws her (body and open eyes), for the splash."""
    parts = []
    for name in ("home_chr.svg", "home_eyes_open.svg"):
        with open(os.path.join(SHELL, name), encoding="utf-8") as f:
            inner = re.sub(r"^\s*<svg[^>]*>|</svg>\s*$", "", f.read().strip())
        parts.append(inner)
    return "\n".join(parts)


def splash():
    defs = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#ffe3ec"/><stop offset="1" stop-color="#e9defc"/></linearGradient></defs>')
    body = defs + '<rect width="640" height="1096" fill="url(#sky)"/>'
    for cx, cy, r in [(70, 420, 14), (580, 470, 12), (90, 760, 10), (560, 820, 16), (120, 90, 10), (540, 60, 12)]:
        body += f'<path d="{star_path(r, r * 0.4, cx, cy)}" fill="{WHITE}" opacity="0.9"/>'
    for cx, cy, r, c in [(40, 560, 60, PINK), (610, 640, 70, LAV), (600, 240, 50, PINK), (30, 260, 46, LAV)]:
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" opacity="0.35"/>'
    body += f'<ellipse cx="320" cy="1040" rx="240" ry="34" fill="{PINK}" opacity="0.7"/>'
    # A spool of thread and a pin cushion at her feet.
    body += (f'<g transform="translate(110 960)">'
             f'<rect x="-44" y="-70" width="88" height="16" rx="6" fill="{HAIR}" {LINE} stroke-width="5"/>'
             f'<rect x="-34" y="-56" width="68" height="82" fill="{ROSE}" {LINE} stroke-width="5"/>'
             + "".join(f'<path d="M -34 {y} L 34 {y + 8}" stroke="{PINK}" stroke-width="4"/>' for y in (-44, -26, -8, 10))
             + f'<rect x="-44" y="24" width="88" height="16" rx="6" fill="{HAIR}" {LINE} stroke-width="5"/></g>')
    body += (f'<g transform="translate(530 980)"><ellipse cx="0" cy="0" rx="62" ry="44" fill="{ROSE}" {LINE} stroke-width="5"/>'
             f'<path d="M -40 -20 Q 0 10 40 -20" fill="none" stroke="{PINK}" stroke-width="5"/>'
             + "".join(f'<path d="M {x} -30 L {x + 8} -74" {LINE} stroke-width="4"/><circle cx="{x + 8}" cy="-78" r="9" fill="{c}" {LINE} stroke-width="4"/>'
                       for x, c in [(-28, SUNNY), (0, MINT), (24, SKY)]) + "</g>")
    # The thread: from the needle behind the title, in a loop, down to the spool.
    body += (f'<path d="M 463 198 C 560 270 540 384 400 386 C 290 388 190 372 130 420 C 60 480 56 700 100 884" '
             f'fill="none" stroke="{ROSE}" stroke-width="7" stroke-linecap="round"/>')
    # The girl, centred below the title, in front of the thread.
    body += f'<g transform="translate(168 129) scale(0.95)">{girl()}</g>'
    # The needle, slanting across the top right.
    body += (f'<g transform="translate(520 150) rotate(-40)">'
             f'<path d="M -100 0 Q -96 -9 -70 -10 L 90 -7 Q 108 -4 110 0 Q 108 4 90 7 L -70 10 Q -96 9 -100 0 Z" '
             f'fill="#e6ecf5" {LINE} stroke-width="5"/>'
             f'<ellipse cx="-74" cy="0" rx="14" ry="4" fill="{O}"/>'
             f'<path d="M -50 -4 L 70 -3" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/></g>')
    # The title.
    body += text(320, 200, "Tiny", 118, fill=ROSE, stroke=16)
    body += text(320, 330, "Atelier", 118, fill=VIOLET, stroke=16)
    return svg(640, 1096, body)


SOURCES = {
    "splash.svg": splash,
    "complete.svg": completion_panel,
    "coin_store.svg": coin_store,
    "store_offer.svg": store_offer,
    "coin_counter.svg": coin_counter,
    "coin.svg": lambda: svg(64, 64, coin(32, 32, 27)),
    "price_tag.svg": price_tag,
    "arrow.svg": hint_arrow,
    "btn_home.svg": lambda: button(214, 120, SKY, icon_house(), "Home", 36),
    "btn_rate_us.svg": lambda: button(214, 120, SUNNY, icon_star(), "Rate", 36),
    "btn_play_again.svg": lambda: button(214, 120, MINT, icon_replay(), "Again", 34),
    "btn_next.svg": lambda: button(214, 120, ROSE, icon_arrow(), "Next", 36),
    "btn_more_games.svg": lambda: button(300, 120, LAV, icon_grid(), "More games", 34, 0.9),
    "btn_finish.svg": lambda: button(136, 140, MINT, icon_arrow(), icon_scale=1.5, round_=True),
    # The word keeps clear of the rim; the button sways 10 points right and stays on the screen.
    "btn_collect.svg": lambda: button(220, 120, MINT, coin(0, 0, 30), "Collect", 30, 0.8, icon_at=0.42,
                                      icon_room=0.2),
    "btn_buy.svg": lambda: button(150, 118, MINT, icon_check(), icon_scale=1.3),
    "btn_cancel.svg": lambda: button(150, 118, ROSE, icon_cross(), icon_scale=1.1),
    "btn_video.svg": lambda: button(424, 150, SKY, icon_tv(), "+100", 56, 1.3, extra=coin(178, 67, 30)),
    "btn_minigames.svg": lambda: button(424, 150, ORANGE, icon_gamepad(), "Games", 56, 1.3),
    "btn_close.svg": close_button,
}


def write_sources(folder, sources):
    """Writes each source file of a {name: function} table into folder."""
    for name, make in sources.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(make())


def main():
    write_sources(HERE, SOURCES)


if __name__ == "__main__":
    main()

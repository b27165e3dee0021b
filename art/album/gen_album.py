#!/usr/bin/env python3
"""Writes the SVG sources of the photo pictures: the camera button, the album screen and its
buttons, the home screen's album button, the grown-ups' gate card and the "no video" card.

Run by hand after editing (the build only renders the SVGs):
    python3 art/album/gen_album.py

Pixel coordinates, y down. Buttons take dy (0, or 4 when pressed) and shade (0, or 0.2 pressed),
like every button of the game.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "common"))
from gen_common import (BLUSH, CREAM, LAV, LINE, MINT, O, ORANGE, PINK, ROSE, SKY, SUNNY, VIOLET, WHITE,  # noqa: E402
                        button, icon_arrow, icon_house, star_path, stitched_panel, svg, text, thick, write_sources)


# Icons, drawn about (0, 0) in a box of about 60 x 60.
def icon_camera():
    return (f'<rect x="-12" y="-30" width="24" height="12" rx="4" fill="{WHITE}" {LINE} stroke-width="5"/>'
            f'<rect x="-34" y="-22" width="68" height="48" rx="12" fill="{WHITE}" {LINE} stroke-width="5"/>'
            f'<circle cx="0" cy="2" r="16" fill="{SKY}" {LINE} stroke-width="5"/>'
            f'<circle cx="-5" cy="-3" r="5" fill="{WHITE}" opacity="0.8"/>'
            f'<circle cx="24" cy="-12" r="4" fill="{ROSE}"/>')


def icon_photo(heart=True):
    """A little instant photo with a heart on it."""
    out = (f'<rect x="-26" y="-32" width="52" height="62" rx="6" fill="{WHITE}" {LINE} stroke-width="5"/>'
           f'<rect x="-18" y="-24" width="36" height="36" rx="3" fill="{PINK}"/>')
    if heart:
        out += (f'<path d="M 0 6 C -14 -4 -12 -16 -5 -16 C -2 -16 0 -13 0 -11 C 0 -13 2 -16 5 -16 C 12 -16 14 -4 0 6 Z" '
                f'fill="{ROSE}" {LINE} stroke-width="3"/>')
    return out


def icon_album():
    # Two photos fanned out, the front one with a heart.
    return (f'<g transform="translate(-8 2) rotate(-14)">{icon_photo(False)}</g>'
            f'<g transform="translate(10 -2) rotate(10)">{icon_photo()}</g>')


def icon_trash():
    return (f'<rect x="-26" y="-24" width="52" height="10" rx="4" fill="{WHITE}" {LINE} stroke-width="5"/>'
            f'<rect x="-8" y="-32" width="16" height="10" rx="3" fill="{WHITE}" {LINE} stroke-width="4"/>'
            f'<path d="M -20 -12 L -16 28 L 16 28 L 20 -12 Z" fill="{WHITE}" {LINE} stroke-width="5"/>'
            f'<path d="M -7 -4 L -6 20 M 7 -4 L 6 20" {LINE} stroke-width="4"/>')


def icon_save():
    # An arrow going down into a tray.
    return (f'<path d="M -28 10 L -28 26 L 28 26 L 28 10" fill="none" {LINE} stroke-width="16"/>'
            f'<path d="M -28 10 L -28 26 L 28 26 L 28 10" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="M -9 -30 L 9 -30 L 9 -6 L 22 -6 L 0 16 L -22 -6 L -9 -6 Z" fill="{WHITE}" {LINE} stroke-width="5"/>')


def icon_left():
    return f'<g transform="scale(-1 1)">{icon_arrow()}</g>'


def grown_up_badge(cx, cy):
    """A grown-up holding a child's hand: who this card is for, without words."""
    def person(x, y, s, fill):
        return (f'<g transform="translate({x} {y}) scale({s})">'
                f'<circle cx="0" cy="-44" r="16" fill="{fill}" {LINE} stroke-width="5"/>'
                f'<path d="M -20 40 L -20 -6 Q -20 -22 0 -22 Q 20 -22 20 -6 L 20 40 Z" fill="{fill}" {LINE} stroke-width="5"/></g>')
    return (f'<circle cx="{cx}" cy="{cy}" r="72" fill="{SUNNY}" {LINE} stroke-width="6"/>'
            + person(cx - 22, cy + 6, 0.95, VIOLET) + person(cx + 30, cy + 22, 0.6, ROSE)
            + f'<path d="M {cx - 4} {cy + 16} L {cx + 16} {cy + 22}" {LINE} stroke-width="6"/>')


def gate_card():
    # 560 x 760: the question is written over it at 520 (own points, y up), the answer slots at
    # 430, the keys below; the close button sits at the top right corner.
    body = stitched_panel(6, 6, 548, 748, rx=48)
    body += grown_up_badge(280, 104)
    return svg(560, 760, body)


def gate_key():
    return button(120, 112, LAV, "", round_=True)


def gate_slot():
    return svg(84, 100, f'<rect x="5" y="5" width="74" height="90" rx="16" fill="{WHITE}" {LINE} stroke-width="6"/>'
                        f'<path d="M 22 78 L 62 78" stroke="{PINK}" stroke-width="6" stroke-linecap="round"/>')


def sleepy_tv(cx, cy):
    """A television asleep: closed eyes, a little smile, z's floating up."""
    eyes = "".join(f'<path d="M {cx + dx - 16} {cy - 6} Q {cx + dx} {cy + 8} {cx + dx + 16} {cy - 6}" fill="none" {LINE} stroke-width="6"/>'
                   for dx in (-40, 40))
    zs = "".join(text(cx + 130 + i * 30, cy - 96 - i * 34, "z", 36 + i * 8, fill=SKY, stroke=7) for i in range(3))
    return (f'<path d="M {cx - 40} {cy - 108} L {cx} {cy - 80} L {cx + 40} {cy - 108}" fill="none" {LINE} stroke-width="7"/>'
            f'<rect x="{cx - 130}" y="{cy - 84}" width="260" height="180" rx="34" fill="{SKY}" {LINE} stroke-width="7"/>'
            f'<rect x="{cx - 106}" y="{cy - 62}" width="212" height="136" rx="22" fill="#dff1ff" {LINE} stroke-width="5"/>'
            + eyes
            + f'<circle cx="{cx - 64}" cy="{cy + 20}" r="12" fill="{BLUSH}" opacity="0.8"/>'
              f'<circle cx="{cx + 64}" cy="{cy + 20}" r="12" fill="{BLUSH}" opacity="0.8"/>'
              f'<path d="M {cx - 14} {cy + 32} Q {cx} {cy + 44} {cx + 14} {cy + 32}" fill="none" {LINE} stroke-width="5"/>'
              f'<rect x="{cx - 90}" y="{cy + 96}" width="28" height="18" rx="6" fill="{SKY}" {LINE} stroke-width="5"/>'
              f'<rect x="{cx + 62}" y="{cy + 96}" width="28" height="18" rx="6" fill="{SKY}" {LINE} stroke-width="5"/>'
            + zs)


def no_video_card():
    # 520 x 560, centred on the screen; a tap anywhere closes it.
    body = stitched_panel(6, 6, 508, 548, rx=48)
    body += f'<path d="{star_path(20, 8, 76, 300)}" fill="{SUNNY}" {LINE} stroke-width="4"/>'
    body += (f'<path d="M 70 54 A 40 40 0 1 0 110 114 A 32 32 0 1 1 70 54 Z" fill="{SUNNY}" {LINE} stroke-width="5"/>')
    body += sleepy_tv(250, 280)
    body += text(260, 484, "No video right now", 40, fill=VIOLET, stroke=8)
    return svg(520, 560, body)


def album_background():
    body = (f'<defs><linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#ffe3ec"/><stop offset="1" stop-color="#e9defc"/></linearGradient></defs>'
            f'<rect width="640" height="1096" fill="url(#wall)"/>')
    for row in range(12):
        for col in range(8):
            x = 40 + col * 80 + (40 if row % 2 else 0)
            y = 60 + row * 90
            body += f'<circle cx="{x}" cy="{y}" r="7" fill="{WHITE}" opacity="0.55"/>'
    # Bunting along the top, above the title.
    body += '<path d="M -10 40 Q 320 110 650 40" fill="none" stroke="#c9a7e8" stroke-width="5"/>'
    for i, c in enumerate([ROSE, SUNNY, MINT, SKY, LAV, ORANGE, ROSE, SUNNY, MINT]):
        x = 20 + i * 75
        y = 40 + 70 * (1 - ((x - 320) / 330) ** 2) * 0.85
        body += f'<path d="M {x - 22} {y - 6} L {x + 22} {y - 6} L {x} {y + 34} Z" fill="{c}" {LINE} stroke-width="4"/>'
    # A soft floor where the page buttons stand.
    body += f'<rect x="0" y="960" width="640" height="136" fill="{PINK}" opacity="0.45"/>'
    body += f'<path d="M 0 960 Q 320 930 640 960" fill="none" stroke="{WHITE}" stroke-width="6" opacity="0.7"/>'
    return svg(640, 1096, body)


def photo_frame():
    # 184 x 298 behind a 160 x 274 thumbnail: a white border, a strip of tape on top.
    return svg(184, 298, f'<rect x="4" y="6" width="176" height="288" rx="10" fill="{WHITE}" {LINE} stroke-width="5"/>'
                         f'<rect x="60" y="-4" width="64" height="26" rx="4" fill="{MINT}" opacity="0.85" '
                         f'transform="rotate(-6 92 9)"/>')


def broken_photo():
    # 160 x 274: a photo that could not be read, a grey cloud with a question mark, never a crash.
    return svg(160, 274, f'<rect width="160" height="274" fill="#e4def0"/>'
                         f'<path d="M 40 150 Q 36 118 66 116 Q 76 92 102 102 Q 128 100 126 128 Q 144 136 132 156 Z" '
                         f'fill="{WHITE}" {LINE} stroke-width="5"/>'
                         + text(86, 148, "?", 44, fill=LAV, stroke=6))


def empty_album():
    # 420 x 420: what the album shows before the first photo: a camera, a heart, sparkles.
    body = (f'<circle cx="210" cy="210" r="180" fill="{WHITE}" opacity="0.7"/>'
            f'<g transform="translate(210 220) scale(3.4)">{icon_camera()}</g>'
            f'<path d="M 320 118 C 296 100 300 78 314 78 C 320 78 324 84 324 88 C 324 84 328 78 334 78 C 348 78 352 100 320 118 Z" '
            f'fill="{ROSE}" {LINE} stroke-width="5"/>')
    for x, y, r in [(90, 96, 20), (348, 300, 16), (70, 320, 14)]:
        body += f'<path d="{star_path(r, r * 0.42, x, y)}" fill="{SUNNY}" {LINE} stroke-width="4"/>'
    return svg(420, 420, body)


def album_title():
    # 440 x 130: a ribbon with the camera on it.
    w, cx, cy = 300, 220, 62
    x0, x1 = cx - w / 2, cx + w / 2
    body = (f'<path d="M {x0 + 20} {cy - 22} L {x0 - 60} {cy - 14} L {x0 - 34} {cy + 14} L {x0 - 60} {cy + 44} L {x0 + 20} {cy + 40} Z" fill="{VIOLET}" {LINE} stroke-width="6"/>'
            f'<path d="M {x1 - 20} {cy - 22} L {x1 + 60} {cy - 14} L {x1 + 34} {cy + 14} L {x1 + 60} {cy + 44} L {x1 - 20} {cy + 40} Z" fill="{VIOLET}" {LINE} stroke-width="6"/>'
            f'<path d="M {x0} {cy - 40} Q {cx} {cy - 60} {x1} {cy - 40} L {x1} {cy + 32} Q {cx} {cy + 12} {x0} {cy + 32} Z" fill="{LAV}" {LINE} stroke-width="6"/>'
            f'<g transform="translate({x0 + 52} {cy - 10}) scale(0.8)">{icon_camera()}</g>'
            + text(cx + 30, cy + 4, "My photos", 40))
    return svg(440, 130, body)


SOURCES = {
    "btn_camera.svg": lambda: button(124, 124, SKY, icon_camera(), round_=True),
    "btn_album.svg": lambda: button(150, 150, LAV, icon_album(), icon_scale=1.25, round_=True),
    "btn_left.svg": lambda: button(124, 124, SUNNY, icon_left(), icon_scale=1.1, round_=True),
    "btn_right.svg": lambda: button(124, 124, SUNNY, icon_arrow(), icon_scale=1.1, round_=True),
    "btn_home.svg": lambda: button(124, 124, SKY, icon_house(), round_=True),
    "btn_delete.svg": lambda: button(124, 124, ROSE, icon_trash(), round_=True),
    "btn_save.svg": lambda: button(124, 124, MINT, icon_save(), round_=True),
    "gate_card.svg": gate_card,
    "gate_key.svg": gate_key,
    "gate_slot.svg": gate_slot,
    "no_video.svg": no_video_card,
    "album_bg.svg": album_background,
    "photo_frame.svg": photo_frame,
    "broken_photo.svg": broken_photo,
    "empty_album.svg": empty_album,
    "album_title.svg": album_title,
}


def main():
    write_sources(HERE, SOURCES)


if __name__ == "__main__":
    main()

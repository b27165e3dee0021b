#!/usr/bin/env python3
"""Writes mg_s1_btn_1..4.svg: the menu's four game cards, one frame, one small scene each.
Run by hand after editing; the asset build only reads the SVGs."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#4a2c4f"

FRAME = """<svg xmlns="http://www.w3.org/2000/svg" width="250" height="170" viewBox="0 0 250 170">
  <!-- Menu card for game {n}: {what}. The pressed face sets shade and dy. Written by
       gen_menu_buttons.py. -->
  <defs>{defs}</defs>
  <g transform="translate(0 {{{{dy}}}})" stroke="{ol}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
    <rect x="5" y="12" width="240" height="150" rx="34" fill="{lip}"/>
    <rect x="5" y="4" width="240" height="150" rx="34" fill="{fill}"/>
    <rect x="18" y="16" width="214" height="126" rx="24" fill="#fff4e3" stroke-width="4"/>
    <path d="M30 34 a22 22 0 0 1 16 -12" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.9"/>
{scene}
    <circle cx="218" cy="134" r="24" fill="#ffffff"/>
    <path d="M211 122 L230 134 L211 146 Z" fill="{fill}" stroke-width="4"/>
    <rect x="5" y="4" width="240" height="150" rx="34" fill="{ol}" stroke="none" opacity="{{{{shade}}}}"/>
  </g>
</svg>
"""

BEAR = """<g id="bear">
      <circle cx="-14" cy="-13" r="7" fill="#b06a3b"/><circle cx="14" cy="-13" r="7" fill="#b06a3b"/>
      <circle cx="0" cy="1" r="17" fill="#b06a3b"/>
      <ellipse cx="0" cy="8" rx="8" ry="6" fill="#fff4e3" stroke-width="2.5"/>
      <ellipse cx="0" cy="5" rx="3.5" ry="2.5" fill="{ol}" stroke="none"/>
      <circle cx="-6" cy="-3" r="3" fill="{ol}" stroke="none"/><circle cx="6" cy="-3" r="3" fill="{ol}" stroke="none"/>
    </g>""".format(ol=OL)

SCENES = {
    1: ("flip the tiles until they all match", "#ff6f9c", "#d94a7a", BEAR, """
    <rect x="62" y="24" width="58" height="52" rx="12" fill="#fff1b8" stroke-width="4"/>
    <rect x="130" y="24" width="58" height="52" rx="12" fill="#fff1b8" stroke-width="4"/>
    <rect x="62" y="84" width="58" height="52" rx="12" fill="#fff1b8" stroke-width="4"/>
    <rect x="130" y="84" width="58" height="52" rx="12" fill="#ffd0dc" stroke-width="4"/>
    <g stroke-width="3"><use href="#bear" x="91" y="52"/><use href="#bear" x="159" y="52"/><use href="#bear" x="91" y="112"/>
    <use href="#bear" transform="translate(159 108) rotate(180)"/></g>
    <path d="M26 70 a14 14 0 0 1 24 -6 M50 88 a14 14 0 0 1 -24 6" fill="none" stroke="#ff6f9c" stroke-width="5"/>
    <path d="M44 56 l7 9 -10 2 z M32 102 l-7 -9 10 -2 z" fill="#ff6f9c" stroke="#ff6f9c" stroke-width="3"/>
    <path d="M196 50 l4 -10 4 10 10 4 -10 4 -4 10 -4 -10 -10 -4 z" fill="#ffd45e" stroke-width="3"/>"""),
    2: ("catch the animal over its outline", "#7cc8f7", "#3f97d6", "", """
    <g fill="none" stroke="#b79cff" stroke-width="5" stroke-dasharray="8 8">
      <ellipse cx="72" cy="38" rx="9" ry="20"/><ellipse cx="98" cy="38" rx="9" ry="20"/>
      <circle cx="85" cy="86" r="32"/>
    </g>
    <g transform="translate(162 86) rotate(12) scale(0.85)">
      <ellipse cx="-12" cy="-42" rx="8" ry="18" fill="#ffb3c9"/><ellipse cx="12" cy="-42" rx="8" ry="18" fill="#ffb3c9"/>
      <circle cx="0" cy="0" r="28" fill="#ffffff"/>
      <circle cx="-10" cy="-4" r="4" fill="{ol}" stroke="none"/><circle cx="10" cy="-4" r="4" fill="{ol}" stroke="none"/>
      <ellipse cx="0" cy="6" rx="4" ry="3" fill="#ff6f9c" stroke="none"/>
      <path d="M-6 12 Q0 17 6 12" fill="none" stroke-width="3"/>
      <circle cx="-17" cy="8" r="4" fill="#ff9eb0" stroke="none"/><circle cx="17" cy="8" r="4" fill="#ff9eb0" stroke="none"/>
    </g>
    <path d="M198 64 h20 M202 84 h22 M198 104 h16" fill="none" stroke="#7cc8f7" stroke-width="5"/>""".format(ol=OL)),
    3: ("sort the sewing tools into their boxes", "#6fd6b5", "#3fb08d", "", """
    <g transform="translate(125 46)">
      <rect x="-22" y="-22" width="44" height="8" rx="3" fill="#b06a3b" stroke-width="4"/>
      <rect x="-22" y="14" width="44" height="8" rx="3" fill="#b06a3b" stroke-width="4"/>
      <rect x="-16" y="-14" width="32" height="28" fill="#ff6f9c" stroke-width="4"/>
      <path d="M-16 -5 L16 -9 M-16 5 L16 1" stroke="#d94a7a" stroke-width="3"/>
    </g>
    <path d="M96 50 h-40 M64 42 l-8 8 8 8 M154 50 h40 M186 42 l8 8 -8 8" fill="none" stroke="#3fb08d" stroke-width="5"/>
    <rect x="40" y="100" width="56" height="36" rx="6" fill="#ffd45e" stroke-width="4"/>
    <circle cx="68" cy="118" r="11" fill="#b79cff" stroke-width="3.5"/>
    <g fill="{ol}"><circle cx="64" cy="114" r="2"/><circle cx="72" cy="114" r="2"/><circle cx="64" cy="122" r="2"/><circle cx="72" cy="122" r="2"/></g>
    <rect x="132" y="100" width="56" height="36" rx="6" fill="#7cc8f7" stroke-width="4"/>
    <rect x="150" y="108" width="20" height="20" fill="#ff6f9c" stroke-width="3.5"/>
    <path d="M147 108 h26 M147 128 h26" stroke-width="4"/>""".format(ol=OL)),
    4: ("swat the flies", "#ffd45e", "#e8a92c", "", """
    <path d="M172 44 l8 -18 4 18 16 -6 -10 14 16 8 -18 2 4 16 -14 -10 -10 14 -2 -18 -18 -2 16 -8 -12 -12 z" fill="#ff9f5a" stroke-width="4"/>
    <g transform="translate(104 86) rotate(-15)">
      <ellipse cx="-22" cy="-30" rx="22" ry="14" fill="#dff2ff" transform="rotate(-30 -22 -30)"/>
      <ellipse cx="22" cy="-30" rx="22" ry="14" fill="#dff2ff" transform="rotate(30 22 -30)"/>
      <path d="M-14 22 l-10 14 M0 26 v16 M14 22 l10 14" fill="none" stroke-width="4"/>
      <ellipse cx="0" cy="4" rx="24" ry="28" fill="#7e5bd6"/>
      <path d="M-20 10 h40 M-18 22 h36" stroke="#b79cff" stroke-width="5"/>
      <circle cx="-10" cy="-14" r="9" fill="#ffffff" stroke-width="3"/><circle cx="10" cy="-14" r="9" fill="#ffffff" stroke-width="3"/>
      <circle cx="-8" cy="-13" r="4.5" fill="{ol}" stroke="none"/><circle cx="12" cy="-13" r="4.5" fill="{ol}" stroke="none"/>
      <path d="M-5 -2 Q0 2 5 -2" fill="none" stroke="#ffffff" stroke-width="3"/>
    </g>
    <path d="M40 40 q10 -10 20 0 t20 0" fill="none" stroke="#b79cff" stroke-width="4" stroke-dasharray="6 8"/>""".format(ol=OL)),
}

for n, (what, fill, lip, defs, scene) in SCENES.items():
    with open(os.path.join(HERE, f"mg_s1_btn_{n}.svg"), "w") as f:
        f.write(FRAME.format(n=n, what=what, fill=fill, lip=lip, defs=defs, scene=scene, ol=OL))

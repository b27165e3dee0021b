#!/usr/bin/env python3
"""Writes the SVG sources of the shoe-decoration ("ssd_") and designer ("sde_") scenes and their
manifest, art/manifest/shoes.txt.

Run by hand after editing (the build only renders the SVGs):
    python3 art/activities/shoes/gen_shoes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import draw  # noqa: E402
import shoes  # noqa: E402

if __name__ == '__main__':
    shoes.write()
    import designer  # noqa: E402  (a designer that fails to import fails the generator, never skips its art)

    designer.write()
    draw.write_shoes_manifest(
        ['# Shoe decoration: the shop, the stool, the shoe\'s four layers (sole, upper, heel, decoration)',
         '# drawn on the full canvas so they line up at (320, 548), and the category and item buttons.',
         '# Designer: the garment shapes, each pattern drawn for each shape, the neck and waist pieces',
         '# (which are their own item buttons) and the buttons.',
         '# Sources are written by art/activities/shoes/gen_shoes.py.'],
        os.path.join(draw.ART, 'manifest', 'shoes.txt'))

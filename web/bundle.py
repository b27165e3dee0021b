#!/usr/bin/env python3
"""Assembles the web build's folder: the compiled game (atelier.js, .wasm, .data), the page,
its pictures and icons from the game's art, the manifest and the service worker, all stamped with
one version taken from what they hold, so a new build is a new cache."""
import argparse
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

GAME_FILES = ['atelier.js', 'atelier.wasm', 'atelier.data']
# The page's own screens (loading, play again, open elsewhere) use these pictures of the game.
PAGE_PICTURES = ['sl_bg.jpg', 'sl_bar.png', 'sl_bar_bg.png', 'sl_shoes.png', 'sh_bg.jpg',
                 'sh_btn_play.png', 'sh_btn_play_p.png']
STAMPED = ['index.html', 'page.js', 'sw.js', 'manifest.webmanifest']
BACKGROUND = '#ffeaf3'
# The icon is the girl's face as the home screen shows her: her picture and her open eyes laid on
# the canvas at their offsets (from the asset index), then this square of the canvas.
FACE_PICTURES = ['sh_chr.png', 'sh_eyes_open.png']
FACE = '330x330+15+265'


def trim_offsets(assets: Path):
    offsets = {}
    for line in (assets / 'index.tsv').read_text().splitlines():
        cols = line.split('\t')
        if len(cols) >= 5 and cols[0] in FACE_PICTURES:
            offsets[cols[0]] = f'+{cols[3]}+{cols[4]}'
    return offsets


def make_icons(assets: Path, out: Path):
    offsets = trim_offsets(assets)
    face = out / 'face.png'
    cmd = ['convert', '-size', '640x1096', 'xc:none']
    for name in FACE_PICTURES:
        cmd += [str(assets / name), '-geometry', offsets.get(name, '+0+0'), '-composite']
    subprocess.run(cmd + ['-crop', FACE, '+repage', str(face)], check=True)
    for name, size, share in [('icon-192.png', 192, 0.96), ('icon-512.png', 512, 0.96),
                              ('icon-maskable-512.png', 512, 0.72)]:
        inner = round(size * share)
        subprocess.run(['convert', '-size', f'{size}x{size}', f'xc:{BACKGROUND}', '(', str(face), '-resize',
                        f'{inner}x{inner}', ')', '-gravity', 'center', '-composite', '-depth', '8', '-strip',
                        str(out / name)], check=True)
    face.unlink()


def package_languages(assets: Path, out: Path, file_packager: str):
    """One package per language folder of the assets (atelier-lang-CODE.js and .data); returns the codes."""
    codes = []
    for folder in sorted((assets / 'lang').iterdir()) if (assets / 'lang').is_dir() else []:
        if not folder.is_dir():
            continue
        code = folder.name
        subprocess.run([sys.executable, file_packager, f'atelier-lang-{code}.data', '--preload',
                        f'{folder}@/assets/lang/{code}', f'--js-output=atelier-lang-{code}.js'],
                       cwd=out, check=True, stdout=subprocess.DEVNULL)
        codes.append(code)
    return codes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--game', required=True, help='folder holding atelier.js, .wasm and .data')
    ap.add_argument('--assets', required=True, help='the built asset folder')
    ap.add_argument('--page', required=True, help='the page sources (web/)')
    ap.add_argument('--out', required=True)
    ap.add_argument('--file-packager', required=True, help="Emscripten's tools/file_packager.py")
    a = ap.parse_args()
    game, assets, page, out = Path(a.game), Path(a.assets), Path(a.page), Path(a.out)

    if out.exists():
        shutil.rmtree(out)
    (out / 'page').mkdir(parents=True)
    for name in GAME_FILES:
        if not (game / name).is_file():
            sys.exit(f'bundle: {game / name} is missing: build the web target first')
        shutil.copy2(game / name, out / name)
    for name in PAGE_PICTURES:
        if not (assets / name).is_file():
            sys.exit(f'bundle: {assets / name} is missing: build the assets first')
        shutil.copy2(assets / name, out / 'page' / name)
    make_icons(assets, out)
    languages = package_languages(assets, out, a.file_packager)

    cached = sorted(str(p.relative_to(out)) for p in out.rglob('*') if p.is_file())
    digest = hashlib.sha256()
    for rel in cached:
        digest.update(rel.encode() + b'\0' + (out / rel).read_bytes())
    for name in STAMPED:
        digest.update(name.encode() + b'\0' + (page / name).read_bytes())
    version = digest.hexdigest()[:16]

    # The language packages are cached when first fetched, not all at install.
    versioned = {'atelier.js', 'atelier.wasm', 'atelier.data'}
    urls = ['./', f'page.js?v={version}', 'manifest.webmanifest']
    urls += [f'{rel}?v={version}' if rel in versioned else rel for rel in cached if not rel.startswith('atelier-lang-')]
    for name in STAMPED:
        text = (page / name).read_text()
        text = text.replace('@VERSION@', version).replace('@FILES@', ', '.join(json.dumps(u) for u in urls))
        text = text.replace('@LANGUAGES@', json.dumps(languages))
        (out / name).write_text(text)
    print(f'bundle: {out} (version {version}, {sum((out / r).stat().st_size for r in cached) // 1024} KiB)')


if __name__ == '__main__':
    main()

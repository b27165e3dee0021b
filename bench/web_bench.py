#!/usr/bin/env python3
"""The web build's bench, in headless Chromium (not a test): for every screen, the median and 99th
percentile of the frame cost measured inside the game (one turn of the frame loop: events, the
steps of time due, drawing), beside the native median draw of render_bench's screen list; the
page's start-up time on loopback to its first frame and to the home screen; and the download size,
compressed.

  /usr/bin/python3 bench/web_bench.py [--web build/web] [--native-bench build/default/bench/render_bench]
                                      [--native build/default/atelier] [--frames 240]
"""
import argparse
import gzip
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
import cdp  # noqa: E402
from server import Server  # noqa: E402

SETTLE_SEC = 3.0  # entrance animations are over by then, as in render_bench


def screen_names(native):
    r = subprocess.run([str(native), '--headless', '--start', 'Nope', '--run-for', '0'], capture_output=True, text=True)
    m = re.search(r'known scenes: (.*)', r.stderr)
    if not m:
        sys.exit(f'cannot list the screens: {r.stderr}')
    return [n.strip() for n in m.group(1).split(',') if n.strip()]


def native_medians(render_bench):
    r = subprocess.run([str(render_bench), '--benchmark_filter=BM_BusiestScreen'], capture_output=True, text=True)
    medians = {}
    for line in r.stdout.splitlines():
        m = re.match(r'\s+(\S+)\s+([0-9.]+)$', line)
        if m:
            medians[m.group(1)] = float(m.group(2))
    return medians


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(share * (len(ordered) - 1))))]


def frame_costs(browser, url, scene, frames):
    page = browser.new_page()
    page.navigate(f'{url}?start={scene}&seed=1')
    page.wait_for('the game', lambda: page.evaluate('!!(window.Module && Module.calledRun)'), 120)
    page.wait_for(f'{SETTLE_SEC} s of {scene}', lambda: page.evaluate('Module._atelier_seconds()') >= SETTLE_SEC, 120)
    page.evaluate('Module._atelier_frame_costs_clear()')
    page.wait_for(f'{frames} frames', lambda: page.evaluate('Module._atelier_frame_cost_count()') >= frames, 300)
    costs = page.evaluate('(() => { const n = Module._atelier_frame_cost_count(); const out = [];'
                          ' for (let i = 0; i < n; ++i) out.push(Module._atelier_frame_cost(i)); return out; })()')
    # The browser's own frame intervals meanwhile: whether drawing (in its GPU process) keeps up.
    intervals = page.evaluate('new Promise(done => { const t = []; const step = now => { t.push(now);'
                              ' if (t.length > 120) done(t.slice(1).map((v, i) => v - t[i])); else requestAnimationFrame(step); };'
                              ' requestAnimationFrame(step); })', 120)
    page.close()
    return costs, intervals


def start_up(browser, url):
    """Milliseconds from the start of navigation to the first frame, and to the home screen."""
    page = browser.new_page()
    page.navigate(url + '?trace')
    page.wait_trace(r' scene Scene_Home$', 120)
    home_at = next(t for t, text in page.console if text.endswith(' scene Scene_Home'))
    origin, first = page.evaluate('[performance.timeOrigin, Module.atelierPage.firstFrameAt]')
    page.close()
    return first, home_at * 1000 - origin


def download_size(web):
    total = raw = 0
    for f in web.rglob('*'):
        if f.is_file() and f.name != 'face.png':
            data = f.read_bytes()
            raw += len(data)
            total += len(gzip.compress(data, 9))
    return raw, total


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--web', default=ROOT / 'build' / 'web', type=Path)
    ap.add_argument('--native', default=ROOT / 'build' / 'default' / 'atelier', type=Path)
    ap.add_argument('--native-bench', default=ROOT / 'build' / 'default' / 'bench' / 'render_bench', type=Path)
    ap.add_argument('--frames', default=240, type=int)
    ap.add_argument('--only', nargs='*', help='these screens only')
    a = ap.parse_args()

    names = a.only or screen_names(a.native)
    native = native_medians(a.native_bench) if a.native_bench.exists() else {}
    server = Server(a.web)
    browser = cdp.Browser()
    try:
        # The first visit fills the service worker's cache; the start-up figure is the second.
        start_up(browser, server.url)
        first, home = start_up(browser, server.url)
        rows = []
        for name in names:
            costs, intervals = frame_costs(browser, server.url, name, a.frames)
            rows.append((name, statistics.median(costs), percentile(costs, 0.99), native.get(name),
                         statistics.median(intervals), percentile(intervals, 0.99)))
    finally:
        browser.close()
        server.stop()

    print('per screen (ms): frame cost inside the game, median and p99; native median draw (render_bench)'
          ' and the ratio; the browser\'s frame interval, median and p99')
    for name, med, p99, nat, imed, ip99 in sorted(rows, key=lambda r: -r[1]):
        ratio = f'{med / nat:5.2f}x' if nat else '   -  '
        print(f'  {name:28} {med:6.2f} {p99:6.2f}   {nat if nat is not None else float("nan"):6.2f}  {ratio}'
              f'   {imed:6.2f} {ip99:6.2f}')
    busiest = max(rows, key=lambda r: r[1])
    print(f'busiest screen: {busiest[0]}, median {busiest[1]:.2f} ms (goal < 8 ms)'
          + (f', {busiest[1] / busiest[3]:.2f}x native (goal < 2.5x)' if busiest[3] else ''))
    print(f'start-up on loopback (second visit): first frame {first:.0f} ms, home screen {home:.0f} ms (goal < 3000 ms)')
    raw, packed = download_size(a.web)
    print(f'download: {raw / 1e6:.2f} MB, {packed / 1e6:.2f} MB compressed (goal < 12 MB)')


if __name__ == '__main__':
    main()

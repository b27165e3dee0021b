#!/usr/bin/env python3
"""The web build in a real browser: Debian's Chromium, headless, driven through the DevTools
protocol against the page served on loopback. Touches are real touch events; the tests read the
game's trace lines from the console (?trace) and wait for them, never for a fixed time.

Environment: ATELIER_WEB_DIR (the built folder, build/web), ATELIER_NATIVE (the desktop binary,
for the snapshots to compare with), ATELIER_CHROMIUM (optional)."""
import base64
import os
import re
import shutil
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import cdp
from server import Server

WEB_DIR = Path(os.environ.get('ATELIER_WEB_DIR', Path(__file__).resolve().parents[2] / 'build' / 'web'))
NATIVE = Path(os.environ.get('ATELIER_NATIVE', Path(__file__).resolve().parents[2] / 'build' / 'default' / 'atelier'))
SEED = 7

# Design-canvas points of what the tests touch (as the desktop end-to-end tests do).
PLAY = (320, 478)
COLLECT = (520, 128)
WASHING = (500, 848)
SOAP, FACE = (120, 198), (305, 808)
CAMERA = (64, 1034)
EXIT_YES = (215, 376)


def game_seconds(page):
    return page.evaluate('window.Module && Module.calledRun ? Module._atelier_seconds() : 0')


def wait_seconds(page, seconds):
    """Waits until the game's own clock reaches `seconds`."""
    page.wait_for(f'the game clock at {seconds:.2f} s', lambda: game_seconds(page) >= seconds, 120)


def trace_time(line):
    return float(line.split()[0])


def next_frame(page):
    page.evaluate('new Promise(r => requestAnimationFrame(() => r(1)))')


def stored(page, query='SELECT key, value FROM settings'):
    """The game's store as the page holds it (the SQLite file and its journal), read with Python's
    sqlite3: key -> value, or the rows of another query."""
    files = page.evaluate('''(() => {
        const out = {};
        for (const name of FS.readdir('/persist')) {
          if (!name.startsWith('settings.db')) continue;
          const bytes = FS.readFile('/persist/' + name);
          let s = ''; for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
          out[name] = btoa(s);
        }
        return out; })()''')
    with tempfile.TemporaryDirectory() as d:
        for name, data in files.items():
            Path(d, name).write_bytes(base64.b64decode(data))
        if 'settings.db' not in files:
            return {}
        db = sqlite3.connect(Path(d, 'settings.db'))
        try:
            rows = db.execute(query).fetchall()
            return dict(rows) if query.startswith('SELECT key, value ') else rows
        finally:
            db.close()


def wait_stored(page):
    page.wait_eval('Module.atelierPage.isStored()')


def audio_state(page):
    return page.evaluate('(window.Module && Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : "none"')


def press_back(page):
    """The browser's back, as Android's back button or a back gesture gives it; returns the line
    of the game's back key."""
    start = len(page.trace)
    page.evaluate('history.back()')
    i = page.wait_trace(r' key back$', start=start)
    return page.trace[i - 1]


def current_entry(page):
    """The address the tab shows, as the browser has it. Asked of the browser, not of the page:
    leaving the game may swap the tab's renderer, and the page's session is gone for a moment."""
    return page.browser.send('Target.getTargetInfo', {'targetId': page.target})['targetInfo']['url']


def touch_when(page, seconds, point):
    wait_seconds(page, seconds)
    page.touch(point)


def drag_paced(page, start, end, frames):
    """A finger put down, moved onto `end` and rubbed there, one move a frame, then lifted."""
    x0, y0 = page.to_css(start)
    x1, y1 = page.to_css(end)
    page.send('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x0, 'y': y0}]})
    next_frame(page)
    for i in range(frames):
        wobble = 3 if i % 2 else -3
        page.send('Input.dispatchTouchEvent', {'type': 'touchMove', 'touchPoints': [{'x': x1 + wobble, 'y': y1}]})
        next_frame(page)
    page.send('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})


class BrowserTest(unittest.TestCase):
    def setUp(self):
        if not (WEB_DIR / 'index.html').is_file():
            self.fail(f'no web build in {WEB_DIR}: run make web')
        self.server = Server(WEB_DIR)
        self.browser = cdp.Browser()

    def tearDown(self):
        self.browser.close()
        self.server.stop()

    def open(self, query='?trace&seed=%d' % SEED, **kw):
        page = self.browser.new_page(**kw)
        page.navigate(self.server.url + query)
        return page

    def line_at(self, page, pattern, start=0):
        i = page.wait_trace(pattern, start=start)
        return i, page.trace[i - 1]

    def keep_screenshot(self, page, name):
        """With ATELIER_KEEP_SNAPS=DIR, what the page shows now, to look at."""
        keep = os.environ.get('ATELIER_KEEP_SNAPS')
        if keep:
            next_frame(page)
            page.screenshot(str(Path(keep, name)))


class PlayByTouch(BrowserTest):
    def test_touches_play_home_selection_and_washing_and_progress_outlives_reload_and_network(self):
        page = self.open()
        self.line_at(page, r'^0\.00 scene Scene_Splash$')
        self.line_at(page, r' music m_bg\.mp3$')
        _, home = self.line_at(page, r' scene Scene_Home$')
        self.assertTrue(page.evaluate('document.getElementById("loading").hidden'), 'the loading screen is gone')
        self.assertEqual(audio_state(page), 'suspended', 'no sound before the first touch')

        touch_when(page, trace_time(home) + 6.0, PLAY)
        i, bonus = self.line_at(page, r' scene Scene_DailyBonus$')
        page.wait_for('sound to start with the first touch', lambda: audio_state(page) == 'running')
        touch_when(page, trace_time(bonus) + 1.5, COLLECT)
        self.line_at(page, r' set coin 100$', i)
        self.line_at(page, r' sound m_coin\.mp3$', i)
        i, selection = self.line_at(page, r' scene Scene_Selection$', i)
        touch_when(page, trace_time(selection) + 6.0, WASHING)
        self.line_at(page, r' set level 1$', i)
        self.line_at(page, r' scene Scene_Loading$', i)
        i, washing = self.line_at(page, r' scene Scene_Washing$', i)
        wait_seconds(page, trace_time(washing) + 3.4)  # the tools are home
        drag_paced(page, SOAP, FACE, 50)
        self.line_at(page, r' sound m_soap\.mp3$', i)
        self.line_at(page, r' sound m_sparking\.mp3$', i)
        i, coins = self.line_at(page, r' set coin 103$', i)
        wait_stored(page)
        self.assertEqual(stored(page).get('coin'), 103)

        # A photo is in the browser's storage as soon as it is taken: the tab killed then (as a
        # tablet short of memory does) loses nothing. The next visit reads the browser's copy.
        touch_when(page, trace_time(coins) + 1.0, CAMERA)  # the camera has come with the step
        i, _ = self.line_at(page, r' sound m_shutter\.mp3$', i)
        self.line_at(page, r' store written$', i)
        page.kill()
        page = self.open('?trace&seed=%d&start=Scene_Album' % SEED)
        self.line_at(page, r' scene Scene_Album$')
        self.assertEqual(stored(page, 'SELECT id, section FROM photos'), [(1, 1)], "the washing's photo")
        self.assertEqual(page.evaluate('FS.readdir("/persist/album").filter(n => n[0] != ".").sort()'),
                         ['photo-1-small.png', 'photo-1.png'])
        self.assertEqual(stored(page).get('coin'), 103, 'the coins outlive the tab')
        self.keep_screenshot(page, 'album-after-kill.png')
        # The browser's back is the album's back key: home.
        press_back(page)
        self.line_at(page, r' scene Scene_Home$')

        # Offline: the service worker has the whole build after one visit.
        page.wait_eval('''navigator.serviceWorker.ready.then(async r => {
            const names = await caches.keys();
            const name = names.find(n => n.startsWith('tiny-atelier-'));
            return !!(name && r.active && (await (await caches.open(name)).keys()).length >= 10); })''')
        self.server.stop()
        page.navigate(self.server.url + '?trace&seed=%d' % SEED)
        _, home = self.line_at(page, r' scene Scene_Home$')
        self.assertEqual(stored(page).get('coin'), 103, 'offline, the coins are there too')

        # A hidden tab is the background: nothing moves on, sound stops, and all goes on when it is
        # seen again.
        touch_when(page, trace_time(home) + 6.0, PLAY)
        i, selection = self.line_at(page, r' scene Scene_Selection$')
        touch_when(page, trace_time(selection) + 6.0, WASHING)
        i, loading = self.line_at(page, r' scene Scene_Loading$', i)
        other = self.browser.new_page()
        self.browser.send('Target.activateTarget', {'targetId': other.target})
        page.wait_eval('document.hidden')
        hidden_at, hidden_clock = time.time(), game_seconds(page)
        self.assertEqual(audio_state(page), 'suspended', 'a hidden tab is silent')
        # Longer than the loading screen lasts (6.5 s) in the foreground.
        page.wait_for('8 s in the background', lambda: time.time() - hidden_at > 8.0, 30)
        self.assertLess(game_seconds(page) - hidden_clock, 0.3, 'the game clock stood still while hidden')
        self.assertFalse(any('Scene_Washing' in t for t in page.trace[i:]), 'no scene change while hidden')
        self.browser.send('Target.activateTarget', {'targetId': page.target})
        page.wait_eval('!document.hidden')
        _, washing = self.line_at(page, r' scene Scene_Washing$', i)
        # The game's clock counts no time away: the loading screen lasted its 6.5 s of play.
        self.assertAlmostEqual(trace_time(washing) - trace_time(loading), 6.5, delta=0.05)
        self.assertFalse(page.exceptions, page.exceptions)


class FitsTheScreen(BrowserTest):
    # Viewports in CSS pixels and their density, and the canvas box expected there: the 640 x 1096
    # shape as large as fits, in whole CSS pixels.
    SCREENS = [
        ('a wide high-density screen', 1000, 900, 2, (525, 899)),
        ('a tablet upright', 800, 1280, 2, (747, 1279)),
        ('a phone', 412, 915, 2.625, (412, 705)),
    ]

    def test_phones_tablets_and_wide_screens_letterbox_the_canvas_sharp_in_the_game_colour(self):
        page = self.open('?trace&seed=%d&start=Scene_Album' % SEED, width=640, height=1096)
        self.line_at(page, r' scene Scene_Album$')
        for name, width, height, scale, size in self.SCREENS:
            with self.subTest(name):
                page.send('Emulation.setDeviceMetricsOverride',
                          {'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': True})
                backing = [round(size[0] * scale), round(size[1] * scale)]
                # The game sizes its canvas on the resize that follows.
                page.wait_for(f'the canvas backed by {backing}', lambda: abs(sum(page.evaluate(
                    '[canvas.width, canvas.height]')) - sum(backing)) <= 2)
                left, top, w, h = page.canvas_rect()
                self.assertEqual((w, h), size, 'the 640 x 1096 shape, as large as fits')
                self.assertAlmostEqual(left, (width - w) / 2, delta=1)
                self.assertAlmostEqual(top, (height - h) / 2, delta=1)
                self.assertEqual(page.evaluate('getComputedStyle(document.body).backgroundColor'), 'rgb(255, 234, 243)')
                self.assertEqual(page.evaluate('[document.scrollingElement.scrollHeight <= innerHeight,'
                                               ' getComputedStyle(document.body).touchAction,'
                                               ' getComputedStyle(document.body).userSelect]'), [True, 'none', 'none'])
                self.keep_screenshot(page, f'fits-{width}x{height}.png')
        # A touch on the letterboxed phone lands where it is seen: the album's home button.
        page.touch((72, 1004))
        self.line_at(page, r' scene Scene_Home$')


class SpeaksTheBrowsersLanguage(BrowserTest):
    def test_a_german_browser_fetches_the_german_package_only_and_plays_in_german(self):
        page = self.open(before_load='Object.defineProperty(navigator, "languages", {get: () => ["de-AT", "de", "en"]});')
        self.line_at(page, r' scene Scene_Home$')
        scripts = ' '.join(page.evaluate('[...document.scripts].map(s => s.src)'))
        self.assertIn('atelier-lang-de.js', scripts)
        self.assertNotIn('atelier-lang-fr.js', scripts)
        self.assertEqual(page.evaluate('FS.readdir("/assets/lang").filter(n => n[0] != ".")'), ['de'])
        self.assertEqual(page.evaluate('ENV.LANG'), 'de')


class ExitAndPlayAgain(BrowserTest):
    def test_escape_or_the_browsers_back_is_the_back_key_and_exits_yes_shows_play_again(self):
        page = self.open()
        url = page.evaluate('location.href')
        # Escape is the back key: the exit dialog; its yes ends the game, and play again starts
        # it over from the title.
        self.exit_from_home(page, lambda: page.key('Escape', 'Escape', 27))
        self.assertEqual(audio_state(page), 'suspended', 'the game\'s sound and music stop')
        clock = game_seconds(page)
        page.wait_for('a frame after the end', lambda: page.evaluate('new Promise(r => requestAnimationFrame(() => r(1)))'))
        self.assertEqual(game_seconds(page), clock, 'the game stays stopped')
        page.trace.clear()
        x, y, w, h = page.evaluate('(() => { const r = document.querySelector("#again button").getBoundingClientRect();'
                                   ' return [r.left, r.top, r.width, r.height]; })()')
        page.send('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x + w / 2, 'y': y + h / 2}]})
        page.send('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        self.line_at(page, r'^0\.00 scene Scene_Splash$')

        # The browser's back (Android's back button) is the back key too, and never leaves the
        # game: it opens the dialog, closes it, opens it again.
        entries = page.evaluate('history.length')

        def back_three_times():
            for _ in range(3):
                wait_seconds(page, trace_time(press_back(page)) + 1.1)  # home takes one back a second
                self.assertEqual(page.evaluate('[location.href, history.length]'), [url, entries])
        self.exit_from_home(page, back_three_times)
        # Once the game is over, back leaves the page as on any other.
        page.evaluate('history.back()')
        page.wait_for('the page before the game', lambda: current_entry(page) == 'about:blank')
        self.assertFalse(page.exceptions, page.exceptions)

    def exit_from_home(self, page, press):
        """On the home screen, the back key pressed by `press`, then the exit dialog's yes: the
        "play again" screen."""
        _, home = self.line_at(page, r' scene Scene_Home$')
        wait_seconds(page, trace_time(home) + 2.0)
        page.touch((40, 40))  # a touch of nothing: sound starts
        start = len(page.trace)
        press()
        _, key = self.line_at(page, r' key back$', start)
        touch_when(page, max(game_seconds(page), trace_time(key) + 0.6), EXIT_YES)
        page.wait_eval('!document.getElementById("again").hidden')


class OneTabPlays(BrowserTest):
    NO_LOCKS = 'Object.defineProperty(navigator, "locks", {value: undefined, configurable: true});'

    def test_a_second_tab_waits_while_the_first_plays_and_takes_over_without_doubling_coins(self):
        self.check_one_tab_plays(None)

    def test_without_web_locks_the_tabs_agree_by_messages(self):
        self.check_one_tab_plays(self.NO_LOCKS)

    def check_one_tab_plays(self, before_load):
        first = self.open(before_load=before_load)
        _, home = self.line_at(first, r' scene Scene_Home$')
        touch_when(first, trace_time(home) + 6.0, PLAY)
        _, bonus = self.line_at(first, r' scene Scene_DailyBonus$')
        touch_when(first, trace_time(bonus) + 1.5, COLLECT)
        self.line_at(first, r' set coin 100$')
        wait_stored(first)

        second = self.open(before_load=before_load)
        second.wait_console(r'open in another tab')
        self.assertFalse(second.evaluate('document.getElementById("elsewhere").hidden'))
        self.assertEqual(second.trace, [], 'the second tab does not start the game')
        first.close()
        _, home = self.line_at(second, r' scene Scene_Home$')
        self.assertEqual(stored(second).get('coin'), 100)
        touch_when(second, trace_time(home) + 6.0, PLAY)
        self.line_at(second, r' scene Scene_Selection$')
        self.assertFalse(any(' set coin ' in t for t in second.trace), 'no second daily bonus')
        wait_stored(second)
        self.assertEqual(stored(second).get('coin'), 100)


class StorageRefused(BrowserTest):
    def test_without_browser_storage_the_game_plays_from_memory_and_says_so_once(self):
        page = self.open(before_load='Object.defineProperty(window, "indexedDB", {value: undefined, configurable: true});')
        _, home = self.line_at(page, r' scene Scene_Home$')
        touch_when(page, trace_time(home) + 6.0, PLAY)
        _, bonus = self.line_at(page, r' scene Scene_DailyBonus$')
        touch_when(page, trace_time(bonus) + 1.5, COLLECT)
        self.line_at(page, r' set coin 100$')
        self.line_at(page, r' scene Scene_Selection$')
        self.assertEqual(stored(page).get('coin'), 100, 'the store keeps its values in memory')
        said = [t for _, t in page.console if 'refuses storage' in t]
        self.assertEqual(len(said), 1, said)
        self.assertFalse(page.exceptions, page.exceptions)


class NewBuild(unittest.TestCase):
    def test_a_new_build_is_played_on_the_next_visit_and_replaces_the_cached_one(self):
        with tempfile.TemporaryDirectory() as d:
            folder = Path(d, 'web')
            shutil.copytree(WEB_DIR, folder)
            server, browser = Server(folder), cdp.Browser()
            try:
                page = browser.new_page()
                page.navigate(server.url + '?trace')
                page.wait_trace(r' scene Scene_Home$')
                first = page.wait_eval('navigator.serviceWorker.ready.then(async r => {'
                                       ' const k = await caches.keys(); return r.active && k.length ? k : null; })')
                old = re.search(r"VERSION = '(\w+)'", (folder / 'sw.js').read_text()).group(1)
                self.assertEqual(first, ['tiny-atelier-' + old])
                new = 'feedfacefeedface'
                for name in ('sw.js', 'index.html', 'page.js'):
                    (folder / name).write_text((folder / name).read_text().replace(old, new))
                page.navigate(server.url + '?trace')
                page.wait_trace(r' scene Scene_Home$')
                self.assertIn(f'atelier.js?v={new}', ' '.join(page.evaluate('[...document.scripts].map(s => s.src)')))
                page.wait_eval(f'caches.keys().then(k => k.length == 1 && k[0] == "tiny-atelier-{new}")')
            finally:
                browser.close()
                server.stop()


class LooksLikeTheDesktop(BrowserTest):
    # The same moment of the same screen with the same seed: the browser's canvas against the
    # desktop's headless snapshot. Scaled and turned pictures are filtered a little differently.
    MOMENTS = [('Scene_Home', 4.0), ('Scene_Selection', 5.5)]
    FUZZ = '12%'          # a pixel differs when a channel differs by more than this
    MAX_DIFFERING = 0.02  # share of the canvas's pixels allowed to differ

    def test_home_and_selection_match_the_desktop_snapshots(self):
        with tempfile.TemporaryDirectory() as d:
            for scene, at in self.MOMENTS:
                with self.subTest(scene=scene):
                    native = Path(d, f'{scene}-native.png')
                    web = Path(d, f'{scene}-web.png')
                    subprocess.run([str(NATIVE), '--headless', '--start', scene, '--seed', str(SEED),
                                    '--store', str(Path(d, f'{scene}.db')), '--snap', f'{at}:{native}',
                                    '--run-for', str(at + 0.1)], check=True, capture_output=True)
                    page = self.open(f'?start={scene}&seed={SEED}&pause={at}')
                    wait_seconds(page, at + 0.2)
                    next_frame(page)
                    page.screenshot(str(web), page.canvas_rect())
                    page.close()
                    differing = self.differing_pixels(web, native)
                    keep = os.environ.get('ATELIER_KEEP_SNAPS')
                    if keep:
                        for f in (web, native):
                            Path(keep, f.name).write_bytes(f.read_bytes())
                    self.assertLess(differing / (640 * 1096), self.MAX_DIFFERING,
                                    f'{scene}: {differing} pixels differ by more than {self.FUZZ}')

    def differing_pixels(self, a, b):
        r = subprocess.run(['compare', '-metric', 'AE', '-fuzz', self.FUZZ, str(a), str(b), 'null:'],
                           capture_output=True, text=True)
        if r.returncode > 1:
            self.fail(f'compare failed: {r.stderr}')
        return float(r.stderr.split()[0])


if __name__ == '__main__':
    unittest.main(verbosity=2)

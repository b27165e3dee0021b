"""A small client of Chromium's DevTools protocol, enough for the web build's tests and bench:
a headless Chromium of the machine's own, pages, real touch input, console lines, screenshots."""
import base64
import json
import os
import queue
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket  # Debian's python3-websocket


def find_chromium():
    for name in [os.environ.get('ATELIER_CHROMIUM', ''), 'chromium', 'chromium-browser', 'google-chrome']:
        path = name and shutil.which(name)
        if path:
            return path
    return None


class Browser:
    """One headless Chromium with its own empty profile, ended on close()."""

    def __init__(self, extra_args=(), timeout=60):
        self.profile = tempfile.mkdtemp(prefix='atelier-chromium-')
        exe = find_chromium()
        if not exe:
            raise RuntimeError('no chromium found on PATH (set ATELIER_CHROMIUM)')
        args = [exe, '--headless=new', '--remote-debugging-port=0', f'--user-data-dir={self.profile}',
                '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-extensions',
                '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio',
                '--disable-features=Translate,MediaRouter,OptimizationHints',
                '--window-size=640,1096', *extra_args]
        # Chromium refuses to run as root without it; it is never passed otherwise.
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            args.append('--no-sandbox')
        # Its own temporary files (the profile's lock socket) go into the profile, removed with it.
        env = dict(os.environ, TMPDIR=self.profile)
        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, text=True, env=env)
        url = self._devtools_url(timeout)
        self.ws = websocket.create_connection(url, timeout=timeout, suppress_origin=True)
        self.ws.settimeout(None)  # a quiet browser is not a closed one
        self.next_id = 0
        self.replies = {}
        self.events = queue.Queue()
        self.lock = threading.Lock()
        self.closed = False
        self.pages = {}
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _devtools_url(self, timeout):
        deadline = time.time() + timeout
        lines = []
        while time.time() < deadline:
            line = self.proc.stderr.readline()
            if not line:
                if self.proc.poll() is not None:
                    break
                continue
            lines.append(line)
            m = re.search(r'DevTools listening on (ws://\S+)', line)
            if m:
                threading.Thread(target=self._drain, daemon=True).start()
                return m.group(1)
        raise RuntimeError('chromium did not start:\n' + ''.join(lines[-20:]))

    def _drain(self):
        for _ in self.proc.stderr:
            pass

    def _read(self):
        while True:
            try:
                msg = json.loads(self.ws.recv())
            except Exception:
                self.closed = True
                self.events.put(None)
                return
            if 'id' in msg:
                with self.lock:
                    waiting = self.replies.get(msg['id'])  # none: sent without waiting, or given up
                if waiting:
                    waiting.put(msg)
            else:
                self.events.put(msg)

    def post(self, method, params=None, session=None, reply=None):
        """Sends a command; its answer goes to `reply` (a queue), or nowhere."""
        with self.lock:
            self.next_id += 1
            ident = self.next_id
            if reply:
                self.replies[ident] = reply
        msg = {'id': ident, 'method': method, 'params': params or {}}
        if session:
            msg['sessionId'] = session
        self.ws.send(json.dumps(msg))
        return ident

    def send(self, method, params=None, session=None, timeout=60):
        ident = self.post(method, params, session, queue.Queue())
        try:
            reply = self.replies[ident].get(timeout=timeout)
        except queue.Empty:
            raise TimeoutError(f'{method}: no answer in {timeout} s')
        finally:
            with self.lock:
                self.replies.pop(ident, None)
        if 'error' in reply:
            raise RuntimeError(f'{method}: {reply["error"]}')
        return reply.get('result', {})

    def new_page(self, width=640, height=1096, scale=1, before_load=None):
        target = self.send('Target.createTarget', {'url': 'about:blank'})['targetId']
        session = self.send('Target.attachToTarget', {'targetId': target, 'flatten': True})['sessionId']
        page = Page(self, target, session)
        self.pages[session] = page
        page.setup(width, height, scale, before_load)
        return page

    def pump(self, timeout):
        """Hands events to their pages for up to `timeout` seconds (returns at the first one)."""
        try:
            msg = self.events.get(timeout=max(0.0, timeout))
        except queue.Empty:
            return
        if msg is None:
            raise RuntimeError('chromium went away')
        page = self.pages.get(msg.get('sessionId'))
        if page:
            page.on_event(msg)

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    def __init__(self, browser, target, session):
        self.browser, self.target, self.session = browser, target, session
        self.console = []        # every console line, in order: (time, text)
        self.trace = []          # the game's trace lines, without their prefix
        self.exceptions = []
        self.crashed = False

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, self.session, timeout)

    def setup(self, width, height, scale, before_load):
        self.send('Page.enable')
        self.send('Runtime.enable')
        self.send('Inspector.enable')
        self.send('Emulation.setDeviceMetricsOverride',
                  {'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': True})
        self.send('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 1})
        if before_load:
            self.send('Page.addScriptToEvaluateOnNewDocument', {'source': before_load})

    def on_event(self, msg):
        method, params = msg.get('method'), msg.get('params', {})
        if method == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in params.get('args', []))
            # The browser's own time of the call, in seconds since the epoch.
            self.console.append((params.get('timestamp', time.time() * 1000) / 1000, text))
            if text.startswith('atelier-trace '):
                self.trace.append(text[len('atelier-trace '):])
        elif method == 'Runtime.exceptionThrown':
            self.exceptions.append(params.get('exceptionDetails', {}).get('text', ''))
        elif method == 'Inspector.targetCrashed':
            self.crashed = True

    def navigate(self, url):
        self.console.clear()
        self.trace.clear()
        self.send('Page.navigate', {'url': url})

    def reload(self):
        self.console.clear()
        self.trace.clear()
        self.send('Page.reload', {'ignoreCache': False})

    def evaluate(self, expression, timeout=60):
        r = self.send('Runtime.evaluate', {'expression': expression, 'returnByValue': True, 'awaitPromise': True},
                      timeout)
        if 'exceptionDetails' in r:
            raise RuntimeError(f'{expression}: {r["exceptionDetails"].get("text")}')
        return r.get('result', {}).get('value')

    def wait_for(self, what, predicate, timeout=120):
        """Waits until predicate() is true, handling events meanwhile; no fixed sleeps."""
        deadline = time.time() + timeout
        while True:
            value = predicate()
            if value:
                return value
            left = deadline - time.time()
            if left <= 0:
                tail = '\n'.join(t for _, t in self.console[-25:])
                raise TimeoutError(f'waited {timeout} s for {what}; last console lines:\n{tail}')
            self.browser.pump(min(left, 0.25))

    def wait_trace(self, pattern, timeout=120, start=0):
        rx = re.compile(pattern)

        def found():
            for i in range(start, len(self.trace)):
                if rx.search(self.trace[i]):
                    return i + 1
            return 0
        return self.wait_for(f'a trace line like {pattern!r}', found, timeout)

    def wait_console(self, pattern, timeout=120):
        rx = re.compile(pattern)
        return self.wait_for(f'a console line like {pattern!r}',
                             lambda: next((t for _, t in self.console if rx.search(t)), None), timeout)

    def wait_eval(self, expression, timeout=120):
        return self.wait_for(expression, lambda: self.evaluate(expression), timeout)

    def canvas_rect(self):
        return self.evaluate('(() => { const r = document.getElementById("canvas").getBoundingClientRect();'
                             ' return [r.left, r.top, r.width, r.height]; })()')

    def to_css(self, point):
        """A design-canvas point (640 x 1096, y up) as a viewport point."""
        left, top, w, h = self.canvas_rect()
        x, y = point
        return left + x * w / 640, top + (1096 - y) * h / 1096

    def touch(self, point):
        """A real touch: down, then up at the same place."""
        x, y = self.to_css(point)
        self.send('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        self.send('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def drag(self, start, end, steps=20):
        x0, y0 = self.to_css(start)
        x1, y1 = self.to_css(end)
        self.send('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x0, 'y': y0}]})
        for i in range(1, steps + 1):
            f = i / steps
            self.send('Input.dispatchTouchEvent',
                      {'type': 'touchMove', 'touchPoints': [{'x': x0 + (x1 - x0) * f, 'y': y0 + (y1 - y0) * f}]})
        self.send('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def key(self, key, code, key_code):
        for kind in ('keyDown', 'keyUp'):
            self.send('Input.dispatchKeyEvent', {'type': kind, 'key': key, 'code': code,
                                                 'windowsVirtualKeyCode': key_code})

    def screenshot(self, path, clip=None):
        params = {'format': 'png'}
        if clip:
            params['clip'] = {'x': clip[0], 'y': clip[1], 'width': clip[2], 'height': clip[3], 'scale': 1}
        data = self.send('Page.captureScreenshot', params)['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))

    def kill(self):
        """The page's process ends at once, as when a tablet short of memory kills a tab: no
        unload, no hidden page, nothing more of the page's own runs."""
        self.browser.post('Page.crash', session=self.session)  # never answered
        self.wait_for('the page to crash', lambda: self.crashed, 60)

    def close(self):
        try:
            self.browser.send('Target.closeTarget', {'targetId': self.target})
        except Exception:
            pass
        self.browser.pages.pop(self.session, None)

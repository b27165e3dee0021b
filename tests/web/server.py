"""The web build served on loopback at a free port, for as long as a test needs it."""
import os
import subprocess
import sys
from pathlib import Path

SERVE = Path(__file__).resolve().parents[2] / 'web' / 'serve.py'


class Server:
    def __init__(self, folder):
        self.folder = folder
        self.proc = None
        self.url = None
        self.start()

    def start(self, port=0):
        self.proc = subprocess.Popen([sys.executable, str(SERVE), str(self.folder), '--port', str(port), '--quiet'],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.proc.stdout.readline()
        if 'http://' not in line:
            self.proc.kill()
            raise RuntimeError(f'the web server did not start: {line!r}')
        self.url = line.split()[-1]
        return self.url

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(10)
            self.proc.stdout.close()
        self.proc = None

    @property
    def port(self):
        return int(self.url.rstrip('/').rsplit(':', 1)[1])

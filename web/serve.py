#!/usr/bin/env python3
"""Serves the web build's folder over HTTP and prints its address. Loopback by default: serving
on another address is the caller's choice (--bind). --port 0 takes a free port."""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream'}

    def end_headers(self):
        # Always ask again: the service worker keeps the offline copy, not the HTTP cache.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, fmt, *args):
        if self.server.verbose:
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('folder')
    ap.add_argument('--bind', default='127.0.0.1')
    ap.add_argument('--port', type=int, default=8080)
    ap.add_argument('--quiet', action='store_true')
    a = ap.parse_args()
    server = http.server.ThreadingHTTPServer((a.bind, a.port), functools.partial(Handler, directory=a.folder))
    server.verbose = not a.quiet
    host, port = server.server_address[:2]
    shown = host if ':' not in host else f'[{host}]'
    print(f'Tiny Atelier: http://{shown}:{port}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())

# The two commands: `make play` and `make test`; installing: `make install`, `make uninstall`,
# `make deb`; the browser: `make web`, `make serve-web`.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
# make serve-web: the port, and the address to serve on (loopback unless you choose another).
PORT ?= 8080
BIND ?= 127.0.0.1
# The web libraries' environment (EM_CACHE, the toolchain, link flags), from their cached prefix.
WEB_ENV = . "$$(tools/setup-web-deps | tail -n 1)/env.sh"

.PHONY: play test setup build build-debug web serve-web clean install-build install uninstall deb screenshots

setup:
	tools/setup-deps

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-debug: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

web: build
	tools/setup-browser
	$(WEB_ENV) && cmake --preset web && cmake --build --preset web -j $(JOBS)

serve-web: web
	python3 web/serve.py build/web --bind $(BIND) --port $(PORT)

# Only the game and its art: the tests and benchmarks wait for `make test`.
play: setup
	cmake --preset default
	cmake --build --preset default --target atelier -j $(JOBS)
	tools/play

test: build build-debug web
	ctest --preset default -j $(JOBS)
	ctest --preset debug -j $(JOBS)
	$(WEB_ENV) && ctest --preset web -j $(JOBS)

# What an install needs: the game, its art and the packaging files (no tests).
install-build: setup
	cmake --preset default
	cmake --build --preset default --target atelier packaging_files -j $(JOBS)

# Installs what the last build made; builds only when nothing is built yet, so that
# `make build && sudo make install` leaves no files of root's in the build tree.
install:
	@[ -x build/default/atelier ] && [ -f build/default/packaging/tiny-atelier.6.gz ] || $(MAKE) install-build
	DESTDIR="$(DESTDIR)" cmake --install build/default --prefix "$(PREFIX)"

# Removes exactly what `make install` with the same DESTDIR and PREFIX put there.
uninstall:
	DESTDIR="$(DESTDIR)" cmake -DPREFIX="$(PREFIX)" -P build/default/packaging/uninstall.cmake

deb: install-build
	packaging/make-deb build/default build

# The metadata's screenshots, snapped from the game, in build/default/screenshots/.
screenshots: install-build
	cmake --build --preset default --target screenshots

clean:
	rm -rf build

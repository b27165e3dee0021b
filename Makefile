# The two commands: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test setup build build-debug clean

setup:
	tools/setup-deps

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-debug: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Only the game and its art: the tests and benchmarks wait for `make test`.
play: setup
	cmake --preset default
	cmake --build --preset default --target atelier -j $(JOBS)
	tools/play

test: build build-debug
	ctest --preset default -j $(JOBS)
	ctest --preset debug -j $(JOBS)

clean:
	rm -rf build

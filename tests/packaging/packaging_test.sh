#!/bin/sh
# The installed game, as a parent would get it:
#   packaging_test.sh install BUILD_DIR SOURCE_DIR PROGRAM   make install into a scratch DESTDIR,
#       validate the menu entry and the metadata, play from there, uninstall
#   packaging_test.sh deb BUILD_DIR SOURCE_DIR PROGRAM       make deb, lintian, play from the
#       unpacked package
# PROGRAM is the build's own program, whose home screen the installed one must draw alike.
set -eu
mode=$1 build=$2 source=$3 built_program=$4
app_id=com.tinyatelier.game
scratch=$(mktemp -d "${TMPDIR:-/tmp}/atelier_packaging.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program at $1 headless for the splash and the home screen, with no build tree around it:
# a bare environment, its own data folder, a working folder of its own. It must find its assets
# beside itself, draw what the build's program draws, keep its data in XDG_DATA_HOME and write
# nothing into the tree it was installed in ($2).
play_from() {
    program=$1 tree=$2 run=$scratch/run.$$
    mkdir -p "$run/cwd" "$run/home"
    find "$tree" -printf '%P %s %T@\n' | sort >"$run/before"
    status=0
    (cd "$run/cwd" && env -i PATH=/usr/bin:/bin HOME="$run/home" XDG_DATA_HOME="$run/xdg" \
        "$program" --headless --seed 1 --mute --run-for 3 --trace "$run/trace" --snap 2.9:"$run/installed.png" \
        2>"$run/stderr") || status=$?
    [ "$status" -eq 0 ] || { cat "$run/stderr" >&2; fail "$program exited with $status"; }
    [ ! -s "$run/stderr" ] || { cat "$run/stderr" >&2; fail "$program complained (a missing asset?)"; }
    grep -qx "0.00 scene Scene_Splash" "$run/trace" || fail "no splash at 0.00 in the trace"
    grep -qx "1.00 scene Scene_Home" "$run/trace" || fail "no home screen at 1.00 in the trace"
    [ -f "$run/xdg/tiny-atelier/settings.db" ] || fail "no settings in \$XDG_DATA_HOME/tiny-atelier/"
    find "$tree" -printf '%P %s %T@\n' | sort >"$run/after"
    diff "$run/before" "$run/after" >&2 || fail "running the game changed its install tree"
    (cd "$run/cwd" && env -i PATH=/usr/bin:/bin HOME="$run/home" XDG_DATA_HOME="$run/xdg.ref" \
        "$built_program" --headless --seed 1 --mute --run-for 3 --snap 2.9:"$run/built.png")
    cmp -s "$run/installed.png" "$run/built.png" || fail "$program draws the home screen unlike the build's program"
    rm -rf "$run"
}

png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

case $mode in
install)
    dest=$scratch/dest
    mkdir "$dest"
    prefix=/usr/local
    root=$dest$prefix
    # What `make install DESTDIR=... PREFIX=...` runs, twice: a second install over the first
    # must not forget what the first one made.
    for _ in 1 2; do DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >/dev/null; done

    [ -x "$root/bin/tiny-atelier" ] || fail "no bin/tiny-atelier"
    desktop-file-validate "$root/share/applications/$app_id.desktop"
    grep -qx "Categories=Game;KidsGame;" "$root/share/applications/$app_id.desktop" || fail "desktop categories"
    appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" >&2
    for attribute in money-advertising money-purchasing social-info; do
        grep -q "<content_attribute id=\"$attribute\">none</content_attribute>" \
            "$root/share/metainfo/$app_id.metainfo.xml" || fail "metadata does not rate $attribute as none"
    done
    for size in 16 22 24 32 48 64 128 256 512; do
        icon=$root/share/icons/hicolor/${size}x$size/apps/$app_id.png
        [ "$(png_size "$icon")" = "${size}x$size" ] || fail "$icon is not ${size}x$size"
    done
    [ -s "$root/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"

    play_from "$root/bin/tiny-atelier" "$dest"

    DESTDIR=$dest cmake -DPREFIX="$prefix" -P "$build/packaging/uninstall.cmake" >/dev/null
    left=$(find "$dest" -mindepth 1)
    [ -z "$left" ] || { echo "$left" >&2; fail "uninstall left these behind"; }
    ;;
deb)
    deb=$("$source/packaging/make-deb" "$build" "$scratch/out")
    # lintian's own scratch files go into ours (it leaves some behind in TMPDIR).
    mkdir "$scratch/lintian"
    TMPDIR="$scratch/lintian" lintian --fail-on error "$deb" 2>/dev/null >&2 || fail "lintian reports errors"
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libplist; do
        echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
    done
    dpkg-deb -x "$deb" "$scratch/root"
    # The metadata against the tree it came in: menu entry, icons and metadata agree.
    appstreamcli validate-tree --no-net "$scratch/root" >&2
    doc=$scratch/root/usr/share/doc/tiny-atelier
    [ -s "$doc/changelog.gz" ] || fail "no changelog"
    # Every font the asset build copies from a Debian package has its licence in the copyright file.
    for package in $(sed -n 's/^[^#].*[[:space:]]font[[:space:]]\+\([^:]*\):.*/\1/p' "$source"/art/manifest/*.txt | sort -u); do
        grep -q "from Debian's $package" "$doc/copyright" || fail "the copyright file does not cover $package"
    done
    play_from "$scratch/root/usr/games/tiny-atelier" "$scratch/root"
    ;;
*)
    fail "mode is install or deb, not '$mode'"
    ;;
esac
echo "packaging $mode: ok"

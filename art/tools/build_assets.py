#!/usr/bin/env python3
"""Builds the game's asset root from the manifests in art/manifest/*.txt.

Manifest lines (blank lines and lines starting with '#' are ignored):
  <output>  <W>x<H>  <source.svg>  [key=value ...]    picture: SVG rendered to W x H
  <output>  copy     <file>                           a file copied as it is
  <output>  sound    <recipes.py>:<function> [k=v]    a sound made by a recipe, encoded to MP3
  <output>  font     <package>:<font file name>       a font from a Debian font package
Sources are relative to art/. Outputs are relative to the asset root.

Only outputs whose inputs changed are rebuilt: each output remembers a hash of its source, its
parameters and the tool in <root>/.stamps.json. PNG pictures are trimmed to their visible pixels and
the untrimmed size and offset go to <root>/index.tsv, which the engine reads.
"""

import argparse
import concurrent.futures
import glob
import hashlib
import json
import os
import re
import runpy
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import types

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))
STAMPS = ".stamps.json"
INDEX = "index.tsv"
FONT_DIRS = ["/usr/share/fonts", "/usr/local/share/fonts"]
PICTURE_ENDINGS = (".png", ".jpg")
SIZE_RE = re.compile(r"^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$")
PARAM_RE = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)=(\S+)$")
PLACEHOLDER_RE = re.compile(r"\{\{\s*([A-Za-z_][A-Za-z0-9_]*)\s*\}\}")
OUTPUT_RE = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_.\- ]*(/[A-Za-z0-9_][A-Za-z0-9_.\- ]*)*$")


class BuildError(Exception):
    pass


class Entry:
    """One manifest line."""

    def __init__(self, kind, output, source, where, width=0, height=0, params=None, function=""):
        self.kind = kind          # "picture", "copy", "sound" or "font"
        self.output = output
        self.source = source      # relative to art/ (a package name for fonts)
        self.function = function  # the recipe function (sounds) or the font file (fonts)
        self.width = width
        self.height = height
        self.params = params or {}
        self.where = where        # "art/manifest/x.txt:12"
        self.language = None      # a Language: this entry is the manifest line's copy in it

    def describe(self):
        return f"{self.where}: {self.output}"


# ---------------------------------------------------------------------------------------------
# Manifests


def parse_params(tokens, where):
    params = {}
    for tok in tokens:
        m = PARAM_RE.match(tok)
        if not m:
            raise BuildError(f"{where}: bad parameter '{tok}' (expected key=value)")
        if m.group(1) in params:
            raise BuildError(f"{where}: parameter '{m.group(1)}' given twice")
        params[m.group(1)] = m.group(2)
    return params


def parse_line(line, where):
    # Quotes let a name hold a space, as some of the game's names do: "sfm_bar 1.png".
    try:
        tokens = shlex.split(line, comments=False)
    except ValueError as e:
        raise BuildError(f"{where}: bad quoting ({e}): {line.strip()}")
    if len(tokens) < 3:
        raise BuildError(f"{where}: bad line (expected '<output> <WxH|copy|sound|font> <source> ...'): {line.strip()}")
    output, kind, source, rest = tokens[0], tokens[1], tokens[2], tokens[3:]
    if not OUTPUT_RE.match(output) or ".." in output.split("/"):
        raise BuildError(f"{where}: bad output name '{output}'")
    if os.path.isabs(source) or ".." in source.split("/"):
        raise BuildError(f"{where}: source '{source}' must lie under art/")
    size = SIZE_RE.match(kind)
    if size:
        if not output.endswith(PICTURE_ENDINGS):
            raise BuildError(f"{where}: picture '{output}' must end in .png or .jpg")
        if not source.endswith(".svg"):
            raise BuildError(f"{where}: picture source '{source}' must be an .svg file")
        return Entry("picture", output, source, where, int(size.group(1)), int(size.group(2)),
                     parse_params(rest, where))
    if kind == "copy":
        if rest:
            raise BuildError(f"{where}: 'copy' takes no parameters: {' '.join(rest)}")
        return Entry("copy", output, source, where)
    if kind == "sound":
        if not output.endswith(".mp3"):
            raise BuildError(f"{where}: sound '{output}' must end in .mp3")
        path, _, function = source.partition(":")
        if not path.endswith(".py") or not function.isidentifier():
            raise BuildError(f"{where}: sound source must be '<recipes.py>:<function>', not '{source}'")
        return Entry("sound", output, path, where, params=parse_params(rest, where), function=function)
    if kind == "font":
        package, _, fontfile = source.partition(":")
        if not package or not fontfile or rest:
            raise BuildError(f"{where}: font source must be '<debian package>:<font file>', not '{source}'")
        return Entry("font", output, package, where, function=fontfile)
    raise BuildError(f"{where}: bad kind '{kind}' (expected WxH, copy, sound or font)")


def parse_manifests(art_dir):
    """All entries of art/manifest/*.txt, in file and line order; errors name file:line."""
    manifest_dir = os.path.join(art_dir, "manifest")
    if not os.path.isdir(manifest_dir):
        raise BuildError(f"no manifest folder {manifest_dir}")
    entries, seen = [], {}
    for name in sorted(os.listdir(manifest_dir)):
        if not name.endswith(".txt"):
            continue
        path = os.path.join(manifest_dir, name)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                stripped = line.strip()
                if not stripped or stripped.startswith("#"):
                    continue
                entry = parse_line(stripped, f"art/manifest/{name}:{number}")
                if entry.output in seen:
                    raise BuildError(f"{entry.where}: '{entry.output}' is already made by {seen[entry.output]}")
                seen[entry.output] = entry.where
                entries.append(entry)
    return entries


# ---------------------------------------------------------------------------------------------
# Languages: art/lang/<code>.txt holds every word the game prints or speaks, English, a tab, then the
# language's, and the line "voice<TAB>espeak|festival<TAB>VOICE<TAB>PACKAGE" naming its speaker.
# Each picture with words and each voice gets a copy in the asset root's lang/<code>/ folder.

TEXT_RE = re.compile(r"(<text\b[^>]*>)([^<]*)(</text>)")
FONT_SIZE_RE = re.compile(r'font-size="([0-9.]+)"')
ROOM_RE = re.compile(r'data-room="([0-9.]+)"')  # the width a text's words may fill, in the picture's pixels
LANGUAGE_RE = re.compile(r"^[a-z]{2,3}$")
TEXT_FONT = "ComicNeue-Bold.otf"  # the face the pictures' words are set in


class Language:
    def __init__(self, code, where, voice, words, content):
        self.code, self.where, self.voice, self.words, self.content = code, where, voice, words, content

    def translate(self, text, what):
        if text not in self.words:
            raise BuildError(f"{what}: no {self.code} words for '{text}': add a line to {self.where}")
        return self.words[text]


def parse_languages(art_dir):
    folder = os.path.join(art_dir, "lang")
    languages = []
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        code, ending = os.path.splitext(name)
        if ending != ".txt":
            continue
        where = f"art/lang/{name}"
        if not LANGUAGE_RE.match(code):
            raise BuildError(f"{where}: a language file is named by its two-letter code, e.g. es.txt")
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            content = f.read()
        voice, words = None, {}
        for number, line in enumerate(content.splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if fields[0] == "voice" and len(fields) == 4 and fields[1] in ("espeak", "festival"):
                voice = tuple(fields[1:])
            elif len(fields) == 2 and fields[0] and fields[1]:
                if fields[0] in words:
                    raise BuildError(f"{where}:{number}: '{fields[0]}' given twice")
                words[fields[0]] = fields[1]
            else:
                raise BuildError(f"{where}:{number}: expected 'English<TAB>words' or "
                                 f"'voice<TAB>espeak|festival<TAB>VOICE<TAB>PACKAGE': {line}")
        if not voice:
            raise BuildError(f"{where}: no voice line")
        languages.append(Language(code, where, voice, words, content))
    return languages


def filled_svg(art_dir, entry):
    with open(os.path.join(art_dir, entry.source), encoding="utf-8") as f:
        text = f.read()
    return PLACEHOLDER_RE.sub(lambda m: entry.params.get(m.group(1), m.group(0)), text)


def is_words(text):
    """Whether a picture's text is words to translate: two letters or more (a sleeper's "z" and
    numbers are the same in every language)."""
    return len(re.findall(r"[A-Za-z]", text)) >= 2


def language_changes(svg, language):
    """Whether the picture reads differently in the language (a word it lacks counts: its build
    then says so)."""
    return any(is_words(m.group(2)) and language.words.get(m.group(2)) != m.group(2) for m in TEXT_RE.finditer(svg))


def with_languages(art_dir, entries, is_voice):
    """The manifest's entries, then each one's copy in every language: pictures with words and
    voices (is_voice(entry))."""
    out = list(entries)
    for language in parse_languages(art_dir):
        for entry in entries:
            if entry.kind == "picture":
                path = os.path.join(art_dir, entry.source)
                wanted = os.path.isfile(path) and language_changes(filled_svg(art_dir, entry), language)
            else:
                wanted = entry.kind == "sound" and is_voice(entry)
            if wanted:
                copy = Entry(entry.kind, f"lang/{language.code}/{entry.output}", entry.source, entry.where,
                             entry.width, entry.height, entry.params, entry.function)
                copy.language = language
                out.append(copy)
    return out


def is_voice_recipe(art_dir):
    def check(entry):
        try:
            module = load_recipes(os.path.join(art_dir, entry.source))
        except Exception:  # the entry's own build names what is wrong with its recipe file
            return False
        return getattr(getattr(module, entry.function, None), "sound_kind", None) == "voice"
    return check


_text_widths = {}
_text_widths_lock = threading.Lock()


def text_width(convert, text, what):
    """How wide text is in the pictures' face, at 100 points (only the ratio of two widths is used)."""
    with _text_widths_lock:
        if text in _text_widths:
            return _text_widths[text]
    font = find_font(TEXT_FONT)
    if not font:
        raise BuildError(f"{what}: font file {TEXT_FONT} not found; install Debian package fonts-comic-neue")
    width = int(run([convert, "-font", font, "-pointsize", "100", f"label:{text}", "-format", "%w", "info:"],
                    what).stdout.strip())
    with _text_widths_lock:
        _text_widths[text] = width
    return width


# A language's words may take this much more room than the English ones before they are shrunk:
# labels have some space around them, and shrinking every longer word made short labels tiny.
ROOM_FOR_WORDS = 1.1


def translate_svg(svg, language, convert, what):
    """Every word of the picture in the language, shrunk where they would not fit: into the room a
    text names (data-room), or else about the English words' room."""
    def one(m):
        head, text, tail = m.groups()
        if not is_words(text):
            return m.group(0)
        words = language.translate(text, what)
        size = FONT_SIZE_RE.search(head)
        if size and words != text:
            room = ROOM_RE.search(head)
            if room:  # a short English word in a wide place: the words may take the whole place
                wide = text_width(convert, words, what) * float(size.group(1)) / 100
                ratio = float(room.group(1)) / max(1.0, wide)
            else:
                ratio = ROOM_FOR_WORDS * text_width(convert, text, what) / max(1, text_width(convert, words, what))
            if ratio < 1:
                head = FONT_SIZE_RE.sub(f'font-size="{float(size.group(1)) * ratio:.1f}"', head, count=1)
        return head + words.replace("&", "&amp;").replace("<", "&lt;") + tail
    return TEXT_RE.sub(one, svg)


# ---------------------------------------------------------------------------------------------
# Helpers


def run(cmd, what, **kwargs):
    """Runs a command; a failure names the thing being built and the command's own message."""
    try:
        return subprocess.run(cmd, check=True, capture_output=True, text=True, **kwargs)
    except FileNotFoundError:
        raise BuildError(f"{what}: program '{cmd[0]}' not found (run tools/setup-deps)")
    except subprocess.CalledProcessError as e:
        message = (e.stderr or e.stdout or "").strip().splitlines()
        raise BuildError(f"{what}: {os.path.basename(cmd[0])} failed: {' / '.join(message[-3:])}")


def lies_inside(root, path):
    """Whether path, links followed, is root or below it."""
    real_root, real_path = os.path.realpath(root), os.path.realpath(path)
    return os.path.commonpath([real_root, real_path]) == real_root


def digest(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


def file_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def find_program(name):
    # Debian's ImageMagick lives in /usr/bin; prefer it over any wrapper earlier on PATH.
    candidate = f"/usr/bin/{name}"
    return candidate if os.access(candidate, os.X_OK) else (shutil.which(name) or name)


_font_index = None
_font_lock = threading.Lock()


def find_font(fontfile):
    global _font_index
    with _font_lock:
        if _font_index is None:
            _font_index = {}
            for root in FONT_DIRS:
                for dirpath, _, files in os.walk(root):
                    for f in files:
                        _font_index.setdefault(f, os.path.join(dirpath, f))
    return _font_index.get(fontfile)


_recipe_modules = {}


def load_recipes(path):
    """Imports a recipe file once (on the main thread, before any sound is made)."""
    if path not in _recipe_modules:
        sys.path.insert(0, os.path.dirname(path))
        try:
            names = runpy.run_path(path, run_name=f"recipes_{len(_recipe_modules)}")
        finally:
            sys.path.pop(0)
        _recipe_modules[path] = types.SimpleNamespace(**names)
    return _recipe_modules[path]


# ---------------------------------------------------------------------------------------------
# Builders: each writes `dest` (a temporary path beside the output) and returns its index row or None.


class Builder:
    def __init__(self, art_dir, out_dir):
        self.art_dir = art_dir
        self.out_dir = out_dir
        self.rsvg = shutil.which("rsvg-convert") or "rsvg-convert"
        self.convert = find_program("convert")
        self.lame = shutil.which("lame") or "lame"
        self.sox = shutil.which("sox") or "sox"
        self.tool_hash = digest(file_bytes(os.path.abspath(__file__)))

    def source_path(self, entry):
        return os.path.join(self.art_dir, entry.source)

    def key(self, entry):
        """The hash that decides whether an output must be rebuilt."""
        if entry.kind == "font":
            path = find_font(entry.function)
            if not path:
                raise BuildError(f"{entry.describe()}: font file '{entry.function}' not found; "
                                 f"install Debian package {entry.source} (tools/setup-deps)")
            content = file_bytes(path)
        else:
            path = self.source_path(entry)
            if not os.path.isfile(path):
                raise BuildError(f"{entry.describe()}: missing source art/{entry.source}")
            if not lies_inside(self.art_dir, path):
                raise BuildError(f"{entry.describe()}: source art/{entry.source} lies outside art/ "
                                 f"(through a link): copy the file into art/")
            content = file_bytes(path)
            if entry.kind == "sound":
                # A recipe file may use helpers beside it: any change there remakes its sounds.
                folder = os.path.dirname(path)
                helpers = sorted(f for f in os.listdir(folder) if f.endswith(".py"))
                content = digest(*[file_bytes(os.path.join(folder, f)) for f in helpers])
        params = sorted(entry.params.items())
        words = entry.language.content if entry.language else ""
        return digest(self.tool_hash, entry.kind, entry.output, entry.width, entry.height,
                      entry.function, params, content, words)

    def build(self, entry, dest, scratch):
        return getattr(self, "build_" + entry.kind)(entry, dest, scratch)

    def build_picture(self, entry, dest, scratch):
        svg_path = self.source_path(entry)
        with open(svg_path, encoding="utf-8") as f:
            text = f.read()
        if entry.params or "{{" in text:
            missing = sorted({m.group(1) for m in PLACEHOLDER_RE.finditer(text)} - set(entry.params))
            if missing:
                raise BuildError(f"{entry.describe()}: no value for {', '.join('{{' + k + '}}' for k in missing)} "
                                 f"of art/{entry.source}")
            unused = sorted(set(entry.params) - {m.group(1) for m in PLACEHOLDER_RE.finditer(text)})
            if unused:
                print(f"warning: {entry.describe()}: parameter(s) {', '.join(unused)} not used by art/{entry.source}",
                      file=sys.stderr)
            text = PLACEHOLDER_RE.sub(lambda m: entry.params[m.group(1)], text)
        if entry.language:
            text = translate_svg(text, entry.language, self.convert, entry.describe())
        if entry.params or entry.language or "{{" in text:
            # Sources are self-contained, so the filled-in copy may live anywhere.
            fd, svg_path = tempfile.mkstemp(suffix=".svg", dir=scratch)
            with os.fdopen(fd, "w", encoding="utf-8") as f:
                f.write(text)
        raw = os.path.join(scratch, "raw.png")
        run([self.rsvg, "-w", str(entry.width), "-h", str(entry.height), "-f", "png", "-o", raw, svg_path],
            entry.describe())
        if entry.output.endswith(".jpg"):
            run([self.convert, raw, "-background", "white", "-alpha", "remove", "-alpha", "off",
                 "-strip", "-quality", "90", "jpg:" + dest], entry.describe())
            return None
        # Trim only fully transparent borders: a transparent frame of one pixel makes sure the
        # colour trimmed away is "none" and never an opaque edge colour.
        result = run([self.convert, raw, "-bordercolor", "none", "-border", "1", "-trim",
                      "-print", "%W %H %X %Y %w %h %[opaque]\n", "+repage", "-strip", "PNG32:" + dest],
                     entry.describe())
        fields = result.stdout.split()
        if len(fields) != 7:
            raise BuildError(f"{entry.describe()}: unexpected trim result '{result.stdout.strip()}'")
        x, y, w, h = (int(v) for v in fields[2:6])
        if fields[6].lower() == "true":
            # No alpha channel at all: the engine copies such a picture without blending it.
            run([self.convert, dest, "-alpha", "off", "PNG24:" + dest], entry.describe())
        if x < 1 or y < 1:  # nothing visible: keep one transparent pixel
            run([self.convert, "-size", "1x1", "xc:none", "PNG32:" + dest], entry.describe())
            x, y, w, h = 0, 0, 1, 1
        else:
            x, y = x - 1, y - 1
        return [entry.width, entry.height, x, y, w, h]

    def build_copy(self, entry, dest, scratch):
        shutil.copyfile(self.source_path(entry), dest)
        return None

    def build_font(self, entry, dest, scratch):
        shutil.copyfile(find_font(entry.function), dest)
        return None

    def build_sound(self, entry, dest, scratch):
        module = load_recipes(self.source_path(entry))
        recipe = getattr(module, entry.function, None)
        if not callable(recipe):
            raise BuildError(f"{entry.describe()}: no recipe '{entry.function}' in art/{entry.source}")
        try:
            context = SoundContext(self, entry, scratch)
            wav = recipe(context, **entry.params)
        except BuildError:
            raise
        except Exception as e:  # a broken recipe names itself, not a traceback
            raise BuildError(f"{entry.describe()}: recipe {entry.function} failed: {e}")
        stat = run([self.sox, wav, "-n", "stat"], entry.describe()).stderr
        peak = max(abs(float(v)) for k, v in re.findall(r"(Maximum|Minimum) amplitude:\s*(\S+)", stat))
        if peak >= 0.999:
            raise BuildError(f"{entry.describe()}: recipe {entry.function} clips (peak {peak:.3f}); lower its gain")
        # Constant bit rate with the LAME tag: players that read it drop the encoder delay, so loops stay gapless.
        run([self.lame, "--quiet", "--cbr", "-b", str(context.bitrate), wav, dest], entry.describe())
        return None


class SoundContext:
    """What a sound recipe gets: a scratch folder and the sound programs."""

    def __init__(self, builder, entry, scratch):
        self.builder = builder
        self.entry = entry
        self.scratch = scratch
        self.bitrate = 96  # kbit/s of the MP3; music asks for more
        self.language = entry.language  # a voice recipe speaks in it (None: English)
        self._count = 0
        self._lock = threading.Lock()

    def tmp(self, stem="part", ending=".wav"):
        with self._lock:
            self._count += 1
            return os.path.join(self.scratch, f"{stem}_{self._count}{ending}")

    def require(self, path, package):
        """A file a recipe needs from a Debian package; a missing one fails the build naming it."""
        if not os.path.exists(path):
            raise BuildError(f"{self.entry.describe()}: {path} not found: install Debian package {package} "
                             f"(tools/setup-deps)")
        return path

    def program(self, name, package):
        path = shutil.which(name)
        if not path:
            raise BuildError(f"{self.entry.describe()}: program '{name}' not found: install Debian package "
                             f"{package} (tools/setup-deps)")
        return path

    def festival(self, voice, text, out):
        """Festival speaking text with one of its voices (Festival's text2wave says nothing when a
        voice is missing and speaks with another, hence the look for the voice first)."""
        if not glob.glob(f"/usr/share/festival/voices/*/{voice.name}"):
            raise BuildError(f"{self.entry.describe()}: Festival voice {voice.name} not found: install Debian "
                             f"package {voice.package} (tools/setup-deps)")
        script = self.tmp("text", ".txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(text + "\n")
        return run([self.program("text2wave", "festival"), "-eval", f"(voice_{voice.name})", script, "-o", out],
                   self.entry.describe())

    def fluidsynth(self, midi, out, gain, soundfont):
        """FluidSynth playing a MIDI file on a soundfont (path, Debian package) into a 44.1 kHz stereo WAV."""
        soundfont = self.require(*soundfont)
        return run([self.program("fluidsynth", "fluidsynth"), "-ni", "-q", "-r", "44100", "-g", str(gain),
                    "-F", out, soundfont, midi], self.entry.describe())

    def sox(self, *args):
        return run([self.builder.sox, *[str(a) for a in args]], self.entry.describe())

    def espeak(self, *args):
        return run(["espeak-ng", *[str(a) for a in args]], self.entry.describe())

    def duration(self, wav):
        return float(run([self.builder.sox, "--i", "-D", wav], self.entry.describe()).stdout.strip())


# ---------------------------------------------------------------------------------------------
# The build


def load_stamps(out_dir):
    try:
        with open(os.path.join(out_dir, STAMPS), encoding="utf-8") as f:
            data = json.load(f)
        return data if isinstance(data, dict) else {}
    except (OSError, ValueError):
        return {}


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def build_all(art_dir, out_dir, jobs, verbose=False):
    entries = parse_manifests(art_dir)
    entries = with_languages(art_dir, entries, is_voice_recipe(art_dir))
    os.makedirs(out_dir, exist_ok=True)
    for leftover in os.listdir(out_dir):  # scratch folders of an interrupted build
        if leftover.startswith(".build-"):
            shutil.rmtree(os.path.join(out_dir, leftover), ignore_errors=True)
    builder = Builder(art_dir, out_dir)
    stamps = load_stamps(out_dir)

    errors, todo = [], []
    for entry in entries:
        try:
            key = builder.key(entry)
        except BuildError as e:
            errors.append(str(e))
            continue
        stamp = stamps.get(entry.output)
        if stamp and stamp.get("key") == key and os.path.isfile(os.path.join(out_dir, entry.output)):
            continue
        todo.append((entry, key))
    if errors:
        raise BuildError("\n".join(errors))

    for entry, _ in todo:  # import recipe files once, before threads use them
        if entry.kind == "sound":
            path = builder.source_path(entry)
            try:
                load_recipes(path)
            except Exception as e:
                raise BuildError(f"{entry.describe()}: cannot load art/{entry.source}: {e}")

    stamps_lock = threading.Lock()

    def make(item):
        entry, key = item
        target = os.path.join(out_dir, entry.output)
        if not lies_inside(out_dir, target):
            raise BuildError(f"{entry.describe()}: would be written outside the asset root "
                             f"(a folder of {out_dir} links elsewhere): remove the link")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with tempfile.TemporaryDirectory(prefix=".build-", dir=out_dir) as scratch:
            dest = os.path.join(scratch, "out" + os.path.splitext(entry.output)[1])
            trim = builder.build(entry, dest, scratch)
            os.replace(dest, target)
        with stamps_lock:
            stamps[entry.output] = {"key": key, "trim": trim}
        if verbose:
            sys.stdout.write(f"  made {entry.output}\n")

    # Sounds first: the music takes longest, so it should not start last.
    todo.sort(key=lambda item: item[0].kind != "sound")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for future in [pool.submit(make, item) for item in todo]:
            try:
                future.result()
            except BuildError as e:
                errors.append(str(e))
            except OSError as e:
                errors.append(f"asset build: {e}")

    # Outputs that no manifest names any more are removed, so the root holds exactly the manifests.
    # The stamps file is only a cache: a name in it that no manifest could have made is dropped
    # without touching the disk.
    wanted = {e.output for e in entries}
    for name in [n for n in stamps if n not in wanted]:
        path = os.path.join(out_dir, name)
        if OUTPUT_RE.match(name) and lies_inside(out_dir, path):
            try:
                os.remove(path)
            except OSError:
                pass
        del stamps[name]

    write_if_changed(os.path.join(out_dir, STAMPS), json.dumps(stamps, indent=0, sort_keys=True))
    rows = []
    for entry in sorted(entries, key=lambda e: e.output):
        trim = stamps.get(entry.output, {}).get("trim")
        if trim:
            rows.append("\t".join([entry.output] + [str(v) for v in trim]))
    write_if_changed(os.path.join(out_dir, INDEX), "".join(r + "\n" for r in rows))
    if errors:
        raise BuildError("\n".join(errors))
    return len(todo), len(entries)


def main():
    parser = argparse.ArgumentParser(description="Builds the asset root from art/manifest/*.txt.")
    parser.add_argument("--art", default=os.path.dirname(TOOL_DIR), help="the art/ folder")
    parser.add_argument("--out", required=True, help="the asset root to build")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    try:
        made, total = build_all(os.path.abspath(args.art), os.path.abspath(args.out), args.jobs, args.verbose)
    except BuildError as e:
        for line in str(e).splitlines():
            print(f"asset build error: {line}", file=sys.stderr)
        return 1
    if made:
        print(f"assets: made {made} of {total} outputs")
    return 0


if __name__ == "__main__":
    sys.exit(main())

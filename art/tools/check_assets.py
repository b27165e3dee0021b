#!/usr/bin/env python3
"""Checks the manifests against the game's code, both ways.

Unused: a manifest entry that no code loads. An entry counts as loaded when
  - its name (or, under miniGame/, its name without that folder; or either without its ending, since
    the engine tries the known endings) is a string literal of the code, or
  - it is spelled by pieces the code joins: a literal that starts the name, then numbers, further
    literals and an ending ("c_btn_store_" + i + "_p.png"), or a printf/format pattern ("a_%d.png").
Missing: a literal of the game's code that names an asset file (a name with a picture, sound,
particle or font ending) which no manifest makes.

While the game is being written not every screen exists yet, so an unused entry fails the check only
  - for a screen's own prefix ("sh_", "mg_p2_" ...): once any entry of that prefix is loaded;
  - for the shared prefixes ("c_", "m_", "p_", "f_", "mg_c_", "mg_m_") and names without a prefix:
    once every screen prefix below has a loaded entry, that is, once every screen exists.
Until then such entries are listed as pending and do not fail.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_assets import BuildError, parse_manifests  # noqa: E402

CODE_DIRS = ["app", "kit", "bridge", "activities", "minigames", "engine"]
GAME_DIRS = ["app", "kit", "bridge", "activities", "minigames"]
SOURCE_ENDINGS = (".cpp", ".cc", ".h", ".hpp")
ASSET_ENDINGS = (".png", ".jpg", ".mp3", ".plist", ".ttf", ".otf")
MINI = "miniGame/"
# One prefix per screen of the game; the shared families are every other prefix.
SCREEN_PREFIXES = ["sh_", "e_", "ss_", "sl_", "sdb_", "sw_", "sfm_", "sfmp_", "sdd_", "sbd_", "ssd_", "sde_",
                   "p3_", "mg_s1_", "mg_p1_", "mg_p2_", "mg_p3_", "mg_p4_"]
FORMAT_RE = re.compile(r"%0?\d*[di]|\{\}|\{:0?\d*d\}")
WHOLE_NAME_RE = re.compile(r"^[A-Za-z][A-Za-z0-9_ ./-]*\.(png|jpg|mp3|plist|ttf|otf)$")


def string_literals(text):
    """The string literals of a C++ source, comments and character literals skipped."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delim = text[i + 2:open_paren]
            end = text.find(")" + delim + '"', open_paren)
            if open_paren < 0 or end < 0:
                break
            out.append(text[open_paren + 1:end])
            i = end + len(delim) + 2
        elif c == '"' or c == "'":
            j, buf = i + 1, []
            while j < n and text[j] != c and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    buf.append(text[j:j + 2])
                    j += 2
                else:
                    buf.append(text[j])
                    j += 1
            if c == '"':
                out.append("".join(buf).replace('\\"', '"').replace("\\\\", "\\"))
            i = j + 1
        else:
            i += 1
    return out


def code_literals(root, dirs):
    found = set()
    for d in dirs:
        for dirpath, _, files in os.walk(os.path.join(root, d)):
            for f in files:
                if f.endswith(SOURCE_ENDINGS):
                    with open(os.path.join(dirpath, f), encoding="utf-8", errors="replace") as src:
                        found.update(string_literals(src.read()))
    return found


def family(name):
    bare = name[len(MINI):] if name.startswith(MINI) else name
    parts = bare.split("_")
    if len(parts) == 1:
        return bare
    if parts[0] == "mg" and len(parts) > 2:
        return "_".join(parts[:2]) + "_"
    return parts[0] + "_"


class Loader:
    """Decides whether the code loads a name, from the code's literals."""

    def __init__(self, literals):
        self.literals = {lit for lit in literals if lit}
        self.patterns = []
        for lit in self.literals:
            if FORMAT_RE.search(lit):
                pieces = FORMAT_RE.split(lit)
                self.patterns.append(re.compile(r"\d+".join(re.escape(p) for p in pieces)))

    def spelled(self, name):
        """True when name = literal (3+ chars, with a letter) followed by literals, numbers and an ending."""
        pieces = [lit for lit in self.literals if lit in name]
        ending = os.path.splitext(name)[1]
        reach = [False] * (len(name) + 1)
        for lit in pieces:
            if len(lit) >= 3 and any(ch.isalpha() for ch in lit) and name.startswith(lit) and lit != ending:
                reach[len(lit)] = True
        for pos in range(1, len(name)):
            if not reach[pos]:
                continue
            for lit in pieces:
                if name.startswith(lit, pos):
                    reach[pos + len(lit)] = True
            m = re.match(r"\d+", name[pos:])
            if m:
                reach[pos + m.end()] = True
            if ending and name[pos:] == ending:
                reach[len(name)] = True
        return reach[len(name)]

    def loads(self, name):
        candidates = {name}
        if name.startswith(MINI):
            candidates.add(name[len(MINI):])
        for c in list(candidates):
            stem, ending = os.path.splitext(c)
            if ending in ASSET_ENDINGS:
                candidates.add(stem)
        for c in candidates:
            if c in self.literals or any(p.fullmatch(c) for p in self.patterns):
                return True
        return any(self.spelled(c) for c in candidates if os.path.splitext(c)[1])


def check(art_dir, code_root):
    """Returns (failures, pending): lists of report lines."""
    entries = parse_manifests(art_dir)
    loader = Loader(code_literals(code_root, CODE_DIRS))
    loaded = {e.output: loader.loads(e.output) for e in entries}
    # A particle file names its own texture: the texture is loaded whenever its effect is.
    for e in entries:
        if e.kind == "copy" and e.output.endswith(".plist") and loaded[e.output]:
            with open(os.path.join(art_dir, e.source), encoding="utf-8") as f:
                for texture in re.findall(r"<key>textureFileName</key>\s*<string>([^<]+)</string>", f.read()):
                    if texture in loaded:
                        loaded[texture] = True
    # A screen's family is its prefix within one manifest: a picture one screen borrows from another
    # screen's family (the hair scene's item tray) does not make the lender's own pictures due.
    def manifest_family(e):
        return (e.where.rsplit(":", 1)[0], family(e.output))

    loaded_families = {family(e.output) for e in entries if loaded[e.output]}
    loaded_manifest_families = {manifest_family(e) for e in entries if loaded[e.output]}
    game_complete = all(p in loaded_families for p in SCREEN_PREFIXES)
    missing_screens = [p for p in SCREEN_PREFIXES if p not in loaded_families]

    failures, pending = [], []
    for e in entries:
        if loaded[e.output]:
            continue
        fam = family(e.output)
        strict = (manifest_family(e) in loaded_manifest_families) if fam in SCREEN_PREFIXES else game_complete
        line = f"{e.where}: '{e.output}' is not loaded by any code"
        (failures if strict else pending).append(line)

    outputs = {e.output for e in entries}
    known = set(outputs) | {o[len(MINI):] for o in outputs if o.startswith(MINI)}
    for lit in sorted(code_literals(code_root, GAME_DIRS)):
        if WHOLE_NAME_RE.match(lit) and lit not in known:
            failures.append(f"code names '{lit}', which no manifest in art/manifest makes")
    if pending:
        pending.insert(0, "screens with no loaded asset yet: " + (" ".join(missing_screens) or "none"))
    return failures, pending


def main():
    parser = argparse.ArgumentParser(description="Checks art/manifest against the game's code.")
    parser.add_argument("--art", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--code", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    args = parser.parse_args()
    try:
        failures, pending = check(os.path.abspath(args.art), os.path.abspath(args.code))
    except BuildError as e:
        print(f"manifest error: {e}", file=sys.stderr)
        return 1
    if pending:
        print(f"pending (their screens are not written yet; not an error): {len(pending) - 1} entries")
        for line in pending:
            print("  " + line)
    for line in failures:
        print("error: " + line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""Cases of the asset pipeline on small made-up art folders (run: python3 -m unittest test_build_assets)."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

import build_assets
import check_assets

CIRCLE = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<circle cx="30" cy="40" r="10" fill="{{{{colour}}}}"/></svg>"""
EMPTY = """<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20"></svg>"""
FULL = """<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" viewBox="0 0 8 6">
<rect width="8" height="6" fill="#ffffff"/></svg>"""


def pixel(path, x, y):
    out = subprocess.run([build_assets.find_program("convert"), path, "-format", f"%[pixel:p{{{x},{y}}}]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return out.strip()


class ArtFolder(unittest.TestCase):
    """A throw-away art/ folder with a manifest and an asset root."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.art = os.path.join(self.dir, "art")
        self.out = os.path.join(self.dir, "assets")
        os.makedirs(os.path.join(self.art, "manifest"))
        os.makedirs(os.path.join(self.art, "pics"))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, rel, text):
        path = os.path.join(self.art, rel)
        with open(path, "w") as f:
            f.write(text)
        return path

    def manifest(self, text):
        self.write("manifest/test.txt", text)

    def build(self):
        return build_assets.build_all(self.art, self.out, 4)

    def index(self):
        with open(os.path.join(self.out, "index.tsv")) as f:
            return [line.rstrip("\n").split("\t") for line in f]


class ManifestErrors(ArtFolder):
    def test_bad_lines_name_file_and_line(self):
        cases = [
            ("a.png 10x10", "bad line"),
            ("a.png 10x 10 pics/a.svg", "bad kind"),
            ("a.gif 10x10 pics/a.svg", "must end in .png or .jpg"),
            ("a.png 10x10 pics/a.png", "must be an .svg"),
            ("a.png 10x10 pics/a.svg colour", "bad parameter"),
            ("a.png 10x10 ../a.svg", "must lie under art/"),
            ("../a.png 10x10 pics/a.svg", "bad output name"),
            ("a.mp3 sound sounds/r.py", "<recipes.py>:<function>"),
            ("a.ttf font Klaudia.ttf", "<debian package>:<font file>"),
            ("a.plist copy p.plist extra=1", "takes no parameters"),
        ]
        for line, message in cases:
            with self.subTest(line=line):
                self.manifest(f"# comment\n\n{line}\n")
                with self.assertRaises(build_assets.BuildError) as caught:
                    self.build()
                self.assertIn("art/manifest/test.txt:3:", str(caught.exception))
                self.assertIn(message, str(caught.exception))

    def test_duplicate_output_names_both_lines(self):
        self.write("pics/a.svg", EMPTY)
        self.manifest("a.png 20x20 pics/a.svg\na.png 20x20 pics/a.svg\n")
        with self.assertRaisesRegex(build_assets.BuildError, r"test.txt:2: 'a.png' is already made by .*test.txt:1"):
            self.build()

    def test_missing_sources_are_all_named_with_their_lines(self):
        self.manifest("a.png 20x20 pics/none.svg\nb.plist copy pics/none.plist\n"
                      "f.ttf font fonts-nothing:NoSuchFont.ttf\n")
        with self.assertRaises(build_assets.BuildError) as caught:
            self.build()
        text = str(caught.exception)
        self.assertIn("test.txt:1: a.png: missing source art/pics/none.svg", text)
        self.assertIn("test.txt:2: b.plist: missing source art/pics/none.plist", text)
        self.assertIn("test.txt:3: f.ttf: font file 'NoSuchFont.ttf' not found; install Debian package fonts-nothing", text)

    def test_placeholder_without_value(self):
        self.write("pics/c.svg", CIRCLE.format(w=64, h=64))
        self.manifest("c.png 64x64 pics/c.svg\n")
        with self.assertRaisesRegex(build_assets.BuildError, r"test.txt:1: c.png: no value for \{\{colour\}\}"):
            self.build()


class Pictures(ArtFolder):
    def test_trim_index_flatten_and_incremental_rebuilds(self):
        self.write("pics/c.svg", CIRCLE.format(w=64, h=64))
        self.write("pics/empty.svg", EMPTY)
        self.write("pics/full.svg", FULL)
        self.write("pics/p.plist", "<plist/>")
        self.manifest("c.png 64x64 pics/c.svg colour=#ff0000\n"
                      "miniGame/blue.png 128x128 pics/c.svg colour=#0000ff\n"
                      "empty.png 20x20 pics/empty.svg\n"
                      "full.png 8x6 pics/full.svg\n"
                      "bg.jpg 64x64 pics/c.svg colour=#00ff00\n"
                      "p.plist copy pics/p.plist\n")
        self.assertEqual(self.build(), (6, 6))
        rows = {r[0]: r[1:] for r in self.index()}
        # The circle spans 20..40 x 30..50 of 64 x 64; drawn at twice the size it spans twice as much.
        self.assertEqual(rows["c.png"], ["64", "64", "20", "30", "20", "20"])
        self.assertEqual(rows["miniGame/blue.png"], ["128", "128", "40", "60", "40", "40"])
        self.assertEqual(rows["empty.png"], ["20", "20", "0", "0", "1", "1"])
        self.assertEqual(rows["full.png"], ["8", "6", "0", "0", "8", "6"])  # an opaque picture is never trimmed
        self.assertNotIn("bg.jpg", rows)
        self.assertTrue(pixel(os.path.join(self.out, "c.png"), 10, 10).startswith("srgba(255,0,0"))
        self.assertTrue(pixel(os.path.join(self.out, "miniGame/blue.png"), 20, 20).startswith("srgba(0,0,255"))
        self.assertIn(pixel(os.path.join(self.out, "empty.png"), 0, 0), ("none", "srgba(0,0,0,0)"))
        self.assertIn(pixel(os.path.join(self.out, "bg.jpg"), 0, 0), ("srgb(255,255,255)", "white"))
        with open(os.path.join(self.out, "bg.jpg"), "rb") as f:
            self.assertEqual(f.read(3), b"\xff\xd8\xff")

        self.assertEqual(self.build(), (0, 6))
        self.write("pics/full.svg", FULL.replace("#ffffff", "#000000"))
        os.remove(os.path.join(self.out, "p.plist"))
        self.assertEqual(self.build(), (2, 6))

        self.manifest("c.png 64x64 pics/c.svg colour=#ff0000\n")
        self.build()
        self.assertEqual([r[0] for r in self.index()], ["c.png"])
        self.assertFalse(os.path.exists(os.path.join(self.out, "miniGame/blue.png")))

    def test_a_failed_entry_keeps_the_others_built(self):
        self.write("pics/c.svg", CIRCLE.format(w=64, h=64))
        self.write("pics/broken.svg", "<svg")
        self.manifest("c.png 64x64 pics/c.svg colour=#ff0000\nbroken.png 10x10 pics/broken.svg\n")
        with self.assertRaisesRegex(build_assets.BuildError, r"test.txt:2: broken.png: rsvg-convert failed"):
            self.build()
        self.write("pics/broken.svg", EMPTY)
        self.assertEqual(self.build(), (1, 2))


class Containment(ArtFolder):
    def test_a_source_linked_from_outside_art_is_refused(self):
        outside = os.path.join(self.dir, "secret.txt")
        with open(outside, "w") as f:
            f.write("not art")
        os.symlink(outside, os.path.join(self.art, "pics", "p.plist"))
        self.manifest("p.plist copy pics/p.plist\n")
        with self.assertRaisesRegex(build_assets.BuildError, r"test.txt:1: p.plist: source art/pics/p.plist lies outside art/"):
            self.build()
        self.assertFalse(os.path.exists(os.path.join(self.out, "p.plist")))

    def test_stale_stamps_never_remove_files_outside_the_asset_root(self):
        victim = os.path.join(self.dir, "victim.txt")
        with open(victim, "w") as f:
            f.write("keep me")
        os.makedirs(self.out)
        with open(os.path.join(self.out, build_assets.STAMPS), "w") as f:
            f.write('{"../victim.txt": {"key": "x", "trim": null}, "/tmp/none": {"key": "x", "trim": null}}')
        self.write("pics/p.plist", "<plist/>")
        self.manifest("p.plist copy pics/p.plist\n")
        self.build()
        self.assertTrue(os.path.exists(victim))
        with open(os.path.join(self.out, build_assets.STAMPS)) as f:
            self.assertEqual(list(build_assets.json.load(f)), ["p.plist"])

    def test_an_output_folder_linked_out_of_the_asset_root_is_refused(self):
        elsewhere = os.path.join(self.dir, "elsewhere")
        os.makedirs(elsewhere)
        os.makedirs(self.out)
        os.symlink(elsewhere, os.path.join(self.out, "miniGame"))
        self.write("pics/p.plist", "<plist/>")
        self.manifest("miniGame/p.plist copy pics/p.plist\n")
        with self.assertRaisesRegex(build_assets.BuildError, r"miniGame/p.plist: would be written outside the asset root"):
            self.build()
        self.assertEqual(os.listdir(elsewhere), [])


class Sounds(ArtFolder):
    def test_recipe_is_encoded_and_clipping_refused(self):
        os.makedirs(os.path.join(self.art, "sounds"))
        self.write("sounds/r.py", "def beep(ctx, gain='-6'):\n"
                                  "    out = ctx.tmp()\n"
                                  "    ctx.sox('-r', 44100, '-n', out, 'synth', 0.2, 'sine', 440, 'gain', gain)\n"
                                  "    return out\n")
        self.manifest("beep.mp3 sound sounds/r.py:beep\nloud.mp3 sound sounds/r.py:beep gain=6\n"
                      "none.mp3 sound sounds/r.py:nothing\n")
        with self.assertRaises(build_assets.BuildError) as caught:
            self.build()
        self.assertIn("test.txt:2: loud.mp3: recipe beep clips", str(caught.exception))
        self.assertIn("test.txt:3: none.mp3: no recipe 'nothing'", str(caught.exception))
        with open(os.path.join(self.out, "beep.mp3"), "rb") as f:
            head = f.read(3)
        self.assertTrue(head == b"ID3" or head[:2] in (b"\xff\xfb", b"\xff\xfa"))


    def test_a_missing_voice_or_soundfont_names_the_package_to_install(self):
        os.makedirs(os.path.join(self.art, "sounds"))
        self.write("sounds/r.py", "import types\n"
                                  "def hello(ctx):\n"
                                  "    voice = types.SimpleNamespace(name='no_such_voice', package='festvox-nope')\n"
                                  "    ctx.festival(voice, 'Hello!', ctx.tmp())\n"
                                  "def tune(ctx):\n"
                                  "    ctx.fluidsynth('x.mid', ctx.tmp(), 0.5, ('/no/such.sf2', 'fluid-soundfont-nope'))\n")
        self.manifest("hello.mp3 sound sounds/r.py:hello\ntune.mp3 sound sounds/r.py:tune\n")
        with self.assertRaises(build_assets.BuildError) as caught:
            self.build()
        self.assertIn("hello.mp3: Festival voice no_such_voice not found: install Debian package festvox-nope",
                      str(caught.exception))
        self.assertIn("tune.mp3: /no/such.sf2 not found: install Debian package fluid-soundfont-nope",
                      str(caught.exception))


class Languages(ArtFolder):
    def svg(self, words):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">'
                f'<rect width="40" height="20" fill="#fff"/><text x="2" y="15" font-size="12">{words}</text></svg>')

    def test_pictures_with_words_get_a_copy_in_each_language_and_a_missing_word_is_named(self):
        self.write("pics/hello.svg", self.svg("Hello"))
        self.write("pics/sleep.svg", self.svg("z"))
        self.write("pics/name.svg", self.svg("Tiny"))
        self.manifest("hello.png 40x20 pics/hello.svg\nsleep.png 40x20 pics/sleep.svg\nname.png 40x20 pics/name.svg\n")
        os.makedirs(os.path.join(self.art, "lang"))
        self.write("lang/xx.txt", "# test\nvoice\tespeak\tes\tespeak-ng-data\nHello\tHolaholahola\nTiny\tTiny\n")
        self.build()
        made = sorted(os.listdir(os.path.join(self.out, "lang", "xx")))
        self.assertEqual(made, ["hello.png"])  # no words, or the same words: no copy
        self.assertIn("lang/xx/hello.png", [row[0] for row in self.index()])

        self.write("lang/xx.txt", "voice\tespeak\tes\tespeak-ng-data\nTiny\tTiny\n")
        with self.assertRaises(build_assets.BuildError) as caught:
            self.build()
        self.assertIn("lang/xx/hello.png: no xx words for 'Hello': add a line to art/lang/xx.txt",
                      str(caught.exception))

    def test_longer_words_shrink_to_about_the_room_of_the_english_ones(self):
        language = build_assets.Language("xx", "art/lang/xx.txt", None, {"Go": "Gooooooooo", "Hello": "Hallo"}, "")
        convert = build_assets.find_program("convert")
        longer = build_assets.translate_svg('<text font-size="20.0">Go</text>', language, convert, "test")
        size = float(re.search(r'font-size="([0-9.]+)"', longer).group(1))
        self.assertLess(size, 10)
        self.assertIn(">Gooooooooo<", longer)
        self.assertEqual(build_assets.translate_svg('<text font-size="20">Hello</text>', language, convert, "test"),
                         '<text font-size="20">Hallo</text>')

    def test_words_fill_the_room_a_text_names_before_they_shrink(self):
        language = build_assets.Language("xx", "art/lang/xx.txt", None, {"Bag": "Tasche", "Coins": "Muenzenmuenzen"}, "")
        convert = build_assets.find_program("convert")
        roomy = '<text font-size="32" data-room="220">Bag</text>'
        self.assertEqual(build_assets.translate_svg(roomy, language, convert, "test"),
                         '<text font-size="32" data-room="220">Tasche</text>')
        tight = build_assets.translate_svg('<text font-size="46" data-room="150">Coins</text>', language, convert, "test")
        size = float(re.search(r'font-size="([0-9.]+)"', tight).group(1))
        wide = build_assets.text_width(convert, "Muenzenmuenzen", "test") * size / 100
        self.assertLess(size, 46)
        self.assertLessEqual(wide, 150.5)


class Check(unittest.TestCase):
    def test_loaded_names(self):
        loader = check_assets.Loader(["sh_bg.jpg", "c_btn_store_", "_p.png", "sdd_btn_", "_", "mg_p4_fly_%d.png",
                                      "mg_c_bg", "f_MarkerFelt", "miniGame/mg_p1_", "fish", "c_"])
        cases = [
            ("sh_bg.jpg", True),                   # the literal itself
            ("c_btn_store_2.png", True),           # prefix + number + ending
            ("c_btn_store_2_p.png", True),         # prefix + number + literal ending
            ("sdd_btn_1_6.png", True),             # prefix + number + "_" + number + ending
            ("miniGame/mg_p4_fly_3.png", True),    # a format pattern, without the folder
            ("miniGame/mg_c_bg.png", True),        # named without folder and ending
            ("f_MarkerFelt.ttf", True),
            ("miniGame/mg_p1_fish_4.png", True),   # pieces joined: folder prefix + animal + "_" + number
            ("sh_bg_2.jpg", False),
            ("c_coin.png", False),                 # a two-letter prefix alone spells nothing
            ("c_btn_store_x.png", False),
            ("sdd_tool.png", False),
        ]
        for name, loaded in cases:
            with self.subTest(name=name):
                self.assertEqual(loader.loads(name), loaded)

    def test_literals_skip_comments_and_characters(self):
        text = 'a("x.png"); // "y.png"\n/* "z.png" */ char q = \'"\'; b("w\\".png", R"(raw.png)");'
        self.assertEqual(check_assets.string_literals(text), ["x.png", 'w".png', "raw.png"])

    def test_unused_entries_fail_only_for_screens_that_exist(self):
        root = tempfile.mkdtemp()
        try:
            art = os.path.join(root, "art")
            os.makedirs(os.path.join(art, "manifest"))
            os.makedirs(os.path.join(root, "app"))
            with open(os.path.join(art, "manifest", "m.txt"), "w") as f:
                f.write("sh_bg.jpg 4x4 a.svg\nsh_extra.png 4x4 a.svg\nsw_bg.jpg 4x4 a.svg\nc_home.png 4x4 a.svg\n")
            with open(os.path.join(root, "app", "home.cpp"), "w") as f:
                f.write('show("sh_bg.jpg"); show("sh_nothing.png");\n')
            failures, pending = check_assets.check(art, root)
            self.assertEqual(len(failures), 2)
            self.assertIn("m.txt:2: 'sh_extra.png' is not loaded", failures[0])
            self.assertIn("code names 'sh_nothing.png', which no manifest", failures[1])
            self.assertTrue(any("sw_bg.jpg" in p for p in pending))
            self.assertTrue(any("c_home.png" in p for p in pending))  # shared: strict once every screen exists
        finally:
            shutil.rmtree(root)


if __name__ == "__main__":
    unittest.main()

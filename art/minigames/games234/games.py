"""Screens laid out by preview234.py: where games 2, 3 and 4 put their pictures."""
M = "miniGame/"


def game2(p):
    base = [(M + "mg_p2_bg.png", 320, 548), (M + "mg_p2_bg_1.png", 320, 548), (M + "mg_p2_bg_2.png", 320, 548),
            (M + "mg_p2_bg_3.png", 320, 548)]
    # darting: outline 3 in the middle, the dimmed bunny on its way in from the top left
    p.compose("game2_dart", base + [(M + "mg_p2_animal_3_bound.png", 320, 548),
                                     (M + "mg_p2_animal_2.png", 150, 840, 0.5, (0.5, 0.5), {"dark": 1}),
                                     (M + "mg_p2_animal_3.png", 420, 470, 0.5, (0.5, 0.5), {"dark": 1})] + p.frame())
    p.compose("game2_caught", base + [(M + "mg_p2_animal_3.png", 320, 548)] + p.frame())


def screens(p):
    game2(p)

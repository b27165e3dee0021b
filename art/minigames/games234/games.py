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


GRASS_X = [20, -20, -10, -10, -80, 0, 30, 30, 270, 220, 170, -40, 30]
LEAF_X = [-130, 120, 420, 700]


def game3(p, boxes=(2, 1, 6, 0), tools=(1, 2, 2, 1), rot=0):
    scene = [(M + "mg_p3_bg.jpg", 320, 548)]
    scene += [(M + f"mg_p3_grass_{i + 1}.png", x, 223, 1, (0.5, 0), {"rot": rot * (1 if i % 2 else -1) if i else 0})
              for i, x in enumerate(GRASS_X)]
    scene += [(M + "mg_p3_box_tool_%d.png" % boxes[0], 140, 348), (M + "mg_p3_box_tool_%d.png" % boxes[1], 500, 348),
              (M + "mg_p3_box_tool_%d.png" % boxes[2], 140, 528), (M + "mg_p3_box_tool_%d.png" % boxes[3], 500, 528),
              (M + "mg_p3_stageSelector.png", 320, 408)]
    scene += [(M + "mg_p3_tool_%d.png" % boxes[t], 320, y) for t, y in zip(tools, (408, 548, 688, 828))]
    scene += [(M + f"mg_p3_leaf_{i + 1}.png", x, 868, 1, (0.5, 1), {"rot": rot}) for i, x in enumerate(LEAF_X)]
    return scene + p.frame()


def screens(p):
    game2(p)
    p.compose("game3", game3(p))
    p.compose("game3_sway", game3(p, rot=1))
    zones = game3(p) + [(M + "mg_p3_side.png", 90, 548, 1, (0.5, 0.5), {"alpha": 1}),
                        (M + "mg_p3_side.png", 550, 548, 1, (0.5, 0.5), {"alpha": 1})]
    p.compose("game3_zones", zones)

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


FLY = {1: ((-155, 313, (1, 0.9)), (-150, 313, (0, 0.9)), (-155, 313, (1, 0.6)), (-150, 313, (0, 0.6))),
       2: ((-155, 308, (1, 1)), (-150, 308, (0, 1)), (-153, 308, (1, 0.6)), (-147, 308, (0, 0.6))),
       3: ((-158, 338, (1, 0.9)), (-145, 338, (0, 0.9)), (-160, 338, (1, 0.7)), (-145, 338, (0, 0.7)))}
BODY = (305, 455)


def fly(f, x, y, wing=(0, 0), leg=(0, 0), shift=BODY[0]):
    """Fly f with its body centred at (x, y); parts at the table's points, x moved by shift."""
    w, h = BODY
    ox, oy = x - w / 2, y - h / 2
    parts = []
    for k, (px, py, anc) in enumerate(FLY[f]):
        name = M + (f"mg_p4_fly_{f}_feather_{k % 2 + 1}.png" if k < 2 else f"mg_p4_fly_{f}_leg_{k % 2 + 1}.png")
        rot = wing[k % 2] if k < 2 else leg[k % 2]
        parts.append((name, ox + px + shift, oy + py, 1, anc, {"rot": rot}))
    return parts[2:] + [(M + f"mg_p4_fly_{f}.png", x, y)] + parts[:2]


def game4(p):
    base = [(M + "mg_p4_bg.jpg", 320, 548)]
    over = [(M + "mg_p4_bg1.png", 320, 548)]
    flying = fly(1, 150, 330, (-45, 45), (5, -5)) + fly(2, 470, 560, (20, -20)) + fly(3, 230, 700, (0, 0), (-5, 5))
    p.compose("game4", base + flying + over + p.frame())
    swat = fly(1, 150, 330) + [(M + "mg_p4_fly_2_died.png", 470, 560), (M + "mg_p4_fly_3_died.png", 250, 690, 0.5)]
    p.compose("game4_swat", base + swat + over + p.frame())
    p.compose("game4_takeoff", base + fly(1, 120, 48) + fly(2, 320, 48) + fly(3, 520, 48) + over + p.frame())
    p.compose("game4_literal", base + fly(1, 420, 500, shift=0) + over + p.frame())


def screens(p):
    game4(p)
    game2(p)
    p.compose("game3", game3(p))
    p.compose("game3_sway", game3(p, rot=1))
    zones = game3(p) + [(M + "mg_p3_side.png", 90, 548, 1, (0.5, 0.5), {"alpha": 1}),
                        (M + "mg_p3_side.png", 550, 548, 1, (0.5, 0.5), {"alpha": 1})]
    p.compose("game3_zones", zones)
    # the start: boxes 3 and 4 not grown in yet
    p.compose("game3_start", [i for i in game3(p, boxes=(4, 7, 0, 0), tools=(0, 1, 1, 0))
                              if not (i[0].startswith(M + "mg_p3_box") and i[2] == 528)])

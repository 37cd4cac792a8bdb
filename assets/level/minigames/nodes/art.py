"""Star Threads: a chart of the night sky, with a thread of light between brass studs."""

import random

from kit.puzzle import *

RAY_LENGTH = 1290  # The screen's diagonal.


def chart():
    dice = random.Random(3)
    dust = "".join(
        circle(
            dice.uniform(70, 954),
            dice.uniform(110, 642),
            dice.uniform(0.4, 1.3),
            MIST,
            opacity=dice.uniform(0.2, 0.7),
        )
        for _ in range(320)
    )
    circles = "".join(circle(0, 0, radius, "none", stroke=BRASS) for radius in (90, 180, 262, 274, 370, 460))
    meridians = around(line("M0 -90V-520", BRASS, 0.7), 12) + around(line("M0 -262V-274", BRASS, 1), 72)
    rose = star(0, 0, 44, 9, 4, BRASS) + place(star(0, 0, 28, 8, 4, BRASS), angle=45)
    haze = place(ellipse(0, 0, 480, 70, DUSK, filter=blur(30), opacity=0.5), CENTRE_X, CENTRE_Y, angle=-22)
    engraving = place(circles + meridians + rose, CENTRE_X, CENTRE_Y, opacity=0.24)
    box = (62, 102, 900, 548)
    return panel(*box) + clipped(rect(*box, "#000", 10), haze, dust, engraving) + frame(*box)


def ray(length):
    beam = vertical(
        (0, AMBER, 0), (0.38, AMBER, 0.45), (0.46, CANDLE), (0.54, CANDLE), (0.62, AMBER, 0.45), (1, AMBER, 0)
    )
    return rect(-length / 2, -8, length, 16, beam)


def stud():
    return group(
        star(0, 0, 24, 19, 12, BRASS_METAL, stroke=BRASS_EDGE), gem(0, 0, 17, AMBER), filter=shadow(2, 2)
    )


def pin():
    return group(
        circle(0, 0, 13, metal(STONE), stroke=INK), line("M-7 5L7 -5", INK, 2.5), filter=shadow(2, 2)
    )


def target(is_lit):
    if is_lit:
        return glow(0, 0, 44, AMBER) + star(0, 0, 30, 3, 4, CANDLE) + star(0, 0, 17, 7.5, 5, "#fffdf2")
    return star(0, 0, 14, 6, 5, metal(MIST), stroke=INK, stroke_width=0.8)


def make(out):
    board(out, chart())
    piece(out, "textures/ray", RAY_LENGTH, 16, ray(RAY_LENGTH))
    piece(out, "textures/stud", 58, 58, stud())
    piece(out, "textures/pin", 40, 40, pin())
    piece(out, "textures/star_dim", 32, 32, target(False))
    piece(out, "textures/star_lit", 90, 90, target(True))
    piece(
        out,
        "textures/ring",
        44,
        44,
        circle(0, 0, 19, INK, fill_opacity=0.45, stroke=VERDIGRIS, stroke_width=1.2),
    )

    threads = place(ray(300), 406, 406, angle=-45) + place(ray(300), 618, 406, angle=45)
    stars = place(target(True), 442, 370) + place(target(True), 602, 390) + place(target(False), 512, 430)
    thumbnail(out, CENTRE_X, 362, 260, chart(), threads, stars, place(stud(), 512, 300))

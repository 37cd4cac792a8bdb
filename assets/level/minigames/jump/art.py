"""Frog Hop: lily pads on a pond, which sink once the frog has left them, and stones that stay."""

import math
from random import Random

from kit.nature import reeds, rock
from kit.prop import prop
from kit.puzzle import *
from kit.synth import *

# The level's map, row by row: "." a lily pad, "o" a stone, " " water. The frog starts on row 5, column 5.
MAP = (".. o . ", ".. ... ", ".. ..o ", " .  .  ", "..  . .")
START_X, START_Y, PITCH = 200, 200, 84
POND = (140, 142, 624, 452)
ARROWS = (872, 368, 70)  # The middle of the arrows and their distance from it.
ARROW_ANGLES = {"up": -90, "down": 90, "left": 180, "right": 0}


def cell_middle(row, column):
    return START_X + PITCH * column, START_Y + PITCH * row


def water():
    x, y, width, height = POND
    dice = Random(5)
    ripples = "".join(
        ellipse(
            dice.uniform(x, x + width),
            dice.uniform(y, y + height),
            w,
            w / 5,
            "none",
            stroke=MIST,
            stroke_width=1,
            opacity=dice.uniform(0.1, 0.3),
        )
        for w in (dice.uniform(14, 40) for _ in range(70))
    )
    pool = rect(x, y, width, height, radial(shade(TEAL, -0.1), shade(NIGHT, -0.3), y=0.35, radius=0.8), 14)
    glint = glow(x + width * 0.3, y + height * 0.25, 200, MIST, 0.25, 0.35)
    return clipped(rect(x, y, width, height, "#000", 14), pool, glint, ripples)


def stone():
    return rock(0, 16, 74, 34, STONE) + ellipse(-8, 0, 20, 6, MIST, opacity=0.25)


def pond():
    x, y, width, height = POND
    stones = "".join(
        place(stone(), *cell_middle(row, column))
        for row, line_of_map in enumerate(MAP)
        for column, mark in enumerate(line_of_map)
        if mark == "o"
    )
    return (
        panel(x - 18, y - 18, width + 36, height + 36, surface=walnut, corners=0.8)
        + water()
        + stones
        + reeds(x - 10, x + 60, y + height + 4, 90)
        + reeds(x + width - 90, x + width + 10, y + 40, 70)
    )


def arrow_plate():
    x, y, reach = ARROWS
    return (
        circle(x, y, reach + 44, INK, filter=blur(6), opacity=0.6)
        + circle(x, y, reach + 40, lit(WALNUT, 0.2), stroke=BRASS_EDGE, stroke_width=5)
        + circle(x, y, reach + 40, "none", stroke=BRASS_METAL, stroke_width=3)
        + star(x, y, 22, 8, 4, BRASS_METAL, stroke=BRASS_EDGE)
    )


def lily_pad():
    leaf = path(
        "M2 -2L30 -14A32 30 0 1 1 16 -28Z",
        radial(shade(LEAF, 0.2), shade(MOSS, -0.3), x=0.4, y=0.4),
        stroke=shade(MOSS, -0.6),
        stroke_width=1.4,
    )
    veins = line(
        "".join(
            f"M2 -2L{32 * math.cos(a):.1f} {30 * math.sin(a):.1f}" for a in (0.6, 1.4, 2.2, 3.0, 3.8, 4.6)
        ),
        shade(MOSS, -0.35),
        1,
    )
    return ellipse(3, 6, 34, 28, INK, filter=blur(3), opacity=0.5) + leaf + veins


def frog():
    return group(
        ellipse(0, 24, 26, 8, INK, filter=blur(3), opacity=0.6) + prop("frog", size=62), filter=shadow(1, 2)
    )


def hop():
    splash = sweep(62, 86, 0.09) * 0.6
    return level(fade(room(sequence([(0, splash), (0.05, knock(74, 0.12) * 0.5)]), 0.4, 0.2)), 0.35)


def make(out):
    board(out, pond(), arrow_plate(), lying("fishhook", 900, 580, 90, 20), lying("bucket", 900, 170, 110))
    piece(out, "cell/lilypad", 80, 76, lily_pad())
    piece(out, "frog", 80, 80, frog())
    for name, angle in ARROW_ANGLES.items():
        for look in BUTTON_LOOKS:
            out.png(f"arrow_{name}_{look}", round_button(64, arrow(15, angle), look))
    out.ogg("hop", hop())
    pads = "".join(
        place(lily_pad(), *cell_middle(row, column))
        for row, line_of_map in enumerate(MAP)
        for column, mark in enumerate(line_of_map)
        if mark == "."
    )
    thumbnail(out, 452, 368, 640, pond(), pads, place(frog(), *cell_middle(4, 4)))

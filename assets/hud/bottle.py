"""The hint bottle: an inkwell of light on its stand, the levels of its filling, and its breaking."""

import random

from kit.ornament import *
from kit.sheet import keyframes, square_animation

SIZE = 96
LEVELS = 20
BREAK_FRAMES = 10
FLASK = "M-8 -30V-17C-36 -10 -37 28 -18 34H18C37 28 36 -10 8 -17V-30Z"
BRIM, FOOT = -16, 34


def flask(level):
    """The glass about (0, 0), filled from 0 to 1. Only a full one shines."""
    full = level == 1
    surface = FOOT + (BRIM - FOOT) * level
    colour = AMBER if full else mix(EMBER, AMBER, 0.45)
    ink = rect(-36, surface, 72, 60, vertical(shade(colour, 0.5 if full else 0), shade(colour, -0.45)))
    motes = "".join(
        star(x, y, size, size / 4, 4, CANDLE) for x, y, size in ((10, 4, 6), (-8, 20, 4), (16, 22, 3))
    )
    return (
        (glow(0, 8, 46, AMBER, 0.75) if full else "")
        + path(FLASK, diagonal(shade(DUSK, 0.1), NIGHT))
        + clipped(path(FLASK, INK), ink, ellipse(0, surface, 34, 2, CANDLE, opacity=0.7) if level else "")
        + (glow(0, 12, 22, CANDLE, 0.8) + motes if full else "")
        + line(FLASK, INK, 3)
        + line(FLASK, MIST, 1.3, opacity=0.85)
        + line("M-15 -7C-23 0 -25 9 -23 17", "#fff", 2.6, opacity=0.6)
        + rect(-7, -41, 14, 12, cylinder(OAK), 3, stroke=BRASS_EDGE)
        + rect(-11, -31, 22, 6, BRASS_METAL, 2, stroke=BRASS_EDGE)
    )


def stand(lit_up):
    """The cradle and an empty flask, whose middle is at (58, 47)."""
    cradle = mirrored(wire("M0 38H20C34 38 42 28 40 18C39 12 33 13 34 18", 2.2))
    body = ellipse(0, 39, 34, 5, INK, filter=blur(2), opacity=0.8) + flask(0) + cradle
    return document(116, 100, place((glow(0, 0, 50, CANDLE, 0.9) if lit_up else "") + body, 58, 47))


def burst(progress):
    """Splinters of light that have gone by the last frame."""
    dice = random.Random(3)
    splinters = "".join(
        place(
            polygon(((0, -5), (3, 4), (-3, 2)), dice.choice((MIST, AMBER, CANDLE))),
            *polar(10 + dice.uniform(14, 32) * progress, angle, 0, 4),
            angle=dice.uniform(0, 360) + 200 * progress,
        )
        for angle in range(0, 360, 20)
    )
    cracks = line("M2 -14L-4 0L6 8L-2 20L3 33M-4 0L-22 4M6 8L26 2", CANDLE, 1.6)
    return group(glow(0, 6, 44, EMBER, 0.8), cracks, splinters, opacity=1 - progress)


def make(out):
    out.png("stand", stand(False))
    out.png("stand_over", stand(True))
    square_animation(out, "bottle", [flask(i / (LEVELS - 1)) for i in range(LEVELS)], SIZE)
    # A bitmap plays the timeline "main" of its animated picture, whichever animation it is asked for. The
    # breaking stays in the bottle's place once it is over, so its last frame shows nothing.
    square_animation(
        out,
        "bottle_breaking",
        [burst(i / (BREAK_FRAMES - 1)) for i in range(BREAK_FRAMES)],
        SIZE,
        f'<timeline name="main" frametime="70">{keyframes(range(1, BREAK_FRAMES + 1))}</timeline>\n',
    )

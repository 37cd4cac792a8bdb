"""Lake Pearls: a glass tank of lake water, filled pearl by pearl while will-o'-the-wisps dart about."""

import random

from kit.puzzle import *
from kit.synth import *

# The field, as the level has it, and the panel beside it.
FIELD = (56, 96, 676, 656)
PANEL = (706, 96, 276, 560)
PEARL_SIZE = 160
WISP_SIZE = 36
# A burst is drawn for a full-grown pearl; the game scales it to the pearl that broke.
BURST_SIZE = 200
BURST_FRAMES = 10


def water():
    x1, y1, x2, y2 = FIELD
    width, height = x2 - x1, y2 - y1
    dice = random.Random(7)
    depth = vertical((0, shade(TEAL, -0.25)), (0.55, shade(TEAL, -0.55)), (1, shade(NIGHT, -0.5)))
    rays = "".join(
        polygon(
            [(x, y1), (x + spread, y1), (x + spread * 3 - 140, y2), (x - 160, y2)],
            vertical((0, MIST, 0.16), (1, MIST, 0)),
        )
        for x, spread in ((x1 + 80, 60), (x1 + 260, 40), (x1 + 420, 70))
    )
    specks = "".join(
        circle(dice.uniform(x1, x2), dice.uniform(y1, y2), dice.uniform(0.6, 2.2), MIST, opacity=0.25)
        for _ in range(140)
    )
    weed = "".join(
        line(
            f"M{x} {y2}C{x - 14} {y2 - h * 0.3} {x + 18} {y2 - h * 0.6} {x + 4} {y2 - h}",
            shade(MOSS, -0.3),
            4,
            opacity=0.55,
        )
        for x, h in ((x1 + 30, 130), (x1 + 46, 90), (x2 - 40, 160), (x2 - 22, 100), (x1 + 330, 70))
    )
    pebbles = "".join(
        ellipse(dice.uniform(x1, x2), y2 - dice.uniform(0, 8), dice.uniform(6, 16), dice.uniform(3, 6), STONE)
        for _ in range(40)
    )
    inside = rect(x1, y1, width, height, "#000")
    glass = rect(x1, y1, width, height, "none", stroke=MIST, stroke_width=3, opacity=0.4)
    gleam = line(f"M{x1 + 18} {y1 + 30}V{y1 + 260}", "#fffdf2", 5, opacity=0.18)
    tank = rect(x1, y1, width, height, depth) + clipped(
        inside, rays, specks, weed, group(pebbles, opacity=0.5)
    )
    return (
        rect(x1 - 6, y1 - 4, width + 14, height + 14, INK, 12, filter=blur(6), opacity=0.75)
        + tank
        + glass
        + gleam
        + frame(x1, y1, width, height, 9, 6)
    )


def side_panel():
    x, y, width, height = PANEL
    plates = socket(x + 22, y + 40, width - 44, 170) + socket(x + 22, y + 250, width - 44, 200)
    return panel(x, y, width, height, corners=0.6) + plates + place(pearl(), x + width / 2, y + 92, 0.42)


def pearl():
    radius = PEARL_SIZE / 2 - 1
    nacre = radial(
        (0, "#fffaf0"),
        (0.35, shade(PARCHMENT, 0.35)),
        (0.7, mix(MIST, PARCHMENT, 0.45)),
        (1, shade(MIST, -0.45)),
        x=0.36,
        y=0.3,
        radius=0.78,
    )
    sheen = radial((0, PLUM, 0), (0.75, PLUM, 0), (0.92, PLUM, 0.22), (1, PLUM, 0), radius=0.5)
    return (
        circle(0, 0, radius, nacre, stroke=shade(MIST, -0.7), stroke_width=1.5)
        + circle(0, 0, radius - 1, sheen)
        + ellipse(-radius * 0.33, -radius * 0.4, radius * 0.26, radius * 0.15, "#fffdf6", opacity=0.8)
        + circle(
            radius * 0.28, radius * 0.34, radius * 0.5, "none", stroke=CANDLE, stroke_width=2, opacity=0.2
        )
    )


def wisp():
    radius = WISP_SIZE / 2
    return (
        circle(0, 0, radius, radial((0, AMBER, 0.85), (0.45, AMBER, 0.5), (1, EMBER, 0)))
        + circle(0, 0, radius * 0.45, radial((0, "#fffdf2"), (0.6, CANDLE), (1, AMBER)))
        + circle(-2, -2, radius * 0.15, "#fffdf2", opacity=0.9)
    )


def burst(progress):
    """A pearl that a wisp has touched, `progress` of the way from whole to gone: its shell cracks into flakes
    of nacre that fly apart, and a puff of bubbles rises where it was."""
    radius = PEARL_SIZE / 2 - 1
    fade = 1 - progress**1.5
    nacre = radial((0, "#fffaf0"), (0.6, shade(PARCHMENT, 0.3)), (1, shade(MIST, -0.4)), x=0.35, y=0.3)
    flake = polygon(
        [(-14, -7), (0, -11), (15, -5), (9, 7), (-10, 8)], nacre, stroke=shade(MIST, -0.7), stroke_width=1
    )
    flakes = "".join(
        place(
            flake,
            *polar(radius * (0.5 + 0.55 * progress), 360 * i / 9 + 15),
            1.1 - 0.5 * progress,
            40 * i + 160 * progress,
        )
        for i in range(9)
    )
    dice = random.Random(3)
    bubbles = "".join(
        circle(
            x * (0.4 + 0.9 * progress),
            y * (0.4 + 0.9 * progress) - 30 * progress,
            size,
            "none",
            stroke="#fffdf6",
            stroke_width=1.5,
            opacity=0.7,
        )
        for x, y, size in (
            (dice.uniform(-70, 70), dice.uniform(-70, 60), dice.uniform(3, 8)) for _ in range(14)
        )
    )
    shell = circle(
        0,
        0,
        radius * (1 + 0.18 * progress),
        "none",
        stroke="#fffdf6",
        stroke_width=6 * (1 - progress) + 1,
        opacity=0.8,
    )
    flash = glow(0, 0, radius * (0.8 + 0.4 * progress), CANDLE, 0.9 * (1 - progress))
    return group(flash, shell, bubbles, flakes, opacity=fade)


def make(out):
    board(out, water(), side_panel(), lying("oilcan", 44, 722, 80), lying("candle", 1000, 640, 90, 10))
    piece(out, "textures/weight", PEARL_SIZE, PEARL_SIZE, pearl())
    piece(out, "textures/bullet", WISP_SIZE, WISP_SIZE, wisp())
    frames = [burst(i / (BURST_FRAMES - 1)) for i in range(BURST_FRAMES)]
    animation(out, "burst", frames, BURST_SIZE, 40)

    pile = "".join(
        place(pearl(), x, y, size / PEARL_SIZE)
        for x, y, size in ((250, 590, 130), (380, 600, 110), (316, 500, 120), (470, 596, 100), (190, 520, 70))
    )
    wisps = place(wisp(), 300, 380, 1.6) + place(wisp(), 440, 300, 1.6)
    thumbnail(out, 330, 470, 360, water(), pile, wisps)

    sounds = {
        "pearl_start": (sweep(74, 86, 0.12), 0.3),
        "pearl_set": (sequence([(0, knock(62, 0.12)), (0.01, bell(81, 0.5) * 0.25)]), 0.35),
        "pearl_burst": (sequence([(0, swish(0.12, 2000, 7000)), (0.04, run(clink, [88, 81], 0.05))]), 0.35),
    }
    for name, (samples, peak) in sounds.items():
        out.ogg(f"sounds/{name}", level(fade(room(samples, 0.5, 0.2)), peak))

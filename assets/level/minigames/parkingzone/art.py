"""Beetle Meadow: a garden bed of stepping stones, where six beetles find their way home along mossy paths."""

import math

from kit.puzzle import *

CENTRE = (512, 384)
RADIUS = 200
# Clockwise from the top, as the level lists them; the stone in the middle belongs to no beetle.
SHELLS = {"wine": WINE, "amber": AMBER, "leaf": LEAF, "teal": VERDIGRIS, "sapphire": SAPPHIRE, "plum": PLUM}
BEETLE_SIZE = 84
STEPS = 4
FIRST = ' name="first"'


def stone_position(index):
    angle = math.radians(-90 + 60 * index)
    return CENTRE[0] + RADIUS * math.cos(angle), CENTRE[1] + RADIUS * math.sin(angle)


def trail(start, end):
    """Pebbles between two stones, leaving the stones' rims free."""
    (x1, y1), (x2, y2) = start, end
    length = math.hypot(x2 - x1, y2 - y1)
    count = int((length - 110) / 16)
    pebbles = ""
    for step in range(count + 1):
        along = (55 + step * (length - 110) / max(count, 1)) / length
        x, y = x1 + (x2 - x1) * along, y1 + (y2 - y1) * along
        wobble = 3 * math.sin(step * 2.3)
        pebbles += ellipse(
            x + wobble, y - wobble, 6.5, 5, metal(PINE), stroke=shade(OAK, -0.5), stroke_width=0.8
        )
    moss = line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", shade(MOSS, -0.35), 30, opacity=0.7, filter=blur(5))
    return moss + group(pebbles, filter=shadow(1.5, 1.5))


def garden():
    x, y, width, height = 150, 92, 724, 576
    ground = lambda *box: lacquer(*box, colour=shade(MOSS, -0.5))
    stones = [stone_position(i) for i in range(6)]
    paths = "".join(trail(CENTRE, stone) for stone in stones)
    paths += "".join(trail(stones[i], stones[(i + 1) % 6]) for i in range(6))
    tufts = "".join(
        place(leaf_tuft(), tx, ty, scale)
        for tx, ty, scale in (
            (210, 150, 1),
            (810, 160, 0.8),
            (200, 610, 0.9),
            (820, 600, 1.1),
            (512, 640, 0.7),
        )
    )
    return panel(x, y, width, height, surface=ground, corners=0.8) + tufts + paths


def leaf_tuft():
    blade = path("M0 0C-6 -12 -4 -26 2 -34C4 -22 6 -10 0 0Z", lit(LEAF, 0.3), stroke=shade(MOSS, -0.5))
    return group(
        place(blade, angle=-30) + place(blade, angle=10) + place(blade, 3, 0, 0.8, 40), filter=shadow(2, 2)
    )


def stone(rest=False):
    top = radial(shade(STONE, 0.35), STONE, shade(STONE, -0.45), x=0.38, y=0.32, radius=0.7)
    carving = (
        circle(0, 0, 18, "none", stroke=shade(STONE, -0.5), stroke_width=5, opacity=0.8)
        if rest
        else circle(0, 0, 24, "none", stroke=shade(STONE, -0.5), stroke_width=1.2, opacity=0.6)
    )
    return group(
        ellipse(0, 0, 50, 47, top, stroke=shade(STONE, -0.7), stroke_width=1.5, filter=texture(0.08, 0.25)),
        carving,
        filter=shadow(4, 4),
    )


def ring(colour, lit):
    """Lies around the stone, where the beetle on it leaves the colour to be seen."""
    edge = circle(0, 0, 54, "none", stroke=shade(colour, -0.6), stroke_width=9)
    band = circle(0, 0, 54, "none", stroke=shade(colour, 0.25) if lit else colour, stroke_width=6)
    notches = around(circle(0, -54, 2.2, shade(colour, -0.6)), 12)
    if not lit:
        return group(edge + band + notches, filter=shadow(2, 2))
    sparks = around(star(0, -64, 7, 2, 4, CANDLE), 6)
    shine = circle(0, 0, 54, "none", stroke=CANDLE, stroke_width=1.6)
    return glow(0, 0, 68, colour, 0.9) + edge + band + shine + sparks


def beetle(colour, step):
    """Facing right. The legs swing in the step of a walk of STEPS pictures."""
    swing = 6 * math.sin(2 * math.pi * step / STEPS)
    legs = ""
    for side in (-1, 1):
        for pair, (x, reach) in enumerate(((14, 8), (0, 0), (-14, -8))):
            lift = swing if (pair % 2 == 0) == (side == 1) else -swing
            legs += line(f"M{x} {side * 10}Q{x + reach} {side * 24} {x + reach + lift} {side * 32}", INK, 3.2)
    antennae = line(f"M24 -5Q34 -14 {40 + swing / 2} -16M24 5Q34 14 {40 - swing / 2} 16", INK, 2)
    shell = path(
        "M-26 0C-26 -20 -10 -24 10 -22C22 -20 24 -10 24 0C24 10 22 20 10 22C-10 24 -26 20 -26 0Z",
        sphere(colour),
        stroke=shade(colour, -0.7),
        stroke_width=1.5,
    )
    seam = line("M-26 0H10", shade(colour, -0.7), 1.4)
    spots = "".join(
        circle(x, y, 3.2, shade(colour, -0.7)) for x, y in ((-12, -10), (-12, 10), (-2, -13), (-2, 13))
    )
    head = ellipse(19, 0, 9, 11, sphere(INK), stroke="#000", stroke_width=0.6)
    shine = path("M-18 -12C-10 -18 0 -18 6 -15", "none", stroke="#fff", stroke_width=2.5, opacity=0.45)
    return group(legs + antennae + head + shell + seam + spots + shine, filter=shadow(2.5, 3))


def walk(out, name, colour):
    half = BEETLE_SIZE // 2
    sheet = "".join(place(beetle(colour, step), half + step * BEETLE_SIZE, half) for step in range(STEPS))
    out.png(f"{name}_sheet", document(BEETLE_SIZE * STEPS, BEETLE_SIZE, sheet))
    frames = "".join(
        f'<frame x="{step * BEETLE_SIZE}" y="0" w="{BEETLE_SIZE}" h="{BEETLE_SIZE}" regx="{half}" regy="{half}"/>'
        for step in range(STEPS)
    )
    keys = "".join(f'<keyframe{FIRST if step == 0 else ""} frame="{step + 1}"/>' for step in range(STEPS))
    out.text(
        f"{name}.xml",
        f'<sequence><img name="{name}_sheet"/><framelist>{frames}</framelist>'
        f'<timeline name="main" frametime="90">{keys}<keyframe jumpto="first"/></timeline></sequence>\n',
    )


def make(out):
    board(
        out,
        garden(),
        lying("mushroom", 84, 230, 100, -10),
        lying("snail", 90, 520, 100),
        lying("acorn", 940, 250, 80, 20),
        lying("leaf", 938, 520, 110, -30),
    )
    piece(out, "stone", 112, 112, stone())
    piece(out, "stone_rest", 112, 112, stone(rest=True))
    for name, colour in SHELLS.items():
        piece(out, f"ring_{name}", 140, 140, ring(colour, False))
        piece(out, f"ring_{name}_lit", 140, 140, ring(colour, True))
        walk(out, f"beetle_{name}", colour)

    colours = list(SHELLS.values())
    stones = "".join(
        place(stone() + ring(colours[i], i in (0, 1)), *stone_position(i)) for i in range(6)
    ) + place(stone(True), *CENTRE)
    bugs = "".join(
        place(beetle(colours[i], i % STEPS), *stone_position(i), angle=60 * i) for i in (0, 1, 2, 4, 5)
    )
    thumbnail(out, 512, 384, 620, garden(), stones, bugs)

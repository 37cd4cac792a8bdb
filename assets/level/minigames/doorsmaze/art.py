"""Garden Gates: a clockwork mouse finds its way through a box hedge maze, past swinging wicket gates."""

from kit.nature import foliage
from kit.puzzle import *

CELL = 64
ROWS, COLUMNS = 7, 9
LEFT, TOP = 104, 152  # The corner of the first cell; the level script has the same.
ARROWS = (842, 376)
ARROW_ANGLES = {"up": -90, "down": 90, "left": 180, "right": 0}


def flagstones():
    stones = ""
    for row in range(ROWS):
        for column in range(COLUMNS):
            x, y = LEFT + column * CELL, TOP + row * CELL
            paint = shade(mix(PINE, STONE, 0.55), ((row * 5 + column * 3) % 7 - 3) / 30)
            stones += rect(x + 3, y + 3, CELL - 6, CELL - 6, lit(paint, 0.3), 9, stroke=shade(paint, -0.5))
    return group(stones, filter=texture(0.09, 0.35, seed=4))


def garden():
    width, height = COLUMNS * CELL, ROWS * CELL
    lawn = lambda x, y, w, h: rect(x, y, w, h, shade(MOSS, -0.35), 10, filter=texture(0.3, 0.45, seed=2))
    return panel(LEFT - 18, TOP - 18, width + 36, height + 36, surface=lawn) + flagstones()


def hedge():
    return group(foliage(0, 0, 35, 35, shade(MOSS, -0.1), 12), filter=shadow(3, 4))


def cheese():
    plate = ellipse(0, 4, 27, 21, metal(MIST), stroke=shade(MIST, -0.6)) + ellipse(0, 4, 19, 14, MIST)
    return glow(0, 0, 34, AMBER, 0.55) + group(plate, prop("cheese", 0, 0, 36), filter=shadow(2, 3))


def mouse():
    """Seen from above, facing left."""
    tin = metal(shade(STONE, 0.15))
    edge = dict(stroke=INK, stroke_width=1.2)
    tail = line("M14 2C26 4 26 16 17 17C11 18 12 11 16 12", shade(EMBER, -0.2), 2.2)
    body = path(
        "M-22 0C-18 -9 -6 -14 6 -13C16 -12 20 -6 20 0C20 6 16 12 6 13C-6 14 -18 9 -22 0Z", tin, **edge
    )
    ears = circle(-9, -11, 5.5, mix(EMBER, PARCHMENT, 0.5), **edge) + circle(
        -9, 11, 5.5, mix(EMBER, PARCHMENT, 0.5), **edge
    )
    face = circle(-22, 0, 2.4, INK) + circle(-14, -4, 1.6, INK) + circle(-14, 4, 1.6, INK)
    whiskers = line("M-19 -2L-27 -7M-19 2L-27 7M-19 0L-28 0", INK, 0.6, opacity=0.8)
    key = line("M6 0H14", BRASS_EDGE, 2.2) + path(
        "M14 -6C19 -8 19 -1 14 0C19 1 19 8 14 6Z", BRASS_METAL, stroke=BRASS_EDGE
    )
    rivets = rivet(2, -6, 1.4) + rivet(2, 6, 1.4)
    return group(tail, ears, body, face, whiskers, key, rivets, filter=shadow(2, 3))


def gate():
    """A wicket gate hung at (0, 0), lying downwards over one side of a cell."""
    wood = dict(stroke=shade(OAK, -0.85), stroke_width=1.3)
    rails = rect(-6.5, 3, 13, CELL - 6, lit(OAK, 0.35), 3.5, **wood)
    pales = "".join(rect(-3.5, y, 7, 9, lit(PINE, 0.35), 2, **wood) for y in (9, 22, 35, 48))
    post = circle(0, 0, 8, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=1.2) + gem(0, 0, 4.5, TEAL)
    latch = rect(-4.5, CELL - 9, 9, 5, BRASS_METAL, 1.5, stroke=BRASS_EDGE)
    return group(rails, pales, latch, filter=shadow(2.5, 3)) + post


def swing():
    """The quarter circle that a gate sweeps, with a head at either end: it swings both ways."""
    reach = CELL - 6
    sweep = line(
        f"M0 {reach}A{reach} {reach} 0 0 0 {reach} 0", CANDLE, 2, opacity=0.75, stroke_dasharray="5 4"
    )
    head = line("M-5 -6L0 0L5 -6", CANDLE, 2, opacity=0.75, stroke_linecap="round", stroke_linejoin="round")
    return sweep + place(head, 0, reach, angle=180) + place(head, reach, 0, angle=90)


def resting_place():
    """Where the gate lies when it has swung over: a faint outline over the other side."""
    return rect(
        -6.5,
        3,
        13,
        CELL - 6,
        "none",
        3.5,
        stroke=CANDLE,
        stroke_width=1.5,
        opacity=0.6,
        stroke_dasharray="4 3",
    )


def door(is_open):
    hinge = -CELL / 2
    gate_angle, other_angle = (-90, 0) if is_open else (0, -90)
    body = swing() + place(resting_place(), angle=other_angle) + place(gate(), angle=gate_angle)
    return place(body, hinge, hinge)


def arrow_button(name, look):
    return round_button(66, arrow(13, ARROW_ANGLES[name]), look)


def pad():
    """The dial that the four arrows sit on."""
    x, y = ARROWS
    dial = circle(x, y, 112, lit(WALNUT, 0.25), stroke=BRASS_EDGE, stroke_width=2, filter=texture(0.05, 0.4))
    ring = circle(x, y, 104, "none", stroke=BRASS_METAL, stroke_width=4)
    rose = place(star(0, 0, 30, 9, 4, BRASS_METAL, stroke=BRASS_EDGE) + gem(0, 0, 8, TEAL), x, y)
    rivets = place(around(rivet(0, -104, 2.5), 8), x, y)
    return group(dial, ring, rivets, rose, filter=shadow(4, 5))


def make(out):
    board(out, garden(), pad(), lying("watering_can", 850, 170, 120, -8), lying("acorn", 890, 580, 60, 20))
    piece(out, "hedge", 96, 96, hedge())
    piece(out, "cheese", 80, 80, cheese())
    piece(out, "mouse", 80, 60, place(mouse(), scale=1.3))
    piece(out, "gate_open", 96, 96, door(True))
    piece(out, "gate_closed", 96, 96, door(False))
    for name in ARROW_ANGLES:
        for look in BUTTON_LOOKS:
            out.png(f"arrow_{name}_{look}", arrow_button(name, look))

    x0, y0 = LEFT + CELL / 2, TOP + CELL / 2
    hedges = "".join(
        place(hedge(), x0 + c * CELL, y0 + r * CELL) for r, c in ((0, 0), (1, 2), (2, 4), (2, 5), (3, 5))
    )
    scene = place(door(False), x0 + 3 * CELL, y0 + 2 * CELL) + place(
        mouse(), x0 + 2 * CELL, y0 + 3 * CELL, 1.2
    )
    thumbnail(
        out,
        x0 + 2.5 * CELL,
        y0 + 1.5 * CELL,
        280,
        garden(),
        hedges,
        place(cheese(), x0 + 4 * CELL, y0),
        scene,
    )

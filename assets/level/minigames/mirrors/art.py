"""Mirrors and light: a lamp, a crystal and turning mirrors on a lacquered board of seven by four sockets."""

from kit.puzzle import *

CELL = 110
COLUMNS, ROWS = 7, 4
LEFT, TOP = 182, 196
PIECE = 96
RAY_LENGTH, RAY_WIDTH = 1000, 26


def cells():
    return [(LEFT + CELL * c, TOP + CELL * r) for r in range(ROWS) for c in range(COLUMNS)]


def board_panel():
    width, height = CELL * COLUMNS + 30, CELL * ROWS + 30
    x, y = LEFT - CELL / 2 - 15, TOP - CELL / 2 - 15
    sockets = "".join(
        circle(cx, cy, 40, vertical(shade(NIGHT, -0.6), NIGHT), stroke=BRASS_EDGE, stroke_width=1.6)
        + circle(cx, cy, 40, "none", stroke=INK, stroke_width=6, opacity=0.5, filter=blur(3))
        for cx, cy in cells()
    )
    studs = "".join(
        star(LEFT + CELL * (c + 0.5), TOP + CELL * (r + 0.5), 6, 2.4, 4, BRASS, opacity=0.5)
        for c in range(COLUMNS - 1)
        for r in range(ROWS - 1)
    )
    return panel(x, y, width, height) + sockets + studs


def disc():
    """What every piece stands on."""
    return circle(0, 0, 38, lit(WALNUT), stroke=BRASS_EDGE, stroke_width=2.5) + circle(
        0, 0, 34, "none", stroke=BRASS_METAL, stroke_width=3
    )


def mirror():
    """A mirror turned so that its glass faces up and to the right, as at orientation 0."""
    glass = diagonal((0, "#f4fbff"), (0.45, MIST), (0.55, "#dfeff4"), (1, shade(MIST, -0.35)))
    slab = (
        rect(-36, -7, 72, 8, glass, 2, stroke=shade(MIST, -0.6), stroke_width=1)
        + rect(-36, 1, 72, 7, lit(OAK), 2, stroke=SEPIA, stroke_width=1)
        + rivet(-33, 4, 2.4)
        + rivet(33, 4, 2.4)
    )
    return group(disc(), place(slab, angle=45), filter=shadow(3, 3))


def lamp():
    """The light, shining to the right."""
    housing = rect(-26, -20, 40, 40, cylinder(BRASS), 8, stroke=BRASS_EDGE, stroke_width=2)
    lens = ellipse(18, 0, 9, 18, radial("#fffbe6", AMBER, EMBER), stroke=BRASS_EDGE, stroke_width=2)
    fins = "".join(rect(-22 + 9 * i, -26, 4, 52, metal(BRASS), 1.5, stroke=BRASS_EDGE) for i in range(3))
    return group(disc(), glow(20, 0, 34, AMBER, 0.8), fins, housing, lens, filter=shadow(3, 3))


def crystal():
    """Where the light must arrive."""
    facets = polygon([(0, -26), (18, -6), (11, 22), (-11, 22), (-18, -6)], radial("#e6fbff", TEAL, NIGHT))
    shine = line("M-8 -8L0 -20L7 -9", "#fff", 1.6, opacity=0.7)
    return group(disc(), glow(0, 0, 30, VERDIGRIS, 0.5), facets, shine, filter=shadow(3, 3))


def crystal_lit():
    """What the crystal shows over itself once the light arrives: it burns bright and throws out rays."""
    facets = polygon(
        [(0, -26), (18, -6), (11, 22), (-11, 22), (-18, -6)], radial("#ffffff", "#fff3c4", AMBER)
    )
    sparks = "".join(
        place(line("M0 -30V-44", "#fffbe6", 3, opacity=0.9), angle=angle) for angle in range(0, 360, 45)
    )
    return group(glow(0, 0, 46, AMBER, 0.95), sparks, facets, glow(0, 0, 22, "#fffbe6", 0.9))


def ray():
    """A beam whose start lies at the left edge of its middle."""
    beam = vertical((0, AMBER, 0), (0.3, AMBER, 0.45), (0.5, "#fffbe6", 1), (0.7, AMBER, 0.45), (1, AMBER, 0))
    return document(RAY_LENGTH, RAY_WIDTH, rect(0, 0, RAY_LENGTH, RAY_WIDTH, beam))


def make(out):
    board(out, board_panel(), lying("spyglass", 100, 620, 130, -30), lying("candle", 930, 620, 120))
    out.png("textures/rayoflight", ray())
    piece(out, "mirror", PIECE, PIECE, mirror())
    piece(out, "lamp", PIECE, PIECE, lamp())
    piece(out, "crystal", PIECE, PIECE, crystal())
    piece(out, "crystal_lit", PIECE, PIECE, crystal_lit())
    beam = rect(LEFT, TOP + CELL - 6, 2 * CELL, 12, AMBER, opacity=0.8)
    pieces = place(lamp(), LEFT, TOP + CELL) + place(mirror(), LEFT + 2 * CELL, TOP + CELL, angle=90)
    thumbnail(out, LEFT + 1.5 * CELL, TOP + 1.5 * CELL, 420, board_panel(), beam, pieces)

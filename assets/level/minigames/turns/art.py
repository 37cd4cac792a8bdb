"""Pearl Tray: a square tray with an inlaid maze, turned a quarter at a time so that its pearls roll."""

from kit.puzzle import *

CELL = 54
SIDE = 7
HALF = SIDE * CELL / 2
TRAY = HALF + 22  # The rim around the cells.
ARROWS = {"left": 150, "right": 874}


def floor():
    cells = "".join(
        rect(
            -HALF + column * CELL + 2,
            -HALF + row * CELL + 2,
            CELL - 4,
            CELL - 4,
            "none",
            7,
            stroke=shade(TEAL, -0.75),
            stroke_width=1.2,
            opacity=0.7,
        )
        for row in range(SIDE)
        for column in range(SIDE)
    )
    felt = rect(-HALF, -HALF, 2 * HALF, 2 * HALF, radial(shade(TEAL, -0.35), shade(TEAL, -0.75), radius=0.75))
    return group(felt, filter=texture(0.6, 0.35, seed=7)) + cells


def tray():
    return (
        rect(-TRAY + 4, -TRAY + 8, 2 * TRAY, 2 * TRAY, INK, 16, filter=blur(8), opacity=0.7)
        + walnut(-TRAY, -TRAY, 2 * TRAY, 2 * TRAY, radius=16)
        + frame(-TRAY, -TRAY, 2 * TRAY, 2 * TRAY, 7, 16, corners=0.9)
        + socket(-HALF - 4, -HALF - 4, 2 * HALF + 8, 2 * HALF + 8, 6)
        + floor()
    )


def wall():
    half = CELL / 2 - 1
    block = rect(
        -half,
        -half,
        2 * half,
        2 * half,
        lit(shade(WALNUT, -0.35), 0.3),
        6,
        stroke=BRASS_EDGE,
        stroke_width=1.5,
        filter=texture(0.05, 0.4, seed=3),
    )
    inlay = rect(
        -half + 6,
        -half + 6,
        2 * half - 12,
        2 * half - 12,
        "none",
        3,
        stroke=BRASS,
        stroke_width=1.2,
        opacity=0.8,
    )
    return group(block, inlay, star(0, 0, 6, 2.5, 4, BRASS_METAL), filter=shadow(2, 2))


def cup():
    return (
        glow(0, 0, 30, AMBER, 0.7)
        + circle(0, 0, 22, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=1.5)
        + circle(0, 0, 16, radial(INK, shade(NIGHT, -0.4), x=0.6, y=0.62, radius=0.6), stroke=BRASS_EDGE)
        + around(rivet(0, -19, 1.6), 8)
    )


def pearl():
    return group(
        circle(
            0,
            0,
            20,
            radial("#fffaf0", PARCHMENT, shade(MIST, -0.25), x=0.36, y=0.32, radius=0.7),
            stroke=shade(MIST, -0.6),
            stroke_width=1,
        ),
        ellipse(-7, -8, 6, 4, "#fff", opacity=0.8),
        filter=shadow(2, 3),
    )


def turn_glyph(clockwise):
    sweep = "M-13 9A16 16 0 1 1 13 9"
    head = place(arrow(9, 110), 13, 9) if clockwise else place(arrow(9, 70), -13, 9)
    return wire(sweep, 3) + head


def make(out):
    board(
        out,
        lying("compass", 150, 190, 120, -12),
        lying("seashell", 880, 560, 110, 20),
        lying("spyglass", 150, 560, 150, 30),
        lying("starfish", 880, 200, 90, -15),
    )
    piece(out, "tray", int(2 * TRAY + 40), int(2 * TRAY + 40), tray())
    piece(out, "textures/wall", CELL + 10, CELL + 10, wall())
    piece(out, "cup", 70, 70, cup())
    piece(out, "pearl", 50, 50, pearl())
    for name, clockwise in (("left", False), ("right", True)):
        for look in BUTTON_LOOKS:
            out.png(f"turn_{name}_{look}", round_button(88, place(turn_glyph(clockwise), scale=1.4), look))

    walls = "".join(
        place(wall(), x * CELL, y * CELL) for x, y in ((-1, -2), (0, -2), (1, 1), (-2, 1), (2, -1))
    )
    thumbnail(
        out,
        CENTRE_X,
        CENTRE_Y,
        420,
        place(
            tray() + walls + place(cup(), 0, 0) + place(pearl(), -CELL, 2 * CELL) + place(pearl(), CELL, 0),
            CENTRE_X,
            CENTRE_Y,
            angle=-18,
        ),
    )

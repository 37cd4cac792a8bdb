"""Marble Cups: a walnut tray of slate squares with stone blocks and brass cups, and a compass of arrows."""

from kit.puzzle import *

CELL = 64
ROWS, COLUMNS = 7, 9
BOARD_X, BOARD_Y = 380, 376  # the middle of the grid, as in mg_pushmarbles.lua
PAD_X = 846
ARROWS = {"up": -90, "down": 90, "left": 180, "right": 0}
ARROW_SIZE = 76


def grid_corner():
    return BOARD_X - COLUMNS * CELL / 2, BOARD_Y - ROWS * CELL / 2


def floor():
    left, top = grid_corner()
    width, height = COLUMNS * CELL, ROWS * CELL
    squares = "".join(
        rect(
            left + column * CELL + 3,
            top + row * CELL + 3,
            CELL - 6,
            CELL - 6,
            lit(shade(NIGHT, 0.12 if (row + column) % 2 else 0), 0.18),
            5,
        )
        for row in range(ROWS)
        for column in range(COLUMNS)
    )
    studs = "".join(
        rivet(left + column * CELL, top + row * CELL, 2.2)
        for row in range(1, ROWS)
        for column in range(1, COLUMNS)
    )
    slate = group(squares, filter=texture("0.09", 0.25, 4))
    return (
        panel(left - 22, top - 22, width + 44, height + 44, surface=walnut, corners=0.9)
        + rect(left, top, width, height, INK, 6)
        + slate
        + studs
    )


def compass():
    rose = place(
        star(0, 0, 120, 22, 4, BRASS, opacity=0.22)
        + place(star(0, 0, 80, 16, 4, BRASS, opacity=0.16), angle=45),
        PAD_X,
        BOARD_Y,
    )
    return (
        circle(PAD_X + 2, BOARD_Y + 4, 138, INK, filter=blur(6), opacity=0.7)
        + circle(
            PAD_X,
            BOARD_Y,
            132,
            radial(shade(NIGHT, 0.15), shade(NIGHT, -0.5)),
            stroke=BRASS_EDGE,
            stroke_width=9,
        )
        + circle(PAD_X, BOARD_Y, 132, "none", stroke=BRASS_METAL, stroke_width=6)
        + place(around(rivet(0, -132, 3), 12), PAD_X, BOARD_Y)
        + rose
        + gem(PAD_X, BOARD_Y, 15, WINE)
    )


def block():
    face = group(
        rect(-29, -29, 58, 58, lit(shade(STONE, -0.2), 0.45), 9, stroke=INK, stroke_width=1.4),
        filter=texture("0.12", 0.35, 7),
    )
    top = rect(-22, -22, 44, 44, "none", 6, stroke=shade(STONE, 0.35), stroke_width=1.5, opacity=0.7)
    corners = "".join(rivet(x, y, 2.6) for x in (-20, 20) for y in (-20, 20))
    return group(group(face, top, filter=bevel(3, 0.7)), corners, filter=shadow(3, 4))


def cup():
    return (
        circle(
            0,
            0,
            26,
            radial((0, INK), (0.7, shade(NIGHT, -0.4)), (1, NIGHT), x=0.45, y=0.4),
            stroke=BRASS_EDGE,
            stroke_width=7,
        )
        + circle(0, 0, 26, "none", stroke=BRASS_METAL, stroke_width=4.5)
        + ellipse(3, 6, 16, 11, INK, opacity=0.8, filter=blur(3))
        + line("M-18 -12A22 22 0 0 1 -4 -22", CANDLE, 1.8, opacity=0.5)
    )


def marble(colour, radius=24):
    swirl = path(
        f"M{-radius * 0.6} {radius * 0.2}C{-radius * 0.2} {-radius * 0.5} {radius * 0.3} {radius * 0.5} {radius * 0.65} {-radius * 0.1}",
        "none",
        stroke=shade(colour, 0.5),
        stroke_width=radius * 0.22,
        opacity=0.55,
    )
    return group(
        circle(0, 0, radius, sphere(colour), stroke=shade(colour, -0.75), stroke_width=1.2),
        swirl,
        ellipse(-radius * 0.33, -radius * 0.42, radius * 0.3, radius * 0.18, "#fffdf2", opacity=0.85),
        circle(radius * 0.3, radius * 0.35, radius * 0.12, "#fffdf2", opacity=0.3),
        filter=shadow(2, 4),
    )


def player():
    return glow(0, 0, 34, VERDIGRIS, 0.55) + marble(TEAL, 25) + star(0, 2, 9, 3.5, 4, CANDLE, opacity=0.9)


def ending():
    ring = around(place(marble(AMBER, 22), 0, -118), 8)
    dish = circle(0, 0, 150, radial(shade(NIGHT, 0.2), INK), stroke=BRASS_EDGE, stroke_width=10) + circle(
        0, 0, 150, "none", stroke=BRASS_METAL, stroke_width=6
    )
    return glow(0, 0, 190, AMBER, 0.8) + group(dish, filter=shadow(6, 5)) + ring


def make(out):
    board(out, floor(), compass(), lying("watch", 905, 160, 90, -12), lying("quill", 900, 620, 120, 30))
    piece(out, "textures/piece", CELL, CELL, block())
    piece(out, "textures/hole", CELL, CELL, cup())
    piece(out, "textures/marble", CELL, CELL, marble(AMBER))
    piece(out, "textures/player", 76, 76, player())
    piece(out, "textures/ending", 400, 400, ending())
    for name, angle in ARROWS.items():
        for look in BUTTON_LOOKS:
            out.png(f"textures/arrow_{name}_{look}", round_button(ARROW_SIZE, arrow(17, angle), look))

    left, top = grid_corner()

    def at(row, column, body):
        return place(body, left + (column - 0.5) * CELL, top + (row - 0.5) * CELL)

    scene = (
        at(3, 3, block())
        + at(3, 4, block())
        + at(4, 3, cup())
        + at(4, 5, marble(AMBER))
        + at(4, 6, marble(AMBER))
        + at(4, 7, player())
        + at(5, 4, cup())
    )
    thumbnail(out, left + 5 * CELL, top + 3.5 * CELL, 300, floor(), scene)

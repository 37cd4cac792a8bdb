"""Clear Water: a cistern of murky water above a board of sockets, to be drained through brass pipes. The
story lays the same board in the glasshouse's still, whose glass tank holds amber oil and whose outlet fills a
jar."""

from kit.furniture import glass_jar
from kit.puzzle import *

CELL = 64
ROWS, COLUMNS = 6, 8
FIRST_X, FIRST_Y = 176, 236  # the middle of cell (1, 1), as in mg_pipes.lua
INLET, OUTLET = (1, 2), (6, 7)
WALLS = ((3, 4), (4, 4), (3, 5))
TRAY_X, TRAY_Y = (790, 900), (276, 396, 516)
TANK = (170, 92, 140, 86)
# The jar under the still's outlet: its width, and the heights of its mouth and its foot, above the
# instructions.
JAR_WIDTH, JAR_TOP, JAR_FOOT = 62, 616, 676
# The cells that each shape joins the middle to, in the order of the pipe types.
SHAPES = (
    ("up", "down"),
    ("left", "right"),
    ("up", "right"),
    ("up", "left"),
    ("left", "down"),
    ("right", "down"),
)
ENDS = {"up": (0, -32), "down": (0, 32), "left": (-32, 0), "right": (32, 0)}


def middle(row, column):
    return FIRST_X + (column - 1) * CELL, FIRST_Y + (row - 1) * CELL


def pipe_path(first, second):
    (x1, y1), (x2, y2) = ENDS[first], ENDS[second]
    if x1 == x2 or y1 == y2:
        return f"M{x1} {y1}L{x2} {y2}"
    return f"M{x1} {y1}Q0 0 {x2} {y2}"


def flange(end):
    x, y = ENDS[end]
    vertical_end = end in ("up", "down")
    width, height = (30, 7) if vertical_end else (7, 30)
    inset_x = 0 if vertical_end else (-3.5 if x > 0 else 3.5)
    inset_y = (-3.5 if y > 0 else 3.5) if vertical_end else 0
    left, top = x + inset_x - width / 2, y + inset_y - height / 2
    return rect(left, top, width, height, BRASS_METAL, 2, stroke=BRASS_EDGE, stroke_width=1)


def pipe(first, second):
    outline = pipe_path(first, second)
    body = (
        line(outline, shade(OAK, -0.7), 24)
        + line(outline, shade(BRASS, -0.25), 20)
        + line(outline, BRASS, 13)
        + place(line(outline, CANDLE, 4, opacity=0.75), -3, -3)
    )
    return group(body, flange(first), flange(second), filter=shadow(2, 3))


def sockets(xs, ys):
    """A square for each cell, as wide as a pipe reaches, so that a pipe lies within its square and meets its
    neighbour's at their common edge."""
    half = CELL / 2
    return "".join(socket(x - half, y - half, CELL, CELL, 7) for x in xs for y in ys)


def wall_block(x, y):
    bricks = rect(x - 31, y - 31, 62, 62, lit(shade(STONE, -0.25), 0.3), 4, stroke=INK, stroke_width=1.2)
    mortar = line(
        f"M{x - 31} {y}H{x + 31}M{x} {y - 31}V{y}M{x - 15} {y}V{y + 31}M{x + 15} {y}V{y + 31}", INK, 1.5
    )
    return group(bricks, mortar, filter=texture("0.15", 0.35, 5))


def cistern():
    x, y, width, height = TANK
    spout_x, _ = middle(*INLET)
    spout = rect(spout_x - 11, y + height - 4, 22, FIRST_Y - 30 - (y + height - 4), cylinder(BRASS), 3)
    glass = rect(x, y, width, height, vertical((0, MIST, 0.25), (1, MIST, 0.12)), 12)
    return (
        group(spout, filter=shadow(2, 2))
        + rect(x - 4, y - 2, width + 8, height + 6, INK, 14, filter=blur(5), opacity=0.7)
        + glass
        + rect(x, y, width, height, "none", 12, stroke=BRASS_METAL, stroke_width=6)
        + line(f"M{x + 14} {y + 12}V{y + height - 14}", "#fffdf2", 3, opacity=0.35)
        + rivet(x + 6, y + 6)
        + rivet(x + width - 6, y + 6)
    )


def drain():
    x, y = middle(*OUTLET)
    top = FIRST_Y + (ROWS - 0.5) * CELL
    return (
        outlet_spout(40)
        + ellipse(x, top + 44, 44, 13, INK, stroke=BRASS_EDGE, stroke_width=5)
        + ellipse(x, top + 44, 44, 13, "none", stroke=BRASS_METAL, stroke_width=3)
        + "".join(line(f"M{x + dx} {top + 36}V{top + 52}", BRASS_EDGE, 2) for dx in range(-28, 30, 9))
    )


def outlet_spout(length):
    x, _ = middle(*OUTLET)
    top = FIRST_Y + (ROWS - 0.5) * CELL
    return group(rect(x - 11, top - 4, 22, length, cylinder(BRASS), 3), filter=shadow(2, 2))


def jar():
    """The still's empty jar of glass, standing under the outlet's spout."""
    x, _ = middle(*OUTLET)
    return glass_jar(x, JAR_FOOT, JAR_WIDTH, JAR_FOOT - JAR_TOP)


def tank_contents(fill, below_rim):
    """What the tank holds, from `below_rim` under the tank's top down to its floor, about its middle."""
    _, _, width, height = TANK
    return rect(-width / 2 + 5, -height / 2 + below_rim, width - 10, height - below_rim - 5, fill, 9)


def murky():
    _, _, width, height = TANK
    water = tank_contents(vertical(shade(MOSS, -0.2), shade(WALNUT, -0.3)), 16)
    scum = ellipse(-20, -height / 2 + 18, 38, 4, shade(LEAF, -0.2), opacity=0.7) + "".join(
        circle(dx, dy, 3, shade(MOSS, 0.2), opacity=0.6)
        for dx, dy in ((-30, 6), (14, -4), (34, 14), (-6, 20))
    )
    return water + scum


def oil():
    """The amber oil in the still's tank, which runs out of it as the pipes are joined."""
    _, _, width, height = TANK
    body = tank_contents(vertical((0, shade(AMBER, 0.2)), (1, shade(AMBER, -0.3))), 14)
    surface = ellipse(0, -height / 2 + 15, width / 2 - 9, 3.5, CANDLE, opacity=0.7)
    bubbles = "".join(
        circle(dx, dy, 2.5, CANDLE, opacity=0.55) for dx, dy in ((-32, 10), (-12, 22), (18, 4), (36, 18))
    )
    return body + surface + bubbles


def jar_filling():
    """The oil that runs from the outlet's spout into the jar and stands in it, about the jar's middle."""
    middle_y = (JAR_TOP + JAR_FOOT) / 2
    spout_end = JAR_TOP - 2 - middle_y
    left, level = -JAR_WIDTH / 2 + 3, JAR_TOP + 24 - middle_y
    stream = rect(-4, spout_end, 8, level - spout_end + 4, vertical(shade(AMBER, 0.3), AMBER), 3)
    oil_in_jar = rect(
        left,
        level,
        JAR_WIDTH - 6,
        JAR_FOOT - JAR_TOP - 27,
        vertical((0, shade(AMBER, 0.15), 0.95), (1, shade(AMBER, -0.3), 0.95)),
        13,
    )
    surface = ellipse(0, level + 2, JAR_WIDTH / 2 - 6, 3, CANDLE, opacity=0.7)
    return glow(0, level + 16, 46, AMBER, 0.35) + oil_in_jar + surface + stream


def splash():
    return (
        glow(0, 0, 60, VERDIGRIS, 0.9, 0.45)
        + ellipse(0, 0, 36, 9, shade(TEAL, 0.35), opacity=0.85)
        + "".join(
            circle(dx, dy, 3.5, MIST, opacity=0.8) for dx, dy in ((-24, -12), (-8, -20), (10, -16), (26, -9))
        )
    )


def rock():
    boulder = path(
        "M-24 12C-28 -2 -20 -20 -4 -23C12 -26 25 -14 25 1C26 14 16 22 0 22C-12 23 -21 20 -24 12Z",
        lit(STONE, 0.4),
        stroke=INK,
        stroke_width=1.4,
    )
    moss = path("M-20 -4C-14 -18 2 -24 14 -16C4 -14 -8 -10 -20 -4Z", shade(MOSS, 0.1), opacity=0.85)
    return group(group(boulder, moss, filter=texture("0.2", 0.4, 9)), filter=shadow(3, 4))


def board_picture(outlet=drain, outlet_mark=VERDIGRIS):
    xs = [FIRST_X + CELL * column for column in range(COLUMNS)]
    ys = [FIRST_Y + CELL * row for row in range(ROWS)]
    left, top = xs[0] - CELL / 2, ys[0] - CELL / 2
    grid = panel(left - 20, top - 20, COLUMNS * CELL + 40, ROWS * CELL + 40) + sockets(xs, ys)
    walls = "".join(wall_block(*middle(*cell)) for cell in WALLS)
    inlet_x, inlet_y = middle(*INLET)
    outlet_x, outlet_y = middle(*OUTLET)
    marks = glow(inlet_x, inlet_y, 34, AMBER, 0.35) + glow(outlet_x, outlet_y, 34, outlet_mark, 0.45)
    tray = panel(724, 206, 242, 380, surface=walnut, corners=0.7) + sockets(TRAY_X, TRAY_Y)
    plaques = "".join(
        rect(x + 25, y + 24, 26, 22, lit(NIGHT), 5, stroke=BRASS_EDGE, stroke_width=1.5)
        for x in TRAY_X
        for y in TRAY_Y
    )
    return grid + walls + marks + cistern() + outlet() + tray + plaques


def still_outlet():
    return outlet_spout(JAR_TOP + 6 - (FIRST_Y + (ROWS - 0.5) * CELL)) + jar()


def make(out):
    board(out, board_picture(), lying("watering_can", 110, 640, 110, -10), lying("funnel", 930, 640, 90, 15))
    board(out, board_picture(still_outlet, AMBER), lying("funnel", 930, 640, 90, 15), name="still_board")
    for type_, (first, second) in enumerate(SHAPES):
        piece(out, f"textures/pipe{type_}", CELL, CELL, pipe(first, second))
    piece(out, "textures/rock", CELL, CELL, rock())
    _, _, width, height = TANK
    piece(out, "textures/murky", width, height, murky())
    piece(out, "textures/splash", 130, 70, splash())
    piece(out, "textures/oil", width, height, oil())
    piece(out, "textures/jar_filling", JAR_WIDTH + 40, 140, jar_filling())
    chain = "".join(
        place(pipe(*SHAPES[type_]), *middle(row, column))
        for type_, row, column in ((0, 1, 2), (2, 2, 2), (1, 2, 3), (4, 2, 4), (0, 3, 4))
    )
    thumbnail(
        out,
        330,
        240,
        300,
        board_picture(),
        chain,
        place(murky(), TANK[0] + TANK[2] / 2, TANK[1] + TANK[3] / 2),
    )

"""Glass Mosaic: a window of enamel wedges under a sepia glaze, to be laid over with glass tiles from a rack.

The tiles' side values and their pictures come from one table, so that the piece files that the rack loads
are written here too."""

import math

from kit.puzzle import *
from kit.synth import *

FOLDER = "level/minigames/mozaic"
COLUMN = 112  # xOffsetPosition: two columns, as a row of hexagons takes every other one
ROW = 97  # yOffsetPosition, the nearest whole pixel to COLUMN * sqrt(3) / 2
RADIUS = COLUMN / math.sqrt(3)  # from a hexagon's middle to a corner
WEDGE_SIZE = (62, 70)
WEDGE_TIP = (2, 2)
GLAZE, GLAZE_OPACITY = SEPIA, 0.36
BED = (104, 86, 816, 452)  # behind the board, whose origin is at BOARD
BOARD = (176, 160)
# A tile's origin is its first hexagon, and a tile of two rows hangs below it: the shelf holds both.
# Four places, as far apart as the widest tile is wide in the rack and a little more, so that no two touch.
RACK_Y, SLOT_XS = 590, (665, 505, 345, 185)
SHELF = (150, 556, 640, 106)
TRASH = (830, 556, 954, 664)
IVORY = "#f2ead8"
GLASS_OPACITY = 0.8

# What a tint makes of the wedge's ivory, as the engine multiplies it, and then the glaze over it.
TINTS = {0: (1, 1, 1), 1: (1, 1, 0), 2: (0, 0, 1), 3: (1, 0, 0), 4: (0, 1, 0)}

# Each tile: its hexagons as (column, row, sides); its first row starts in column 0, where its origin is.
W, Y, B, R, G = 0, 1, 2, 3, 4
PIECES = [
    [(0, 0, [Y] * 6)],
    [(0, 0, [B] * 6), (2, 0, [B] * 6)],
    [(0, 0, [R] * 6), (1, 1, [R] * 6)],
    [(0, 0, [G] * 6), (2, 0, [G] * 6), (1, 1, [G] * 6)],
    [(0, 0, [Y] * 6), (2, 0, [Y, Y, Y, W, W, W])],
    [(0, 0, [G] * 6), (2, 0, [B] * 6), (4, 0, [G] * 6)],
    [(0, 0, [W] * 6)],
]


def channel_mix(colour, tint):
    red, green, blue = (value / 255 for value in channels(colour))
    glaze = [value / 255 for value in channels(GLAZE)]
    lit = [base * factor for base, factor in zip((red, green, blue), tint)]
    mixed = [value * (1 - GLAZE_OPACITY) + over * GLAZE_OPACITY for value, over in zip(lit, glaze)]
    return "#%02x%02x%02x" % tuple(round(255 * value) for value in mixed)


def wedge_points(shrink=0.92):
    """The wedge of side 0, from 30 to 90 degrees clockwise, drawn in a little from its edges."""
    corners = [(0, 0), polar(RADIUS, 30), polar(RADIUS, 90)]
    middle = [sum(axis) / 3 for axis in zip(*corners)]
    return [(middle[0] + (x - middle[0]) * shrink, middle[1] + (y - middle[1]) * shrink) for x, y in corners]


def wedge(colour, shrink=0.92):
    points = wedge_points(shrink)
    middle = [sum(axis) / 3 for axis in zip(*points)]
    glow_paint = radial((0, shade(colour, 0.45)), (0.5, colour), (1, shade(colour, -0.55)), radius=0.62)
    face = polygon(points, glow_paint, stroke=shade(colour, -0.5), stroke_width=1.2)
    glint = circle(middle[0] - 4, middle[1] - 6, 5, "#fffdf6", opacity=0.35, filter=blur(2))
    return face + glint


def pattern_wedge(colour=IVORY):
    """A pane of the window that no tile covers yet: the pale drawing of its colour on the backing, which the
    engine tints, so that only the laid glass shines."""
    points = wedge_points(0.9)
    return polygon(points, colour, opacity=0.4) + polygon(points, "none", stroke=colour, stroke_width=2.2)


def pattern(sides):
    """The panes of a board hexagon as the engine tints them."""
    return "".join(
        place(pattern_wedge(channel_mix(IVORY, TINTS.get(value, (0, 0, 0)))), angle=60 * side)
        for side, value in enumerate(sides)
        if value >= 0
    )


def hexagon(sides, shrink=0.92):
    return "".join(
        place(wedge(channel_mix(IVORY, TINTS.get(value, (0, 0, 0))), shrink), angle=60 * side)
        for side, value in enumerate(sides)
        if value >= 0
    )


def tile_picture(piece):
    """A tile's glass hexagons, a little smaller than the board's, and the box that they take."""
    xs = [column * COLUMN / 2 for column, _, _ in piece]
    ys = [row * ROW for _, row, _ in piece]
    margin = 10
    left, right = min(xs) - COLUMN / 2 - margin, max(xs) + COLUMN / 2 + margin
    top, bottom = min(ys) - RADIUS - margin, max(ys) + RADIUS + margin
    rim = polygon(
        [polar(RADIUS - 1, 30 + 60 * i) for i in range(6)], "none", stroke=BRASS_EDGE, stroke_width=2.5
    )
    glass = "".join(
        place(hexagon(sides) + rim, column * COLUMN / 2, row * ROW, 0.88) for column, row, sides in piece
    )
    gloss = "".join(
        place(
            ellipse(-12, -24, 26, 12, "#fffdf6", opacity=0.22, filter=blur(3)), column * COLUMN / 2, row * ROW
        )
        for column, row, _ in piece
    )
    # The glass lets the panes under a carried tile show through, where they shine white if it fits.
    return group(group(glass, opacity=GLASS_OPACITY), gloss, filter=shadow(3, 4)), (left, top, right, bottom)


def piece_file(index, piece, box):
    left, top, right, bottom = box
    width, height = round(right - left), round(bottom - top)
    types = {}
    for _, _, sides in piece:
        types.setdefault(tuple(sides), f"h{len(types)}")
    rows = max(row for _, row, _ in piece) + 1
    columns = max(column for column, _, _ in piece) + 1
    cells = ["x"] * (rows * columns)
    for column, row, sides in piece:
        cells[row * columns + column] = types[tuple(sides)]

    def turn(degrees):
        return (
            "{ keyframes = { { index = 0, skewX = 0, skewY = 0, tweens = smoothly },"
            f" {{ index = 9, skewX = {degrees}, skewY = {degrees} }} }} }}"
        )

    sides = "".join(
        f"        _{name} = {{ {', '.join(map(str, values))} }},\n" for values, name in types.items()
    )
    setup = ", ".join(f'"{cell}"' for cell in cells)
    return (
        f"-- Tile {index} of the mosaic's rack, written by art.py beside the level with its picture.\n"
        'local smoothly = { { type = "FunctionEase", functionName = "Sine", easingMethod = "easeInOut" } }\n\n'
        "MakeDisplayHierarchy{\n    MozaicPiece{\n"
        f"        rows = {rows}, columns = {columns}, xOffsetPosition = {COLUMN}, yOffsetPosition = {ROW},\n"
        f"        setUp = {{ {setup} }},\n"
        f"{sides}"
        "        commonSpeed = 520, offsetLength = 6,\n"
        f"        leftRotationAnimation = {turn(-60)},\n"
        f"        rightRotationAnimation = {turn(60)},\n"
        f"        centerX = {width / 2}, centerY = {height / 2},\n"
        f'        UI.Picture{{ name = "pieceBitmap", image = "{FOLDER}/textures/piece{index}",'
        f" x = {(left + right) / 2:.1f}, y = {(top + bottom) / 2:.1f} }},\n"
        "    },\n}\n"
    )


def bed():
    x, y, width, height = BED
    mortar = rect(x, y, width, height, lit(shade(SEPIA, -0.3), 0.15), 8, filter=texture(0.09, 0.35))
    return (
        rect(x - 4, y + 4, width + 10, height + 10, INK, 12, filter=blur(7), opacity=0.8)
        + mortar
        + frame(x, y, width, height, 8, 8)
    )


def rack():
    shelf = walnut(*SHELF, radius=12) + frame(*SHELF, 5, 12, corners=0.5)
    slots = "".join(ellipse(x + 40, RACK_Y + 8, 62, 12, INK, opacity=0.45, filter=blur(4)) for x in SLOT_XS)
    x1, y1, x2, y2 = TRASH
    basket = (
        socket(x1, y1 + 6, x2 - x1, y2 - y1 - 12, 14)
        + place(prop("bucket", size=78), (x1 + x2) / 2, (y1 + y2) / 2 + 2)
        + ellipse((x1 + x2) / 2, y2 - 14, 40, 6, INK, opacity=0.5, filter=blur(3))
    )
    return shelf + slots + basket


def glaze():
    x, y, width, height = BED
    wash = rect(x + 4, y + 4, width - 8, height - 8, GLAZE, 6, opacity=GLAZE_OPACITY)
    sheen = polygon(
        [(x + 60, y + 4), (x + 260, y + 4), (x + 120, y + height - 4), (x - 80 + 80, y + height - 4)],
        vertical((0, "#fffdf2", 0.08), (1, "#fffdf2", 0)),
    )
    return document(1024, 768, wash, clipped(rect(x + 4, y + 4, width - 8, height - 8, "#000", 6), sheen))


# Every pane of the window is of one colour. Glass of any colour fits on a coloured pane, so panes of several
# colours would ask for a picture that the rule does not hold the player to; and a white pane would look the
# same as one that shines white under a carried tile.
PANE = B
BOARD_TYPES = {"p": [PANE] * 6}
BOARD_ROWS = [
    {column: "p" for column in (2, 4, 6, 8, 10)},
    {column: "p" for column in (1, 3, 5, 7, 9, 11)},
    {column: "p" for column in (0, 2, 4, 6, 8, 10, 12)},
    {column: "p" for column in (1, 3, 5, 7, 9, 11)},
]


def board_preview():
    """The board as the engine draws it, for the puzzle room's card."""
    return "".join(
        place(pattern(BOARD_TYPES[kind]), BOARD[0] + column * COLUMN / 2, BOARD[1] + row * ROW)
        for row, cells in enumerate(BOARD_ROWS)
        for column, kind in cells.items()
    )


def board_layout():
    cells = ", ".join(
        f'"{BOARD_ROWS[row].get(column, "x")}"' for row in range(len(BOARD_ROWS)) for column in range(13)
    )
    sides = "".join(
        f"    _{kind} = {{ {', '.join(map(str, values))} }},\n" for kind, values in BOARD_TYPES.items()
    )
    return (
        "-- The board of the mosaic, written by art.py beside the level with the puzzle room's picture of it.\n"
        "MozaicBoardLayout = {\n"
        f"    x = {BOARD[0]}, y = {BOARD[1]}, rows = {len(BOARD_ROWS)}, columns = 13,\n"
        f"    xOffsetPosition = {COLUMN}, yOffsetPosition = {ROW},\n"
        f"    setUp = {{ {cells} }},\n"
        f"{sides}"
        "}\n"
    )


def make(out):
    out.text("boardlayout.lua", board_layout())
    board(out, bed(), rack(), lying("paintbrush", 60, 620, 90, -30), lying("spectacles", 975, 250, 80, 80))
    out.png("glaze", glaze())
    out.png("textures/simplepiece", document(*WEDGE_SIZE, place(pattern_wedge(), *WEDGE_TIP)))
    for index, piece in enumerate(PIECES):
        picture, box = tile_picture(piece)
        left, top, right, bottom = box
        width, height = round(right - left), round(bottom - top)
        out.png(f"textures/piece{index}", document(width, height, place(picture, -left, -top)))
        out.text(f"luapieces/complexpiece{index}.lua", piece_file(index, piece, box))

    laid, _ = tile_picture(PIECES[3])
    thumbnail(out, 512, 300, 420, bed(), board_preview(), glaze_layer(), place(laid, 456, 257))

    sounds = {
        "tile_turn": (sequence([(0, knock(76, 0.08)), (0.05, clink(88, 0.2) * 0.4)]), 0.3),
        "tile_lay": (sequence([(0, knock(57)), (0.03, run(bell, [81, 86], 0.06))]), 0.4),
        "tile_trash": (sequence([(0, swish(0.2, 300, 2000)), (0.16, run(clink, [79, 74], 0.05))]), 0.35),
    }
    for name, (samples, peak) in sounds.items():
        out.ogg(f"sounds/{name}", level(fade(room(samples, 0.5, 0.2)), peak))


def glaze_layer():
    x, y, width, height = BED
    return rect(x + 4, y + 4, width - 8, height - 8, GLAZE, 6, opacity=GLAZE_OPACITY)

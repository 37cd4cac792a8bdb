"""The Buried King: sandstone blocks in a brass-bound tomb model, and a gilded coffin to slide out of it."""

import math

from kit.puzzle import *

CELL = 80
MARGIN = 40  # From the picture's corner to the first cell; freepharaoh.lua gives it as xInit and yInit.
SIDE = 6
EXIT_ROW = 2
BOX = MARGIN * 2 + CELL * SIDE
ORIGIN = (232, 92)  # Where mg_freepharaoh.lua puts the board.
SANDSTONE = mix(PINE, PARCHMENT, 0.35)


def floor():
    tiles = "".join(
        rect(
            MARGIN + CELL * column + 2,
            MARGIN + CELL * row + 2,
            CELL - 4,
            CELL - 4,
            radial(shade(DUSK, -0.35), shade(NIGHT, -0.3), radius=0.8),
            4,
            stroke=shade(NIGHT, -0.6),
            stroke_width=1,
        )
        for row in range(SIDE)
        for column in range(SIDE)
    )
    glyphs = "".join(
        place(star(0, 0, 9, 3, 4, BRASS, opacity=0.25), MARGIN + CELL * column, MARGIN + CELL * row)
        for row in range(1, SIDE)
        for column in range(1, SIDE)
    )
    return tiles + glyphs


def doorway():
    """The gap in the right wall, with lamplight beyond it."""
    top, bottom = MARGIN + CELL * EXIT_ROW, MARGIN + CELL * (EXIT_ROW + 1)
    passage = rect(
        BOX - MARGIN - 4,
        top + 3,
        MARGIN + 8,
        CELL - 6,
        horizontal((0, shade(NIGHT, -0.3)), (0.6, shade(AMBER, -0.25)), (1, CANDLE)),
    )
    posts = "".join(
        rect(BOX - MARGIN - 6, y - 7, MARGIN + 12, 14, BRASS_METAL, 4, stroke=BRASS_EDGE)
        for y in (top, bottom)
    )
    return passage + posts + glow(BOX + 14, (top + bottom) / 2, 48, CANDLE, 0.7, 1.1)


def chamber():
    walls = (
        rect(6, 10, BOX, BOX, INK, 14, filter=blur(8), opacity=0.8)
        + rect(
            0,
            0,
            BOX,
            BOX,
            vertical(shade(SANDSTONE, 0.1), shade(SANDSTONE, -0.35)),
            12,
            filter=texture(0.09, 0.35),
        )
        + rect(MARGIN - 8, MARGIN - 8, CELL * SIDE + 16, CELL * SIDE + 16, INK, 6, opacity=0.85)
    )
    return walls + floor() + frame(0, 0, BOX, BOX, 8, 12, corners=0.8) + doorway()


def stone(length, vertical_=False):
    width, height = (CELL, CELL * length) if vertical_ else (CELL * length, CELL)
    face = rect(
        -width / 2 + 5,
        -height / 2 + 5,
        width - 10,
        height - 10,
        diagonal(shade(SANDSTONE, 0.3), SANDSTONE, shade(SANDSTONE, -0.3)),
        9,
        stroke=shade(OAK, -0.5),
        stroke_width=1.5,
        filter=texture(0.12, 0.3, seed=length),
    )
    inset = rect(
        -width / 2 + 16,
        -height / 2 + 16,
        width - 32,
        height - 32,
        "none",
        5,
        stroke=shade(OAK, -0.2),
        stroke_width=2,
        opacity=0.55,
    )
    marks = "".join(
        place(star(0, 0, 8, 3, 4, shade(OAK, -0.3), opacity=0.6), *((0, step) if vertical_ else (step, 0)))
        for step in ((i - (length - 1) / 2) * CELL for i in range(length))
    )
    return group(group(face, filter=bevel(3)), inset, marks, filter=shadow(3, 4))


def pharaoh():
    """A gilded coffin lying with its head toward the way out, seen from above."""
    outline = (
        "M-76 -18C-76 -25 -70 -27 -60 -27L12 -33C24 -36 40 -36 52 -33C70 -29 78 -16 78 0"
        "C78 16 70 29 52 33C40 36 24 36 12 33L-60 27C-70 27 -76 25 -76 18Z"
    )
    body = path(outline, metal(BRASS), stroke=BRASS_EDGE, stroke_width=2)
    stripes = "".join(
        line(f"M{52 + 40 * math.cos(math.radians(a)):.1f} {40 * math.sin(math.radians(a)):.1f}L52 0", TEAL, 5)
        for a in range(100, 270, 17)
    )
    headdress = clipped(path(outline, "#000"), stripes)
    collar = "".join(
        path(f"M{34 - i * 6} -31Q{18 - i * 6} 0 {34 - i * 6} 31", "none", stroke=colour, stroke_width=4)
        for i, colour in enumerate((WINE, CANDLE, TEAL, SAPPHIRE))
    )
    face = ellipse(56, 0, 14, 15, radial((0, shade(BRASS, 0.6)), (1, shade(BRASS, 0.1))), stroke=BRASS_EDGE)
    eyes = "".join(
        path(
            f"M{60} {y - 4}Q{64} {y} {60} {y + 4}Q{57} {y} {60} {y - 4}Z",
            "#fffdf2",
            stroke=INK,
            stroke_width=1.6,
        )
        + line(f"M{65} {y - 5}Q{67} {y} {65} {y + 5}", INK, 1.4)
        for y in (-6, 6)
    )
    beard = rect(36, -3, 8, 6, BRASS_METAL, 2, stroke=BRASS_EDGE)
    arms = line("M-16 -20L8 14M-16 20L8 -14", BRASS_EDGE, 6) + line("M-16 -20L8 14M-16 20L8 -14", CANDLE, 2)
    glyphs = "".join(
        rect(x - 2.5, y - 2.5, 5, 5, colour, 1, opacity=0.8)
        for x in (-62, -50, -38)
        for y, colour in ((-12, TEAL), (0, WINE), (12, SAPPHIRE))
    )
    bands = "".join(line(f"M{x} -25V25", BRASS_EDGE, 1.6, opacity=0.7) for x in (-68, -56, -44, -32))
    return group(
        glow(0, 0, 86, AMBER, 0.35, 0.55),
        group(body, headdress, collar, bands, glyphs, arms, face, eyes, beard, filter=bevel(2)),
        filter=shadow(3, 4),
    )


BLOCKS = {
    "pharaoh": (2 * CELL, CELL, pharaoh),
    "block_h2": (2 * CELL, CELL, lambda: stone(2)),
    "block_h3": (3 * CELL, CELL, lambda: stone(3)),
    "block_v2": (CELL, 2 * CELL, lambda: stone(2, True)),
    "block_v3": (CELL, 3 * CELL, lambda: stone(3, True)),
}


def make(out):
    out.png("background", document(BOX + 100, BOX, chamber()))
    board(
        out,
        lying("lantern", 120, 250, 150),
        lying("scroll", 125, 520, 140, -20),
        lying("candle", 905, 540, 150),
    )
    for name, (width, height, draw) in BLOCKS.items():
        piece(out, name, width, height, draw())

    def at(draw, column, row, width, height):
        x = ORIGIN[0] + MARGIN + CELL * column + width / 2
        return place(draw(), x, ORIGIN[1] + MARGIN + CELL * row + height / 2)

    scene = [
        place(chamber(), *ORIGIN),
        at(pharaoh, 1, EXIT_ROW, 2 * CELL, CELL),
        at(lambda: stone(2, True), 3, 1, CELL, 2 * CELL),
        at(lambda: stone(3), 0, 4, 3 * CELL, CELL),
        at(lambda: stone(2, True), 4, 3, CELL, 2 * CELL),
    ]
    thumbnail(out, 512, 372, 600, *scene)

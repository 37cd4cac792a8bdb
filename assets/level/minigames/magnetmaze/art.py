"""Iron Trail: grooves cut in a walnut board, a horseshoe magnet and an iron nut to be drawn along them."""

from kit.puzzle import *

# The ways, as in mg_magnetmaze.lua: left, top, right, bottom.
WAYS = (
    (130, 150, 610, 230),
    (530, 150, 610, 470),
    (290, 390, 610, 470),
    (290, 390, 370, 610),
    (290, 530, 890, 610),
    (690, 150, 890, 610),
)
START = (170, 190)
EXIT = (850, 190)
OBSTACLE = (845, 380, 90, 80)  # middle and size
RIM = 7


def grooves():
    def area(grow, fill, **style):
        return "".join(
            rect(
                left - grow, top - grow, right - left + 2 * grow, bottom - top + 2 * grow, fill, grow, **style
            )
            for left, top, right, bottom in WAYS
        )

    shading = rect(96, 116, 832, 528, diagonal(shade(NIGHT, 0.1), shade(NIGHT, -0.45)))
    return (
        area(RIM + 3, INK, opacity=0.6, filter=blur(3))
        + area(RIM, BRASS_METAL)
        + clipped(area(0, "#000"), shading)
    )


def board_picture():
    start = glow(*START, 36, VERDIGRIS, 0.5) + gem(*START, 8, TEAL)
    return panel(96, 116, 832, 528, surface=walnut, corners=0.9) + grooves() + start


def iron():
    hexagon = polygon(
        [polar(20, 30 + 60 * side) for side in range(6)], metal(shade(STONE, -0.35)), stroke=INK
    )
    return group(
        hexagon,
        circle(0, 0, 8, radial(INK, shade(NIGHT, -0.3)), stroke=shade(STONE, 0.3), stroke_width=1.5),
        line("M-12 -12L-4 -15", "#fffdf2", 1.5, opacity=0.6),
        filter=shadow(2, 3),
    )


def magnet():
    arc = "M-22 -15H2A15 15 0 0 1 2 15H-22"
    body = (
        line(arc, shade(WINE, -0.6), 16)
        + line(arc, WINE, 12)
        + place(line(arc, EMBER, 3, opacity=0.6), -1, -2)
    )
    tips = "".join(rect(-28, y - 8, 10, 16, metal(MIST), 2, stroke=INK, stroke_width=1) for y in (-15, 15))
    sparks = "".join(line(f"M-34 {y}l-6 {y / 4}", CANDLE, 1.6, opacity=0.7) for y in (-16, -6, 6, 16))
    return group(body, tips, filter=shadow(3, 5)) + sparks


def obstacle():
    _, _, width, height = OBSTACLE
    face = group(
        rect(
            -width / 2 + 1,
            -height / 2 + 1,
            width - 2,
            height - 2,
            lit(shade(STONE, -0.2), 0.45),
            9,
            stroke=INK,
        ),
        filter=texture("0.1", 0.35, 3),
    )
    emblem = place(heron(fill=shade(STONE, 0.25)), 0, 0, 0.42)
    return group(face, emblem, filter=bevel(3, 0.7))


def way_out():
    return (
        glow(0, 0, 28, AMBER, 0.5)
        + circle(0, 0, 19, radial(INK, shade(NIGHT, -0.4)), stroke=BRASS_EDGE, stroke_width=6)
        + circle(0, 0, 19, "none", stroke=BRASS_METAL, stroke_width=4)
        + place(around(rivet(0, -19, 1.8), 6))
    )


def iron_home():
    """The nut seated on the ring, lit by it, where the game shows it once it is home."""
    return glow(0, 0, 34, CANDLE, 0.55) + iron()


def make(out):
    board(out, board_picture())
    piece(out, "textures/iron", 44, 44, iron())
    piece(out, "textures/magnet", 58, 46, place(magnet(), scale=0.7))
    piece(out, "textures/obstacle", OBSTACLE[2], OBSTACLE[3], obstacle())
    piece(out, "textures/exit", 56, 56, way_out())
    piece(out, "textures/iron_home", 68, 68, iron_home())
    thumbnail(out, 560, 260, 280, board_picture(), place(iron(), 540, 190), place(magnet(), 650, 190))

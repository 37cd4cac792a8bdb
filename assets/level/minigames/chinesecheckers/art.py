"""Heron's Nest: fifteen glass marbles on a slanted walnut tray, to be jumped home to its golden apex."""

import math

from kit.puzzle import *

HOLE = 88  # Every picture of a hole stands with its top left on the hole's place.
STEP, SLANT = 100, math.tan(math.pi / 8)
APEX = (154 + 280 + HOLE / 2, -12 + 150 + HOLE / 2)  # Where mg_chinesecheckers.lua puts the first hole.
SIDE = 5


def centre(row, column):
    return APEX[0] + STEP * column - STEP * SLANT * row, APEX[1] + STEP * row


HOLES = [(row, column) for row in range(SIDE) for column in range(row + 1)]
CORNERS = [centre(0, 0), centre(SIDE - 1, 0), centre(SIDE - 1, SIDE - 1)]


def grown(points, margin):
    """The triangle pushed out by `margin` on every side."""
    sides = [math.dist(points[(i + 1) % 3], points[(i + 2) % 3]) for i in range(3)]
    middle = [sum(side * point[axis] for side, point in zip(sides, points)) / sum(sides) for axis in (0, 1)]
    area = abs(
        (points[1][0] - points[0][0]) * (points[2][1] - points[0][1])
        - (points[2][0] - points[0][0]) * (points[1][1] - points[0][1])
    )
    inner = area / sum(sides)
    factor = (inner + margin) / inner
    return [tuple(m + (p - m) * factor for p, m in zip(point, middle)) for point in points]


def rounded(points, radius):
    """A closed outline through the corners, with each corner rounded off."""
    outline = ""
    for i, corner in enumerate(points):
        before, after = points[i - 1], points[(i + 1) % 3]
        start = [c + (b - c) * radius / math.dist(corner, before) for c, b in zip(corner, before)]
        end = [c + (a - c) * radius / math.dist(corner, after) for c, a in zip(corner, after)]
        outline += f"{'M' if i == 0 else 'L'}{start[0]:.1f} {start[1]:.1f}"
        outline += f"Q{corner[0]:.1f} {corner[1]:.1f} {end[0]:.1f} {end[1]:.1f}"
    return outline + "Z"


def tray():
    outer = rounded(grown(CORNERS, 62), 110)
    inner = rounded(grown(CORNERS, 40), 90)
    shadow_ = path(outer, INK, filter=blur(10), opacity=0.8, transform="translate(6 9)")
    rim = path(outer, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=2)
    wood = path(inner, lit(WALNUT, 0.25), filter=texture("0.008 0.2", 0.5), stroke=BRASS_EDGE, stroke_width=2)
    grooves = ""
    for row, column in HOLES:
        for step_row, step_column in ((0, 1), (1, 0), (1, 1)):
            if (row + step_row, column + step_column) in HOLES:
                (x1, y1), (x2, y2) = centre(row, column), centre(row + step_row, column + step_column)
                grooves += f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}"
    channels = line(grooves, INK, 9, opacity=0.55) + line(grooves, shade(WALNUT, 0.35), 2, opacity=0.5)
    middle = grown(CORNERS, 51)
    studs = "".join(rivet(*((a + b) / 2 for a, b in zip(middle[i], middle[i - 1])), 5) for i in range(3))
    return group(shadow_, rim, wood) + channels + studs


def hole(is_goal=False):
    ring = BRASS_METAL if is_goal else metal(shade(BRASS, -0.35))
    glow_ = glow(0, 0, 46, AMBER, 0.75) if is_goal else ""
    return (
        glow_
        + circle(0, 0, 34, ring, stroke=BRASS_EDGE, stroke_width=1.5)
        + circle(0, 0, 27, radial((0, shade(NIGHT, -0.75)), (0.8, NIGHT), (1, DUSK)), filter=shadow(2, -2))
        + (place(heron(fill=BRASS, opacity=0.55), 0, 2, 0.3) if is_goal else "")
    )


def marble(colour):
    swirl = path("M-14 6C-6 -10 8 -12 16 -2C8 -6 -2 -2 -14 6Z", shade(colour, 0.5), opacity=0.55)
    return group(
        circle(0, 0, 29, sphere(colour), stroke=shade(colour, -0.7), stroke_width=1.2),
        swirl,
        ellipse(-9, -12, 9, 5.5, "#fffdf2", opacity=0.75, transform="rotate(-30 -9 -12)"),
        ellipse(8, 15, 10, 4, CANDLE, opacity=0.25),
        filter=shadow(3, 4),
    )


def marker():
    return glow(0, 0, 44, AMBER, 0.9) + circle(0, 0, 33, "none", stroke=CANDLE, stroke_width=3, opacity=0.9)


PIECES = (TEAL, WINE)


def make(out):
    board(
        out,
        tray(),
        lying("quill", 150, 230, 150, -30),
        lying("inkwell", 150, 470, 100),
        lying("spectacles", 870, 540, 120, 20),
    )
    for index, colour in enumerate(PIECES):
        piece(out, f"chinessechecker_piece{index}", HOLE, HOLE, marble(colour))
    piece(out, "chinessechecker_backpiece1", HOLE, HOLE, hole())
    piece(out, "chinessechecker_goal", HOLE, HOLE, hole(is_goal=True))
    piece(out, "chinessechecker_selected1", HOLE, HOLE, marker())

    holes = "".join(place(hole((row, column) == (0, 0)), *centre(row, column)) for row, column in HOLES)
    marbles = "".join(
        place(marble(PIECES[(row + column) % 2]), *centre(row, column)) for row, column in HOLES[1:]
    )
    thumbnail(out, 512, 395, 640, tray(), holes, marbles)

"""Letter Scales: a brass post-office balance of two pans, to be brought level with weights.

Everything is drawn in the coordinates of the level's main container, which lies DROP lower on the screen."""

from kit.puzzle import *

PAN_WIDTH, PAN_HEIGHT = 200, 34  # The level script has the same.
ROD_LENGTH = 200
COLUMN_TOP, COLUMN_BOTTOM = 440, 580
DROP = 56  # as mg_mass.lua lowers its main container
WEIGHT_SIZE = 84
# Where the game writes its verdict, in a box of 400 by 100 from this corner.
RESULT = (200, 400)


def pan():
    """The tray, from (0, 0) across its whole picture; weights stand on its bottom edge."""
    w, h = PAN_WIDTH, PAN_HEIGHT
    bowl = f"M2 2H{w - 2}C{w - 8} {h - 6} {w - 30} {h - 1} {w / 2} {h - 1}C30 {h - 1} 8 {h - 6} 2 2Z"
    return (
        path(bowl, metal(BRASS), stroke=BRASS_EDGE, stroke_width=1.6)
        + rect(1, 0, w - 2, 5, lit(BRASS, 0.4), 2.5, stroke=BRASS_EDGE, stroke_width=1)
        + line(f"M16 9C40 {h - 8} {w - 40} {h - 8} {w - 16} 9", CANDLE, 1.4, opacity=0.5)
    )


def rod():
    return document(
        14,
        ROD_LENGTH,
        rect(3, 0, 8, ROD_LENGTH, cylinder(shade(BRASS, -0.2)), 2, stroke=BRASS_EDGE, stroke_width=1),
    )


def column(x):
    """A pedestal, into whose top the rod slides."""
    body = rect(
        x - 30, COLUMN_TOP, 60, COLUMN_BOTTOM - COLUMN_TOP, cylinder(WALNUT), 6, stroke=INK, stroke_width=1.5
    )
    collar = rect(x - 36, COLUMN_TOP - 8, 72, 18, metal(BRASS), 5, stroke=BRASS_EDGE, stroke_width=1.2)
    rings = "".join(
        rect(x - 31, y, 62, 5, metal(BRASS), 2, stroke=BRASS_EDGE)
        for y in (COLUMN_BOTTOM - 90, COLUMN_BOTTOM - 30)
    )
    foot = path(
        f"M{x - 70} {COLUMN_BOTTOM + 24}L{x - 40} {COLUMN_BOTTOM - 20}H{x + 40}L{x + 70} {COLUMN_BOTTOM + 24}Z",
        metal(BRASS),
        stroke=BRASS_EDGE,
    )
    return group(foot, body, rings, collar, gem(x, COLUMN_BOTTOM - 60, 9, TEAL), filter=shadow(4, 4))


def linkage():
    """The lever in the base that joins the two pedestals: what one pan takes, lifts the other."""
    left, right = CENTRES
    middle = (left + right) / 2
    y = COLUMN_BOTTOM - 56
    beam = rect(left, y - 6, right - left, 12, metal(BRASS), 4, stroke=BRASS_EDGE, stroke_width=1.2)
    post = path(
        f"M{middle - 16} {COLUMN_BOTTOM + 24}L{middle - 8} {y}H{middle + 8}L{middle + 16} {COLUMN_BOTTOM + 24}Z",
        cylinder(WALNUT),
        stroke=INK,
        stroke_width=1.2,
    )
    pivot = circle(middle, y, 13, sphere(BRASS), stroke=BRASS_EDGE, stroke_width=1.4) + rivet(middle, y, 3)
    base = rect(
        left - 80, COLUMN_BOTTOM + 20, right - left + 160, 12, cylinder(shade(WALNUT, -0.2)), 4, stroke=INK
    )
    return group(base, post, beam, pivot, filter=shadow(4, 4))


CENTRES = (655, 875)  # Of the pans, as the level script places them.
COUNTER = (398, 44)  # The tag on which the game writes how many weights are left, from x = 422.


def plate(x, y, width, height):
    """A dark plate for a number that the game writes."""
    return group(
        rect(x, y, width, height, vertical(shade(NIGHT, 0.1), shade(NIGHT, -0.5)), 8)
        + frame(x, y, width, height, 3, 8, corners=0),
        filter=shadow(3, 3),
    )


def slate():
    """The slate on which the game chalks how close the player came."""
    x, y = RESULT
    return plate(x - 14, y - 14, 430, 100)


def counter_tag():
    x, y = COUNTER
    return plate(x, y, 60, 44) + place(weight(), x + 12, y + 24, 0.28)


def weight():
    body = path("M-20 -8H20L28 30H-28Z", metal(BRASS), stroke=BRASS_EDGE, stroke_width=1.5)
    band = rect(-24, 18, 48, 6, shade(BRASS, -0.35), 1)
    knob = circle(0, -17, 9, sphere(BRASS), stroke=BRASS_EDGE, stroke_width=1.4) + rect(
        -5, -10, 10, 4, BRASS_EDGE
    )
    glint = line("M-12 -4L-18 24", CANDLE, 2, opacity=0.6)
    return group(body, band, knob, glint, rect(-28, 31, 56, 1, INK, opacity=0.6))


def make(out):
    board(
        out,
        lying("envelope", 170, 160, 150, -10),
        lying("quill", 380, 190, 150, 25),
        lying("inkwell", 120, 560, 100),
        lying("spectacles", 420, 570, 120, -12),
        slate(),
        counter_tag(),
        *(plate(x - 52, 146, 96, 44) for x in CENTRES),
    )
    out.png("pan", document(PAN_WIDTH, PAN_HEIGHT, pan()))
    out.png("rod", rod())
    out.png("columns", document(1024, 768, linkage(), *(column(x) for x in CENTRES)))
    piece(out, "textures/weight", WEIGHT_SIZE, WEIGHT_SIZE, place(weight(), scale=WEIGHT_SIZE / 64))

    def scale(left, top):
        return rect(left + PAN_WIDTH / 2 - 4, top, 8, 200, cylinder(BRASS)) + place(pan(), left, top)

    weights = (
        place(weight(), 630, 352, 0.7) + place(weight(), 690, 362, 0.45) + place(weight(), 870, 322, 0.6)
    )
    scales = scale(555, 382) + scale(775, 342) + linkage() + "".join(column(x) for x in CENTRES)
    thumbnail(out, 765, 420, 440, scales, weights)

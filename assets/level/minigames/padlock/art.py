"""The padlock: an iron lock with three brass-bound cubes to turn, and the maker's note beside it."""

import math

from kit.prop import prop
from kit.puzzle import *

CUBE = 120
WINDOW = 136
FRAME_SIZE = 140
TURN_FRAMES = 8
CUBES_X = [CENTRE_X - 160, CENTRE_X, CENTRE_X + 160]
CUBES_Y = 450
BODY = (CENTRE_X - 290, 330, 580, 250)
# The face that each cube shows, from 1: what is drawn on it.
FACES = ("moon", "key", "star", "bell")
OPENING = (3, 2, 4)
IRON = "#5b6270"


def face(number, light=1.0):
    """A face of a cube, about (0, 0), turned full towards the player."""
    half = CUBE / 2
    tile = rect(-half, -half, CUBE, CUBE, radial(shade(PARCHMENT, 0.3), mix(PARCHMENT, OAK, 0.3)), 12)
    rim = rect(-half + 3, -half + 3, CUBE - 6, CUBE - 6, "none", 10, stroke=BRASS_METAL, stroke_width=6)
    edge = rect(-half, -half, CUBE, CUBE, "none", 12, stroke=BRASS_EDGE, stroke_width=2)
    dots = place(around(rivet(0, -half + 10, 2.6), 4), angle=45, scale=1.2)
    dim = rect(-half, -half, CUBE, CUBE, INK, 12, opacity=round(0.75 * (1 - light), 3)) if light < 1 else ""
    return tile + prop(FACES[number - 1], size=76) + rim + edge + dots + dim


def squeezed(body, left, right):
    """A face seen at an angle: squeezed between two x positions."""
    width = right - left
    if width < 0.5:
        return ""
    return group(body, transform=f"translate({(left + right) / 2:.2f} 0) scale({width / CUBE:.4f} 1)")


def turn_frame(number, progress):
    """The cube a part of the way from `number` to the next face, rolling to the left."""
    angle = progress * math.pi / 2
    half = CUBE / 2
    cos, sin = math.cos(angle), math.sin(angle)
    leaving = squeezed(face(number, 0.35 + 0.65 * cos), -half * cos - half * sin, half * cos - half * sin)
    coming = squeezed(
        face(number % 4 + 1, 0.35 + 0.65 * sin), half * cos - half * sin, half * cos + half * sin
    )
    window = rect(-WINDOW / 2 + 4, -CUBE / 2 - 2, WINDOW - 8, CUBE + 4, "#000")
    return clipped(window, leaving, coming)


def turn_animation(out, number):
    """The animation of a cube that turns away from face `number`: its last picture is the next face."""
    frames = [turn_frame(number, i / (TURN_FRAMES - 1)) for i in range(TURN_FRAMES)]
    animation(out, f"turn{number}", frames, FRAME_SIZE, 35)


def shackle(raised):
    """The bow of the lock, its feet hidden in the body; raised, it stands free of its left hole."""
    lift = 42 if raised else 0
    x, y, width = BODY[0], BODY[1], BODY[2]
    foot = y - 30 if raised else y + 40 - lift
    bow = f"M{x + 140} {foot}V{y - 60 - lift}A150 150 0 0 1 {x + width - 140} {y - 60 - lift}V{y + 40}"
    return (
        line(bow, INK, 62, opacity=0.5, filter=blur(6))
        + line(bow, BRASS_EDGE, 56)
        + line(bow, metal(IRON), 50)
        + place(line(bow, "#c8d0d8", 6, opacity=0.35), -8, -4)
    )


def body():
    x, y, width, height = BODY
    plate = rect(x, y, width, height, metal(IRON), 40, stroke=INK, stroke_width=3, filter=texture(0.08, 0.2))
    band = rect(x + 22, y + 22, width - 44, height - 44, "none", 28, stroke=BRASS_METAL, stroke_width=5)
    windows = "".join(
        socket(cx - WINDOW / 2, CUBES_Y - WINDOW / 2, WINDOW, WINDOW, 10)
        + frame(cx - WINDOW / 2 - 4, CUBES_Y - WINDOW / 2 - 4, WINDOW + 8, WINDOW + 8, 5, 12, corners=0)
        for cx in CUBES_X
    )
    keyhole = place(
        circle(0, -6, 9, INK) + polygon([(-5, -2), (5, -2), (8, 16), (-8, 16)], INK),
        CENTRE_X,
        y + height - 36,
    ) + circle(CENTRE_X, y + height - 34, 20, "none", stroke=BRASS_METAL, stroke_width=4)
    studs = "".join(rivet(px, py, 5) for px in (x + 40, x + width - 40) for py in (y + 40, y + height - 40))
    return group(plate, band, windows, keyhole, studs, filter=shadow(7, 6))


def note():
    """The maker's note: the three faces that open the lock, in their order."""
    x, y, width, height = 50, 470, 170, 200
    sheet = parchment(x, y, width, height) + line(
        f"M{x + 20} {y + 30}H{x + width - 20}", SEPIA, 1.2, opacity=0.5
    )
    marks = "".join(
        place(prop(FACES[number - 1], size=44), x + width / 2 + 14, y + 68 + 52 * i)
        for i, number in enumerate(OPENING)
    )
    numerals = "".join(
        text(x + 30, y + 80 + 52 * i, numeral, 20, SEPIA, font_style="italic")
        for i, numeral in enumerate(("I", "II", "III"))
    )
    return group(
        sheet + marks + numerals,
        transform=f"rotate(-7 {x + width / 2} {y + height / 2})",
        filter=shadow(4, 5),
    )


def make(out):
    board(
        out,
        body(),
        note(),
        lying("key", 890, 230, 120, 35),
        lying("candle", 905, 520, 150),
        lying("spectacles", 130, 250, 120, -20),
    )
    piece(out, "shackle_closed", 1024, 768, place(shackle(False), -CENTRE_X, -CENTRE_Y))
    piece(out, "shackle_open", 1024, 768, place(shackle(True), -CENTRE_X, -CENTRE_Y))
    for number in range(1, 5):
        turn_animation(out, number)
    cubes = (place(face(number), x, CUBES_Y) for x, number in zip(CUBES_X, (1, 3, 4)))
    thumbnail(out, CENTRE_X, CENTRE_Y - 10, 620, shackle(False), body(), *cubes)

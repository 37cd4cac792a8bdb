"""The Vantor with its tower, Fenn the ferryman and Odile the archivist. Each stands on (0, 0)."""

import math

from kit.masonry import IRON, LAMPLIGHT, arch, shingles, stones, window
from kit.ornament import BRASS_EDGE, BRASS_METAL, gear, rivet
from kit.palette import *
from kit.svg import *

LINE = dict(stroke="#24160f", stroke_width=2)
VANTOR_HEART = (-22, -232)
VANTOR_LAMP = (-178, -322)

# Awake, the Vantor lifts its head: the head turns beak up about its middle and rises on a straighter neck.
_HEAD_MIDDLE = (-54, -405)
_HEAD_TURN = 20
_HEAD_RISE = -34
# Where the lamp's chain hangs from the beak, and how far below that the lamp's middle is.
_CHAIN_TOP = (-178, -392)
_CHAIN_LENGTH = 70


def _lifted(x, y):
    """Where a point of the sleeping Vantor's head stands once the head is lifted."""
    angle = math.radians(_HEAD_TURN)
    dx, dy = x - _HEAD_MIDDLE[0], y - _HEAD_MIDDLE[1]
    return (
        _HEAD_MIDDLE[0] + dx * math.cos(angle) - dy * math.sin(angle),
        _HEAD_MIDDLE[1] + _HEAD_RISE + dx * math.sin(angle) + dy * math.cos(angle),
    )


def vantor_lamp(awake=False):
    """The middle of the lamp that hangs from the Vantor's beak, from its feet. The chain hangs straight down."""
    if not awake:
        return VANTOR_LAMP
    x, y = _lifted(*_CHAIN_TOP)
    return (round(x), round(y + _CHAIN_LENGTH))


def _form(outline, colour, depth=6):
    return path(outline, lit(colour, 0.16), filter=bevel(depth, 0.4), **LINE)


def vantor(awake=False):
    """A brass heron 440 pixels tall, with a lamp hanging from its beak."""
    plate = dict(stroke=BRASS_EDGE, stroke_width=1.6)

    def feather(x, y, length, angle, colour):
        return place(
            path("M0 -9Q60 -17 100 0Q60 13 0 9Z", metal(colour), **plate)
            + line("M4 0H88", BRASS_EDGE, 0.8)
            + rivet(8, 0, 2.6),
            x,
            y,
            length / 100,
            angle,
        )

    legs = (
        "".join(
            line(leg, BRASS_EDGE, 11) + line(leg, BRASS, 7) + place(line(leg, CANDLE, 1.5), -1.5)
            for leg in ("M8 -170L18 -92L8 -4M-34 -2L8 -6L40 -2", "M36 -168L70 -112L22 -76l-8 22")
        )
        + gear(18, -92, 14, 9)
        + gear(70, -112, 12, 8)
    )
    neck_top = _lifted(-46, -392) if awake else (-46, -392)
    neck = f"M-44 -250C-92 -300 -18 {-330 + (_HEAD_RISE if awake else 0)} {neck_top[0]:.1f} {neck_top[1]:.1f}"
    throat = (
        line(neck, BRASS_EDGE, 37)
        + line(neck, shade(BRASS, -0.2), 33)
        + place(line(neck, shade(BRASS, 0.3), 13), -6)
        + line(neck, BRASS_EDGE, 33, stroke_dasharray="1.6 13", stroke_linecap="butt")
    )
    body = path(
        "M-66 -262C-30 -296 46 -274 88 -214L132 -140C70 -150 -10 -150 -52 -190Q-80 -226 -66 -262Z",
        sphere(BRASS),
        **plate,
    )
    wing = "".join(
        feather(26 + i * 4 - row * 9, -204 - i * 13 - row * 3, 138 - row * 38 - i * 4, 30 + i * 3, colour)
        for row, colour in enumerate((VERDIGRIS, "#c0703f", BRASS))
        for i in range(5)
    )
    head = (
        "".join(feather(-34, -410, 84 - i * 14, -12 + i * 15, VERDIGRIS) for i in range(3))
        + path("M-78 -414L-190 -392L-76 -390Z", BRASS_METAL, **plate)
        + line("M-186 -392L-76 -400", BRASS_EDGE, 1.2)
        + path("M-84 -412C-70 -440 -26 -432 -24 -402Q-26 -378 -54 -382L-82 -390Z", sphere(BRASS), **plate)
        + circle(-60, -408, 9, sphere("#7ff0dc" if awake else NIGHT), stroke=BRASS_EDGE, stroke_width=3)
    )
    if awake:
        head = group(
            head,
            transform=f"translate(0 {_HEAD_RISE}) rotate({_HEAD_TURN} {_HEAD_MIDDLE[0]} {_HEAD_MIDDLE[1]})",
        )
    lamp_glass = LAMPLIGHT if awake else sphere("#41546b")
    lamp = place(
        line(f"M0 {-_CHAIN_LENGTH}V-36", BRASS, 3, stroke_dasharray="5 3")
        + circle(0, 0, 30, lamp_glass, **plate)
        + ellipse(0, 0, 13, 30, "none", stroke=BRASS, stroke_width=2)
        + line("M-30 0H30", BRASS, 2)
        + path("M-17 -25L0 -42L17 -25ZM-14 27L0 44L14 27Z", BRASS_METAL, **plate),
        *vantor_lamp(awake),
    )
    socket = place(
        circle(0, 0, 33, BRASS_METAL, **plate)
        + around(rivet(29, 0, 2), 10)
        + circle(0, 0, 25, radial(INK, shade(WINE, -0.5)), **plate),
        *VANTOR_HEART,
    )
    return legs + throat + body + wing + socket + head + lamp


def tower(awake=False):
    """The island tower, 400 pixels to its roof, with the Vantor inside its glass crown."""
    shaft = "M-62 0Q-46 -120 -42 -270H42Q46 -120 62 0Z"
    glass = LAMPLIGHT if awake else vertical("#3a5375", "#6f8ea6")
    return (
        clipped(
            path(shaft, "#000"),
            stones(-64, -270, 128, 272, 10, "#a5a3a6"),
            rect(-64, -270, 128, 272, horizontal((0, CANDLE, 0.15), (0.35, INK, 0), (1, INK, 0.85))),
        )
        + path(arch(-13, -44, 26, 44), WALNUT, stroke=STONE, stroke_width=4)
        + window(-7, -130, 14, 26, LAMPLIGHT if awake else INK)
        + window(-6, -210, 12, 22, LAMPLIGHT if awake else INK)
        + path("M-42 -256L-58 -274V-282H58V-274L42 -256Z", cylinder(STONE), stroke=INK)
        + rect(-44, -352, 88, 70, glass)
        # Awake, it lifts its head, and stands a little smaller so that the head stays under the roof.
        + place(vantor(awake), 4, -282, 0.14 if awake else 0.15)
        + line("M-44 -282V-352M-20 -282V-352M22 -282V-352M44 -282V-352M-58 -296H58", IRON, 2.5)
        + line("M-58 -289H59", IRON, 14, stroke_dasharray="1.5 6.7", stroke_linecap="butt")
        + shingles("M-56 -350Q-20 -366 0 -408Q20 -366 56 -350Z", -56, -410, 112, 60, VERDIGRIS, 8)
        + line("M0 -406V-426", BRASS, 2.5)
        + star(0, -430, 8, 3, 4, BRASS)
    )


_CUFF = line("M-46 -92L-26 -102", INK, 3)
FENN_RINGING_PAW = (86, -242)


def _raised_arm(coat, fur):
    """Fenn's right arm, lifted to the rope of a bell."""
    sleeve = "M30 -174Q78 -172 84 -228"
    x, y = FENN_RINGING_PAW
    return (
        line(sleeve, "#24160f", 24)
        + line(sleeve, shade(coat, -0.12), 20)
        + line("M74 -222L94 -224", INK, 3)
        + circle(x, y, 10, fur, **LINE)
    )


def fenn(ringing=False):
    """A fox in a pea coat, 300 pixels tall. His face is at (0, -228). Ringing a bell, he holds its rope up at
    FENN_RINGING_PAW."""
    fur, cream, coat = "#d9742f", "#f6ead0", "#35577c"
    tail = "M30 -60C84 -50 86 -110 100 -150C150 -100 124 -6 30 -26Z"
    ear = _form("M-46 -246Q-58 -284 -48 -308Q-22 -296 -12 -268Z", fur, 3) + path(
        "M-42 -260Q-49 -280 -44 -295Q-30 -287 -24 -270Z", "#4a2a22"
    )
    eye = (
        path("M-32 -232Q-23 -245 -11 -231Q-21 -224 -32 -232Z", "#f3c14d", **LINE)
        + ellipse(-20, -233, 3.6, 5, INK)
        + circle(-22, -235, 1.5, "#fff")
        + line("M-33 -245Q-24 -252 -13 -246", "#6b3015", 2.5)
    )
    arm = _form(
        "M-36 -176Q-66 -160 -68 -118Q-60 -96 -38 -92L-32 -110Q-46 -116 -44 -128Z", shade(coat, -0.12), 4
    )
    return (
        _form(tail, fur)
        + clipped(path(tail, "#000"), path("M80 -104l16 4l2 -12l12 10l6 -10l16 8V-160H80Z", cream))
        + line(tail, "#24160f", 2)
        + mirrored(
            _form("M-32 -64H-4L-8 -26H-29Z", "#5a4a3c", 3)
            + _form("M-32 -32H-5V0H-48Q-50 -14 -31 -16Z", "#3b2a22", 3)
        )
        + _form("M-34 -184H34Q50 -120 52 -56Q0 -42 -52 -56Q-50 -120 -34 -184Z", coat, 9)
        + line("M4 -170V-50", INK, 1.6)
        + "".join(rivet(x, y, 4) for x in (-11, 18) for y in (-140, -114, -88))
        + (_raised_arm(coat, fur) if ringing else place(arm + _CUFF, flip=True))
        + arm
        + _CUFF
        + _form("M-22 -180L-30 -120l9 5l11 -3L-4 -176Z", WINE, 3)
        + _form("M-40 -194Q0 -182 40 -194L42 -176Q0 -158 -42 -176Z", WINE, 3)
        + mirrored(ear)
        + _form(
            "M0 -276Q42 -276 50 -238L68 -214L54 -212L60 -202Q24 -182 0 -182Q-24 -182 -60 -202L-54 -212L-68 -214L-50 -238Q-42 -276 0 -276Z",
            fur,
        )
        + mirrored(
            path("M0 -183Q-24 -183 -57 -202L-51 -213L-62 -215Q-30 -230 -12 -216L0 -206Z", cream)
            + eye
            + line("M0 -202Q-4 -191 -19 -199", "#24160f", 1.8)
            + line("M-20 -207L-48 -203M-20 -204L-42 -195", "#6b5a4a", 0.8)
        )
        + path("M-9 -214Q0 -218 9 -214Q7 -204 0 -202Q-7 -204 -9 -214Z", "#241a1c")
        + ellipse(-2, -213, 3, 1.3, "#fff", opacity=0.6)
        + _form("M-30 -268Q-34 -296 0 -296Q34 -296 30 -268Z", NIGHT, 3)
        + _form("M-32 -270Q0 -278 32 -270Q0 -250 -32 -270Z", INK, 2)
        + rivet(0, -284, 5)
    )


def odile():
    """An owl in spectacles and a shawl, 230 pixels tall. Her face is at (0, -160)."""
    plumage, cream = "#96704c", "#f0e2c2"
    speckles = "".join(
        line(f"M{x + y % 2 * 9 - 5} {y}q5 8 10 0", plumage, 2.2)
        for y in range(-91, -20, 15)
        for x in (-27, -9, 9, 27)[: 4 - y % 2]
    )
    wing = _form("M-52 -124Q-88 -80 -62 -14Q-34 -50 -42 -112Z", shade(plumage, -0.25), 4) + line(
        "M-62 -84Q-68 -54 -61 -30M-52 -84Q-54 -60 -54 -42", WALNUT, 1.6
    )
    eye = (
        circle(-24, -160, 16, radial("#ffd968", "#e08a25"), **LINE)
        + circle(-23, -160, 9, INK)
        + circle(-27, -165, 3.2, "#fff")
        + path("M-40 -163A16 16 0 0 1 -8 -163Q-24 -171 -40 -163Z", shade(plumage, 0.3), **LINE)
        + circle(-24, -159, 21, "none", stroke=BRASS, stroke_width=3)
    )
    return (
        _form("M0 -150C74 -150 80 -6 0 -6C-80 -6 -74 -150 0 -150Z", plumage, 9)
        + ellipse(0, -62, 42, 52, lit(cream, 0.2))
        + speckles
        + mirrored(wing + line("M-22 -10l-9 10M-22 -10V1M-22 -10l9 10", "#d9a441", 6))
        + _form("M-56 -134H56L68 -96Q30 -96 0 -72Q-30 -96 -68 -96Z", PLUM, 4)
        + line(
            "M-66 -94Q-30 -94 0 -70Q30 -94 66 -94", BRASS, 7, stroke_dasharray="1.5 4", stroke_linecap="butt"
        )
        + _form(
            "M0 -206Q24 -208 38 -202L64 -230Q68 -204 60 -186C78 -140 46 -112 0 -112C-46 -112 -78 -140 -60 -186Q-68 -204 -64 -230L-38 -202Q-24 -208 0 -206Z",
            plumage,
        )
        + path(
            "M0 -178C-20 -206 -58 -190 -55 -156Q-50 -120 0 -122Q50 -120 55 -156C58 -190 20 -206 0 -178Z",
            radial(cream, cream, shade(cream, -0.25)),
            stroke=WALNUT,
            stroke_width=2,
        )
        + mirrored(eye)
        + line("M-4 -162Q0 -166 4 -162", BRASS, 3)
        + _form("M0 -154Q12 -146 0 -126Q-12 -146 0 -154Z", "#e2a13a", 2)
        + circle(0, -96, 9, sphere(TEAL), stroke=BRASS, stroke_width=3)
    )

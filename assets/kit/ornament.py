"""The one ornament style: brass mouldings with quill scrolls, around lacquer, walnut or parchment."""

from kit.palette import *
from kit.svg import *

BRASS_METAL = metal(BRASS)
BRASS_EDGE = shade(BRASS, -0.7)
BUTTON_LOOKS = ("up", "over", "down", "disabled")


def rivet(x, y, radius=3):
    return circle(x, y, radius, sphere(BRASS), stroke=BRASS_EDGE, stroke_width=0.6)


def gem(x, y, radius, colour):
    """A polished stone in a brass setting."""
    return (
        circle(x, y, radius, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=0.8)
        + circle(x, y, radius * 0.78, sphere(colour), stroke=BRASS_EDGE, stroke_width=0.6)
        + ellipse(x - radius * 0.25, y - radius * 0.35, radius * 0.22, radius * 0.14, "#fff", opacity=0.7)
    )


def wire(outline, width=2.5):
    """A raised line of brass."""
    return (
        line(outline, BRASS_EDGE, width + 1.6)
        + line(outline, BRASS, width)
        + place(line(outline, CANDLE, width * 0.3, opacity=0.8), -0.3, -width * 0.2)
    )


def corner():
    """Scrollwork for an upper left corner at (0, 0), about 50 pixels long."""
    arm = wire("M6 6C18 4 30 5 42 10C50 14 47 22 41 20C37 18 39 14 42 15", 2)
    leaf = path("M5 5C16 7 24 14 27 27C14 24 7 16 5 5Z", BRASS_METAL, stroke=BRASS_EDGE, stroke_width=0.8)
    return (
        arm
        + group(arm, transform="matrix(0 1 1 0 0 0)")
        + leaf
        + line("M7 7L24 24", BRASS_EDGE, 0.7)
        + gem(3, 3, 7, TEAL)
    )


def flourish(x, y, width):
    """A centred rule for under a heading."""
    half = width / 2
    return place(
        mirrored(wire(f"M10 0C22 -9 30 7 44 0L{half} 0", 1.4) + rivet(half, 0, 2.2))
        + star(0, 0, 9, 3.5, 4, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=0.7),
        x,
        y,
    )


def frame(x, y, width, height, thickness=7, radius=10, corners=1.0):
    """A moulding centred on the rectangle's edge. `corners` scales the scrollwork; 0 leaves it out."""

    def ring(paint, size, **style):
        return rect(x, y, width, height, "none", radius, stroke=paint, stroke_width=size, **style)

    moulding = (
        ring(BRASS_EDGE, thickness + 2.5)
        + ring(BRASS_METAL, thickness)
        + ring(shade(BRASS, -0.5), thickness * 0.3)
        + place(ring(CANDLE, 0.7, opacity=0.5), -0.6, -thickness * 0.3)
    )
    scrolls = "".join(
        group(
            corner(),
            transform=f"translate({x + width * i} {y + height * j}) "
            f"scale({corners * (1 - 2 * i)} {corners * (1 - 2 * j)})",
        )
        for i in (0, 1)
        for j in (0, 1)
        if corners
    )
    return moulding + scrolls


def _sunken(x, y, width, height, radius, colour=INK, opacity=0.7):
    edge = rect(
        x,
        y,
        width,
        height,
        "none",
        radius,
        stroke=colour,
        stroke_width=min(16, height / 5),
        filter=blur(6),
        opacity=opacity,
    )
    return clipped(rect(x, y, width, height, "#000", radius), edge)


def lacquer(x, y, width, height, colour=NIGHT, radius=10):
    paint = radial(shade(colour, 0.1), shade(colour, -0.45), y=0.3, radius=0.85)
    return rect(x, y, width, height, paint, radius, filter=texture(0.05, 0.18)) + _sunken(
        x, y, width, height, radius
    )


def walnut(x, y, width, height, colour=WALNUT, radius=10):
    return rect(x, y, width, height, lit(colour, 0.2), radius, filter=texture("0.006 0.22", 0.5)) + _sunken(
        x, y, width, height, radius
    )


def parchment(x, y, width, height, radius=6):
    paint = radial((0, shade(PARCHMENT, 0.4)), (0.7, PARCHMENT), (1, mix(PARCHMENT, OAK, 0.35)), radius=0.75)
    return rect(x, y, width, height, paint, radius, filter=texture(0.035, 0.06)) + _sunken(
        x, y, width, height, radius, OAK, 0.5
    )


def panel(x, y, width, height, surface=lacquer, corners=1.0):
    """A framed surface that casts a shadow. Leave 20 pixels around it."""
    return (
        rect(x - 2, y + 2, width + 6, height + 6, INK, 12, filter=blur(6), opacity=0.75)
        + surface(x, y, width, height)
        + frame(x, y, width, height, corners=corners)
    )


def socket(x, y, width, height, radius=8):
    """A recess that holds a piece or an item."""
    return (
        rect(x, y, width, height, vertical(shade(NIGHT, -0.6), NIGHT), radius)
        + _sunken(x, y, width, height, radius)
        + rect(x, y, width, height, "none", radius, stroke=vertical(BRASS_EDGE, BRASS), stroke_width=1.6)
    )


def _button_face(look, colour):
    return {
        "up": vertical(shade(colour, 0.08), shade(colour, -0.55)),
        "over": vertical(shade(colour, 0.3), shade(colour, -0.25)),
        "down": vertical(shade(colour, -0.6), shade(colour, -0.25)),
        "disabled": vertical("#50545e", "#2a2d36"),
    }[look]


def _finish_button(width, height, body, look):
    depth = shadow(3, 0, AMBER, 0.95) if look == "over" else shadow(2, 0 if look == "down" else 2)
    return document(
        width, height, group(body, filter=depth, opacity=0.6 if look == "disabled" else None), centred=True
    )


def button(width, height, look="up", colour=TEAL):
    """A whole picture: a plaque without a label, in one of BUTTON_LOOKS."""
    x, y = width / 2 - 9, height / 2 - 8
    tip = y * 0.8
    outline = (
        f"M{-x} 0Q{-x + tip * 0.3} {-y} {-x + tip} {-y}H{x - tip}Q{x - tip * 0.3} {-y} {x} 0"
        f"Q{x - tip * 0.3} {y} {x - tip} {y}H{-x + tip}Q{-x + tip * 0.3} {y} {-x} 0Z"
    )
    sheen = rect(-x + tip, -y + 3, 2 * (x - tip), y * 0.8, vertical((0, "#fff", 0.16), (1, "#fff", 0)), 4)
    body = (
        path(outline, _button_face(look, colour))
        + sheen
        + wire(outline, 2.6)
        + mirrored(star(x - 1, 0, 6, 2.6, 4, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=0.6))
    )
    return _finish_button(width, height, body, look)


def round_button(size, glyph, look="up", colour=TEAL):
    """A whole picture: a medallion with a glyph that is drawn about (0, 0)."""
    radius = size / 2 - 8
    body = (
        circle(0, 0, radius, _button_face(look, colour), stroke=BRASS_EDGE, stroke_width=5.5)
        + circle(0, 0, radius, "none", stroke=BRASS_METAL, stroke_width=3.5)
        + glyph
    )
    return _finish_button(size, size, body, look)


def arrow(size=14, angle=0):
    """A brass arrowhead about (0, 0) that points right at angle 0."""
    head = path("M12 0L-8 -12Q-2 0 -8 12Z", BRASS_METAL, stroke=BRASS_EDGE, stroke_width=1)
    return place(head, scale=size / 12, angle=angle)


def gear(x, y, radius, teeth=12, colour=BRASS, spokes=5):
    pitch = 360 / teeth
    depth = min(radius * 0.2, radius * 2.4 / teeth)
    rim = (
        through(
            polar(radius - (depth if low else 0), pitch * (tooth + at))
            for tooth in range(teeth)
            for at, low in ((0, True), (0.15, False), (0.45, False), (0.6, True))
        )
        + "Z"
    )
    hole = radius * 0.62
    opening = f"M{hole} 0A{hole} {hole} 0 1 0 {-hole} 0A{hole} {hole} 0 1 0 {hole} 0Z"
    edge = dict(stroke=shade(colour, -0.7), stroke_width=1)
    return place(
        around(rect(0, -radius * 0.07, hole + 2, radius * 0.14, shade(colour, -0.15), **edge), spokes)
        + path(rim + opening, metal(colour), fill_rule="evenodd", **edge)
        + circle(0, 0, radius * 0.2, sphere(colour), **edge)
        + circle(0, 0, radius * 0.07, INK),
        x,
        y,
    )


def heron(fill=BRASS_METAL, **style):
    """The Vantor's emblem, about 100 pixels tall around (0, 0)."""
    return path(
        "M-40 -37L-19 -44C-14 -51 -4 -50 -1 -44L14 -47L0 -40C0 -31 -10 -27 -9 -20C-8 -15 0 -17 8 -12"
        "C20 -5 27 8 34 22C26 19 22 19 16 17L19 23C10 19 2 15 -4 11C-16 3 -21 -10 -18 -21"
        "C-16 -29 -9 -33 -11 -37C-13 -39 -17 -39 -20 -39Z",
        fill,
        **style,
    ) + path("M1 12L4 13L5 30L4 47L12 50H-7L1.5 47L2 30ZM8 15L11 16L17 30L5 37L5 34L13 29Z", fill, **style)


def table_top(colour=WALNUT):
    """The full-screen backdrop of a puzzle: a desk under a lamp."""
    boards = "".join(
        rect(
            0,
            y,
            1024,
            128,
            lit(shade(colour, 0.06 * (y // 128 % 3)), 0.12),
            stroke=INK,
            stroke_width=2,
            filter=texture("0.004 0.16", 0.55, seed=y),
        )
        for y in range(0, 768, 128)
    )
    return (
        boards
        + blended("screen", glow(470, 300, 640, AMBER, 0.3))
        + rect(0, 0, 1024, 768, radial((0.4, INK, 0), (1, INK, 0.92), radius=0.78))
    )

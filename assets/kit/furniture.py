"""What fills the rooms. Things that stand are placed by the middle of their base."""

from random import Random

from kit.masonry import IRON, LAMPLIGHT, beam, contact, gloom, planks
from kit.ornament import rivet
from kit.palette import *
from kit.svg import *

BINDINGS = (WINE, TEAL, OAK, NIGHT, MOSS, PLUM, "#b0793f", WALNUT)
EDGE = dict(stroke="#21160f", stroke_width=1.3)


def shelf(x, y, width, colour=OAK):
    brackets = "".join(
        path(f"M{at} {y + 12}h12v14q-2 18 -12 24Z", cylinder(shade(colour, -0.25)), **EDGE)
        for at in (x + 18, x + width - 30)
    )
    return gloom(x + 3, y + 10, width - 6, 46) + brackets + beam(x, y, width, 14, colour)


def books(x, y, width, height):
    """A row of spines from x rightward, standing on y."""
    random = Random(x + y)
    row, right = "", x + width
    while (thick := height * random.uniform(0.14, 0.27)) < right - x:
        tall, colour = height * random.uniform(0.72, 1), shade(
            random.choice(BINDINGS), random.randint(-2, 1) / 10
        )
        row += (
            rect(x, y - tall, thick, tall, cylinder(colour), 2, stroke=INK, stroke_width=0.8)
            + line(
                "".join(f"M{x + 2} {y - tall * at}h{thick - 4}" for at in (0.12, 0.84, 0.9)),
                BRASS,
                1.1,
                opacity=0.8,
            )
            + rect(
                x + thick * 0.25,
                y - tall * 0.7,
                thick * 0.5,
                tall * 0.16,
                random.choice((PARCHMENT, BRASS, INK)),
                opacity=0.55,
            )
        )
        x += thick
    return row


def book_pile(x, y, width, count):
    random = Random(x + y)
    pile = contact(x, y, width * 0.8)
    for _ in range(count):
        thick, length = width * random.uniform(0.14, 0.2), width * random.uniform(0.8, 1)
        left, y = x - length / 2 + random.uniform(-5, 5), y - thick
        pile += rect(left, y, length, thick, lit(random.choice(BINDINGS), 0.3), 3, **EDGE) + rect(
            left + 7, y + thick * 0.22, length - 8, thick * 0.56, lit(PARCHMENT, 0.3), 2
        )
    return pile


def bookcase(x, y, width, rows, row_height):
    case = rect(x, y, width, rows * row_height, shade(WALNUT, -0.55))
    for row in range(rows):
        top = y + row * row_height
        case += (
            books(x + 12, top + row_height, width - 22, row_height * 0.76)
            + gloom(x, top, width, row_height * 0.5)
            + beam(x, top, width, 11, WALNUT)
        )
    return (
        case
        + beam(x - 4, y, 16, rows * row_height + 16, WALNUT)
        + beam(x + width - 12, y, 16, rows * row_height + 16, WALNUT)
        + beam(x - 12, y - 14, width + 24, 20, OAK)
        + beam(x - 8, y + rows * row_height, width + 16, 22, WALNUT)
    )


def jar(x, y, width, height, colour):
    left, top = x - width / 2, y - height
    return (
        rect(left, top + 6, width, height - 6, cylinder(colour), width / 5, **EDGE)
        + rect(left + width * 0.15, top, width * 0.7, 8, cylinder(PINE), 2, **EDGE)
        + rect(left + width * 0.2, top + height * 0.42, width * 0.6, height * 0.28, PARCHMENT, opacity=0.7)
        + line(f"M{left + width * 0.17} {top + 14}v{height * 0.5}", "#fff", 2, opacity=0.35)
    )


def glass_jar(x, y, width, height):
    """An empty jar of clear glass, with its rim, a glint down its side and its shadow."""
    left, top, rim = x - width / 2, y - height, height / 6
    inset = round(width * 0.13)
    glass = dict(stroke=INK, stroke_width=1.4)
    body = rect(
        left,
        top + rim - 2,
        width,
        height - rim + 2,
        vertical((0, MIST, 0.45), (1, MIST, 0.25)),
        min(16, width / 3),
        **glass,
    )
    mouth = rect(
        left + inset, top, width - 2 * inset, rim, vertical((0, MIST, 0.7), (1, MIST, 0.4)), 3, **glass
    )
    glint = line(f"M{left + width * 0.16} {top + height / 3}V{y - height * 0.23}", "#fffdf2", 3, opacity=0.45)
    foot = ellipse(x, y, width / 2 + 4, 5, INK, opacity=0.5, filter=blur(2))
    return foot + body + mouth + glint


def jars(x, y, count, height=52):
    random = Random(x + y)
    return "".join(
        jar(
            x + i * height * 0.62,
            y,
            height * random.uniform(0.48, 0.6),
            height * random.uniform(0.65, 1),
            shade(random.choice(BINDINGS), 0.1),
        )
        for i in range(count)
    )


def barrel(x, y, height):
    staves = "".join(f"M{at * 0.8} -96Q{at * 1.25} -48 {at * 0.8} 2" for at in (-28, -14, 0, 14, 28))
    body = (
        path(
            "M-32 -98Q-48 -48 -32 -2Q0 8 32 -2Q48 -48 32 -98Z",
            cylinder(OAK),
            filter=texture("0.3 0.02", 0.4),
            **EDGE,
        )
        + line(staves, WALNUT, 0.9)
        + line("M-36 -80Q0 -70 36 -80M-36 -20Q0 -10 36 -20", IRON, 6, stroke_linecap="butt")
        + ellipse(0, -98, 32, 7, lit(PINE, 0.3), stroke=WALNUT, stroke_width=2.5)
    )
    return contact(x, y, height * 0.7) + place(body, x, y, height / 100)


def crate(x, y, width, height, colour=PINE):
    left, top, slat = x - width // 2, y - height, max(9, width // 9)
    brace = line(f"M{left + slat} {y - slat}L{left + width - slat} {top + slat}", "#21160f", slat + 2) + line(
        f"M{left + slat} {y - slat}L{left + width - slat} {top + slat}", shade(colour, -0.12), slat
    )
    return (
        contact(x, y, width * 0.85)
        + planks(left, top, width, height, width // 5, shade(colour, -0.25))
        + brace
        + beam(left, top, slat, height, colour)
        + beam(left + width - slat, top, slat, height, colour)
        + beam(left, top, width, slat, colour)
        + beam(left, y - slat, width, slat, colour)
    )


def drawers(x, y, columns, rows, width, height, colour=OAK):
    """A chest whose upper left corner is (x, y)."""
    chest = rect(x, y, columns * width + 8, rows * height + 8, shade(colour, -0.5), **EDGE)
    for left in range(x + 6, x + columns * width, width):
        for top in range(y + 6, y + rows * height, height):
            chest += (
                rect(left, top, width - 4, height - 4, lit(colour, 0.25), 2, **EDGE)
                + rect(left + 5, top + 5, width - 14, height - 14, "none", 1, stroke=shade(colour, -0.35))
                + rivet(left + width / 2 - 2, top + height / 2 - 2, min(width, height) / 9)
            )
    return group(chest, filter=texture("0.012 0.25", 0.35))


def table(x, y, width, height, colour=OAK, depth=26):
    """(x, y) is the left end of the top's front edge."""
    legs = "".join(beam(at, y, 20, height, shade(colour, -0.2)) for at in (x + 14, x + width - 34))
    top = polygon(
        [(x + depth, y - depth), (x + width - depth, y - depth), (x + width, y), (x, y)],
        vertical(shade(colour, -0.2), shade(colour, 0.22)),
        filter=texture("0.006 0.3", 0.45),
        **EDGE,
    )
    return (
        contact(x + width / 2, y + height, width * 0.75)
        + legs
        + beam(x + 10, y + 10, width - 20, 24, shade(colour, -0.3))
        + top
        + beam(x, y, width, 14, colour)
    )


def pot(x, y, height, colour="#b4633f"):
    body = (
        path("M-48 -80H48L34 0H-34Z", cylinder(colour), **EDGE)
        + gloom(-46, -80, 92, 16, 0.5)
        + rect(-54, -100, 108, 24, cylinder(colour), 4, **EDGE)
    )
    return contact(x, y, height * 0.7) + place(body, x, y, height / 100)


def net(x, y, width, height):
    """A fishing net that hangs between two nails, with cork floats along its hem."""
    drape = (
        f"M{x} {y}Q{x + width / 2} {y + height * 0.3} {x + width} {y}"
        f"Q{x + width * 1.02} {y + height} {x + width * 0.55} {y + height}Q{x} {y + height * 0.9} {x} {y}Z"
    )
    mesh = "".join(
        f"M{at} {y}q{way * height * 0.2} {height * 0.6} {way * height * 0.8} {height}"
        for at in range(x - height, x + width + height, 17)
        for way in (-1, 1)
    )
    return group(
        clipped(path(drape, "#000"), line(mesh, "#b9a57a", 1.4)),
        line(drape, "#b9a57a", 3.5),
        line(drape, EMBER, 10, stroke_dasharray="5 70"),
        filter=shadow(2, 4),
    )


def paper(x, y, width, height, angle=0):
    writing = "".join(
        f"M{-width * 0.36} {row}H{width * 0.36}" for row in range(int(-height * 0.3), int(height * 0.4), 8)
    )
    return place(
        rect(-width / 2, -height / 2, width, height, lit(PARCHMENT, 0.18), filter=shadow(2, 2))
        + line(writing, SEPIA, 1.1, stroke_dasharray="9 3 4 3 14 3", opacity=0.55)
        + rivet(0, 6 - height / 2),
        x,
        y,
        angle=angle,
    )


def rug(x, y, radius, colour=WINE):
    return group(
        *(
            ellipse(x, y, radius * part, radius * part * 0.2, paint)
            for part, paint in (
                (1, shade(colour, -0.3)),
                (0.93, BRASS),
                (0.9, colour),
                (0.66, NIGHT),
                (0.6, colour),
                (0.3, BRASS),
                (0.27, TEAL),
            )
        ),
        ellipse(
            x,
            y,
            radius * 0.78,
            radius * 0.156,
            "none",
            stroke=PARCHMENT,
            stroke_width=4,
            stroke_dasharray="3 14",
        ),
        filter=texture(0.5, 0.4),
    )


def hang_lantern(painting, x, y, size=1.0, chain=0, reach=260, strength=1.1):
    """Adds a burning lantern, and its light, to a painting."""
    cage = (
        line(f"M0 -30v{-chain / size - 4}", IRON, 2.5)
        + path("M-13 -16H13L10 17H-10Z", LAMPLIGHT)
        + ellipse(0, 4, 3.5, 8, "#fffdf0")
        + line("M-13 -16L-10 17M13 -16L10 17M-6 -16L-5 17M6 -16L5 17", IRON, 1.6)
        + path("M-18 -15L-4 -30H4L18 -15ZM-12 16H12L7 23H-7Z", IRON)
    )
    painting.lamp(x, y, reach, AMBER, strength)
    painting.add_glowing(
        glow(x, y, 110 * size, AMBER, 0.5), place(cage, x, y, size), glow(x, y, 30 * size, CANDLE, 0.6)
    )

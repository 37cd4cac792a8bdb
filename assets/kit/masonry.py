"""Walls, floors, roofs, doors and houses."""

from random import Random

from kit.ornament import rivet
from kit.palette import *
from kit.svg import *

IRON = "#2c303c"
LAMPLIGHT = radial("#fff0bd", AMBER, "#c9722e", y=0.7, radius=0.8)


def arch(x, y, width, height):
    return f"M{x} {y + height}V{y + width / 2}a{width / 2} {width / 2} 0 0 1 {width} 0V{y + height}Z"


def gloom(x, y, width, height, opacity=0.7):
    """The shadow under an overhang."""
    return rect(x, y, width, height, vertical((0, INK, opacity), (1, INK, 0)))


def contact(x, y, width, opacity=0.75):
    """The shadow where something stands."""
    return glow(x, y, width, INK, opacity * 1.3, 0.2)


def beam(x, y, width, height, colour=OAK):
    along = width > height
    return rect(
        x,
        y,
        width,
        height,
        lit(colour, 0.35) if along else cylinder(colour),
        2,
        stroke=shade(colour, -0.8),
        stroke_width=1.4,
        filter=texture("0.008 0.25" if along else "0.25 0.008", 0.55),
    )


def planks(x, y, width, height, size, colour=OAK):
    """Upright boards."""
    random = Random(x + y + size)
    boards = ""
    for left in range(x, x + width, size):
        paint = shade(mix(colour, STONE, random.uniform(0, 0.2)), random.uniform(-0.25, 0.08))
        boards += rect(
            left,
            y,
            size,
            height,
            horizontal((0, shade(paint, 0.14)), (0.1, paint), (1, shade(paint, -0.2))),
            stroke=shade(colour, -0.8),
            stroke_width=1.8,
        ) + ellipse(
            left + size * random.uniform(0.3, 0.7),
            y + height * random.random(),
            size * 0.07,
            size * 0.16,
            shade(paint, -0.45),
            stroke=shade(paint, -0.15),
            stroke_width=size * 0.08,
        )
    return group(clipped(rect(x, y, width, height, "#000"), boards), filter=texture("0.2 0.007", 0.55))


def stones(x, y, width, height, size=26, colour=STONE):
    random = Random(x + y + size)
    blocks = rect(x, y, width, height, shade(colour, -0.62))
    for top in range(y, y + height, size):
        left = x - random.uniform(0, size)
        while left < x + width:
            length = size * random.uniform(1.2, 2.4)
            paint = shade(
                mix(colour, random.choice((OAK, DUSK, MOSS)), random.uniform(0, 0.2)),
                random.uniform(-0.2, 0.1),
            )
            blocks += rect(
                left + 1,
                top + 1,
                length - 2,
                size - 2,
                vertical((0, shade(paint, 0.25)), (0.18, paint), (1, shade(paint, -0.25))),
                size / 6,
            )
            left += length
    return group(clipped(rect(x, y, width, height, "#000"), blocks), filter=texture(0.07, 0.4))


def shingles(outline, x, y, width, height, colour, size=16):
    """A roof of any outline inside the given box."""
    random = Random(x + y)
    tiles = "".join(
        rect(
            left + row % 2 * size / 2,
            top,
            size,
            size * 1.3,
            lit(shade(colour, random.randint(-6, 2) / 20), 0.3),
            size * 0.4,
            stroke=shade(colour, -0.7),
            stroke_width=0.9,
        )
        for row, top in enumerate(range(y + height, y - size, -size * 2 // 3))
        for left in range(x - size, x + width, size)
    )
    return clipped(path(outline, "#000"), tiles) + line(outline, shade(colour, -0.75), 2.5)


def _rows(top, first, growth):
    """The (top, height) of rows that grow as they come nearer."""
    while top < 768:
        yield top, first
        top += first
        first *= growth


def floorboards(top, colour=OAK, centre=512, width=52):
    """Boards that run toward the viewer."""
    random = Random(top)
    boards = "".join(
        polygon(
            [
                (centre + i * width, top),
                (centre + (i + 1) * width, top),
                (centre + (i + 1) * width * 2.1, 768),
                (centre + i * width * 2.1, 768),
            ],
            shade(colour, random.uniform(-0.3, 0.05)),
            stroke=shade(colour, -0.8),
            stroke_width=1.8,
        )
        for i in range(-14, 14)
    )
    return group(boards, filter=texture("0.09 0.02", 0.4)) + gloom(0, top, 1024, 70)


def decking(top, colour=OAK):
    """Boards that run across. Clip it to the shape of a jetty or a table."""
    random = Random(top)
    return group(
        *(
            rect(
                -5,
                y,
                1034,
                height,
                lit(shade(mix(colour, STONE, random.uniform(0.05, 0.3)), random.uniform(-0.2, 0.1)), 0.2),
                stroke=INK,
                stroke_width=1 + height / 14,
            )
            for y, height in _rows(top, 9, 1.13)
        ),
        filter=texture("0.007 0.25", 0.55),
    )


def cobbles(top, colour=STONE):
    random = Random(top)
    paving = rect(0, top, 1024, 768 - top, shade(colour, -0.65))
    for y, height in _rows(top, 5, 1.115):
        x = -random.uniform(0, 40)
        while x < 1024:
            width = height * random.uniform(2, 3.4)
            paint = shade(mix(colour, OAK, random.randint(0, 3) / 10), random.randint(-5, 1) / 20)
            paving += rect(
                x,
                y + random.uniform(-0.08, 0.08) * height,
                width * 0.95,
                height * 0.9,
                lit(paint, 0.3),
                height / 2,
            )
            x += width
    return group(paving, filter=texture(0.06, 0.3))


def window(x, y, width, height, glass=LAMPLIGHT, frame=WALNUT):
    bars = line(
        f"M{x + width / 2} {y}v{height}M{x} {y + height * 0.42}h{width}M{x} {y + height * 0.71}h{width}",
        frame,
        1.5 + width / 40,
    )
    return (
        path(arch(x, y, width, height), glass, stroke=frame, stroke_width=2 + width / 14)
        + bars
        + rect(x - width * 0.12, y + height, width * 1.24, 3 + width / 16, lit(shade(frame, 0.2)), 2)
    )


def doorway(x, y, width, height, colour=STONE):
    """A ring of stones around an arch, and a doorstep."""
    outline, thickness = (
        arch(x - width * 0.07, y - width * 0.07, width * 1.14, height + width * 0.07)[:-1],
        width * 0.16,
    )
    return (
        line(outline, shade(colour, -0.7), thickness + 3, stroke_linecap="butt")
        + line(
            outline,
            shade(colour, 0.15),
            thickness,
            stroke_dasharray=f"{width * 0.2} 2",
            stroke_linecap="butt",
            filter=texture(0.08, 0.4),
        )
        + rect(x - width * 0.22, y + height - 2, width * 1.44, width * 0.11, lit(colour, 0.45), 3, stroke=INK)
    )


def door(x, y, width, height, colour=TEAL):
    straps = "".join(
        path(f"M{x} {y + height * at - 4}h{width * 0.6}l9 4l-9 4H{x}Z", IRON)
        + rivet(x + width * 0.15, y + height * at, 2)
        + rivet(x + width * 0.5, y + height * at, 2)
        for at in (0.36, 0.82)
    )
    ring = circle(x + width * 0.8, y + height * 0.6, width * 0.07, "none", stroke=BRASS, stroke_width=2.6)
    outline = arch(x, y, width, height)
    return clipped(
        path(outline, "#000"),
        planks(x, y, width, height, width // 5 + 1, colour),
        straps,
        ring,
        line(outline, INK, 10, filter=blur(4)),
    )


def house(x, ground, width, height, wall=PARCHMENT, roof=WINE):
    """A half-timbered gable end. Returns the building and, to be added as glowing, its windows."""
    top, middle, peak = ground - height, x + width / 2, ground - height - int(width * 0.62)
    storey, timber = ground - height // 2, max(3, width / 30)
    gable = through([(x, storey), (x, top), (middle, peak + 12), (x + width, top), (x + width, storey)]) + "Z"
    framing = (
        f"M{x} {top}h{width}M{x + width * 0.14} {top}L{x} {storey}M{x + width * 0.86} {top}L{x + width} {storey}"
        f"M{middle} {top}V{storey}M{x + width * 0.3} {top}v{-width * 0.34}M{x + width * 0.7} {top}v{-width * 0.34}"
    )
    eaves = (
        through(
            [
                (x - width * 0.13, top + 12),
                (middle, peak - width * 0.14),
                (x + width * 1.13, top + 12),
                (x + width, top + 14),
                (middle, peak + 14),
                (x, top + 14),
            ]
        )
        + "Z"
    )
    building = (
        stones(int(x + width * 0.72), peak, width // 8, int(width * 0.5), max(6, width // 18), "#9a6a58")
        + stones(x + 5, storey, width - 10, ground - storey, max(7, width // 12))
        + gloom(x + 5, storey, width - 10, height / 7)
        + path(gable, lit(wall, 0.2), filter=texture(0.04, 0.25))
        + line(gable + framing, WALNUT, timber)
        + clipped(path(gable, "#000"), place(path(eaves, INK, opacity=0.55, filter=blur(5)), 0, 12))
        + shingles(eaves, x - width // 6, peak - width // 6, width * 4 // 3, width, roof, max(7, width // 13))
    )
    size = width * 0.17
    windows = window(middle - size / 2, top - size * 1.9, size, size * 1.4) + "".join(
        window(x + width * at - size / 2, top + height * 0.12, size, min(size * 1.6, height * 0.3))
        for at in (0.31, 0.69)
    )
    return building, windows

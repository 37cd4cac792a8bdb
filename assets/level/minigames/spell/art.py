"""The Heron Seal: four stone rings of a spell, and a stream carved across them from a spring on the plate to the
heron's pool in the middle stone. Each ring carries its own stretch of the stream, which meets its neighbours'
at one turn only, so that the stream runs whole when, and only when, every ring stands right."""

import math

from kit.puzzle import *

SEAL = (512, 372)
# Outer and inner radius of each disc, from the outside in; the last is the middle stone.
DISCS = {"outer": (232, 173), "middle": (171, 119), "inner": (117, 67), "centre": (65, 0)}
RUNES = {"outer": 16, "middle": 12, "inner": 8}
# Where the stream crosses from the plate into each ring and on into the next, in degrees clockwise from the
# right; the last is where it enters the middle stone, under the heron's feet. Each ring takes it round by
# its own sweep, so that no two stretches look alike.
CROSSINGS = {"outer": (-90, 25), "middle": (25, -115), "inner": (-115, -270)}
SPRING = CROSSINGS["outer"][0]
POOL = (0, 36)  # the pool about the heron's feet, on the middle stone
STREAM = 15  # the width of the stream between the outer edges of its banks
BEND = 18  # the radius of the stream's bends, from square across a ring to along it


def annulus(outer, inner):
    def loop(radius):
        return f"M{radius} 0A{radius} {radius} 0 1 0 {-radius} 0A{radius} {radius} 0 1 0 {radius} 0Z"

    return loop(outer) + (loop(inner) if inner else "")


def bend(start, corner, end, steps=12):
    """A curve from start towards the corner and round to end, tangent to both legs."""
    return [
        tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(start, corner, end))
        for t in (i / steps for i in range(steps + 1))
    ]


def course(name):
    """The points of a ring's stretch of the stream, from beyond its outer edge to beyond its inner one: square
    across the outer edge, round along the middle of the ring, and square across the inner edge."""
    outer, inner = DISCS[name]
    start, end = CROSSINGS[name]
    middle = (outer + inner) / 2
    turn = math.degrees(BEND / middle) * (1 if end > start else -1)
    arc = [polar(middle, start + turn + (end - start - 2 * turn) * i / 60) for i in range(61)]
    return (
        [polar(outer + 6, start)]
        + bend(polar(middle + BEND, start), polar(middle, start), arc[0])
        + arc
        + bend(arc[-1], polar(middle, end), polar(middle - BEND, end))
        + [polar(inner - 6, end)]
    )


def centre_course():
    """From the edge of the middle stone, straight up to the pool."""
    entry = CROSSINGS["inner"][1]
    return [polar(72, entry), polar(52, entry), POOL]


def spring_course():
    return [polar(256, SPRING), polar(228, SPRING)]


def stream(points, lit):
    """Water between two brass banks, which the eye follows across the joins."""
    outline = through(points)
    if lit:
        return line(outline, CANDLE, STREAM, stroke_linejoin="round") + line(
            outline, shade(AMBER, 0.2), STREAM - 7, stroke_linejoin="round"
        )
    return (
        line(outline, shade(BRASS, -0.35), STREAM, stroke_linejoin="round")
        + line(outline, BRASS, STREAM - 2.5, stroke_linejoin="round")
        + line(outline, shade(TEAL, -0.25), STREAM - 7, stroke_linejoin="round")
        + line(outline, VERDIGRIS, 1.6, stroke_linejoin="round", opacity=0.8)
    )


def rune(index, size):
    """A stem with branches, which the bits of the index choose, pointing out of the ring."""
    bits = index % 15 + 1
    branches = [
        f"M0 {-size * 0.4:.1f}L{size * 0.55:.1f} {-size:.1f}",
        f"M0 {-size * 0.4:.1f}L{-size * 0.55:.1f} {-size:.1f}",
        f"M0 {size * 0.2:.1f}L{size * 0.55:.1f} {size * 0.75:.1f}",
        f"M{-size * 0.45:.1f} 0L{size * 0.45:.1f} {-size * 0.25:.1f}",
    ]
    return f"M0 {-size:.1f}V{size:.1f}" + "".join(b for i, b in enumerate(branches) if bits >> i & 1)


def runes(name, colour, width):
    """Runes round the middle of the ring, save where the stream runs."""
    outer, inner = DISCS[name]
    middle, count, size = (outer + inner) / 2, RUNES[name], (outer - inner) * 0.16
    water = course(name)
    marks = []
    for i in range(count):
        angle = 360 * i / count + 180 / count
        x, y = polar(middle, angle)
        if min(math.dist((x, y), point) for point in water) < STREAM / 2 + size + 6:
            continue
        marks.append(place(line(rune(i + count, size), colour, width), x, y, angle=angle + 90))
    return "".join(marks)


def carving(name, lit):
    outer, inner = DISCS[name]
    if name == "centre":
        water = stream(centre_course(), lit) + ellipse(
            *POOL,
            24,
            9,
            CANDLE if lit else shade(TEAL, -0.25),
            stroke=CANDLE if lit else BRASS,
            stroke_width=2.5,
        )
        marks = place(heron(fill=CANDLE if lit else BRASS), 0, -8, 0.85)
    else:
        water = stream(course(name), lit)
        colour = CANDLE if lit else BRASS
        marks = (
            runes(name, shade(BRASS, -0.35), 4.5) + runes(name, colour, 2)
            if not lit
            else runes(name, colour, 3)
        )
    body = clipped(
        path(annulus(outer - 5, inner + 4 if inner else 0), "#000", clip_rule="evenodd"), water, marks
    )
    return group(body, filter=shadow(5, 0, AMBER, 0.9)) if lit else body


def disc(name, look):
    outer, inner = DISCS[name]
    stone = {"outer": STONE, "middle": shade(STONE, -0.12), "inner": shade(STONE, -0.22), "centre": WINE}[
        name
    ]
    face = path(
        annulus(outer, inner),
        radial(shade(stone, 0.25), stone, shade(stone, -0.4), radius=0.7),
        fill_rule="evenodd",
        filter=texture(0.08, 0.25, seed=outer),
    )
    rim = circle(0, 0, outer - 1.5, "none", stroke=BRASS_EDGE, stroke_width=3) + (
        circle(0, 0, inner + 1.5, "none", stroke=INK, stroke_width=3, opacity=0.8) if inner else ""
    )
    shading = circle(0, 0, outer - 4, "none", stroke=CANDLE, stroke_width=1.2, opacity=0.35)
    if look == "over":
        rim += circle(0, 0, outer - 3, "none", stroke=VERDIGRIS, stroke_width=4, filter=blur(1.5))
    return group(face, shading, rim, carving(name, look == "active"), filter=shadow(3, 4))


def plate(lit):
    x, y = SEAL
    ground = panel(162, 92, 700, 560)
    well = circle(
        x, y, 252, radial(shade(NIGHT, -0.2), shade(NIGHT, -0.75)), stroke=BRASS_EDGE, stroke_width=4
    )
    ring = circle(x, y, 252, "none", stroke=BRASS_METAL, stroke_width=7)
    studs = place(around(rivet(0, -252, 3.2), 20), x, y)
    light = glow(x, y, 300, AMBER, 0.55) if lit else ""
    return ground + light + well + ring + studs


def spring(lit):
    """The stream's source on the plate: a spout on the brass ring, from which it runs to the outer ring."""
    head = circle(0, 0, 9, CANDLE if lit else BRASS_METAL, stroke=BRASS_EDGE, stroke_width=1.2) + circle(
        0, 0, 4.5, shade(AMBER, 0.2) if lit else shade(TEAL, -0.25)
    )
    body = place(stream(spring_course(), lit) + place(head, *polar(256, SPRING)), *SEAL)
    return group(body, filter=shadow(4, 0, AMBER, 0.9)) if lit else body


def make(out):
    props = (
        lying("book", 95, 250, 130, 16),
        lying("candle", 930, 250, 150),
        lying("moonflower", 100, 520, 110),
        lying("hourglass", 925, 520, 110, -8),
    )
    out.png("background", document(1024, 768, plate(False), *props))
    out.png("background_empty", document(1024, 768, plate(True), *props))
    out.png("lines", document(1024, 768, spring(False)))
    out.png("lines_active", document(1024, 768, spring(True)))
    for name, (outer, _) in DISCS.items():
        size = 2 * outer + 24
        for look in ("normal", "over", "active"):
            piece(out, f"{name}_{look}", size, size, disc(name, look))

    turned = {"outer": 90, "middle": -120, "inner": 270, "centre": 240}
    discs = (place(disc(name, "normal"), *SEAL, angle=turned[name]) for name in DISCS)
    thumbnail(out, SEAL[0], SEAL[1], 540, plate(False), spring(False), *discs)

"""The Heron Seal: four stone rings of a spell, whose star joins up when each is turned back into place."""

import math

from kit.puzzle import *

SEAL = (512, 372)
STAR = 222  # the reach of the star's points
# Outer and inner radius of each disc, from the outside in; the last is the middle stone.
DISCS = {"outer": (232, 173), "middle": (171, 119), "inner": (117, 67), "centre": (65, 0)}
RUNES = {"outer": 16, "middle": 12, "inner": 8}


def annulus(outer, inner):
    def loop(radius):
        return f"M{radius} 0A{radius} {radius} 0 1 0 {-radius} 0A{radius} {radius} 0 1 0 {radius} 0Z"

    return loop(outer) + (loop(inner) if inner else "")


def star_lines():
    points = [polar(STAR, -90 + 144 * i) for i in range(5)]
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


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


def carving(name, colour, width, glowing):
    outer, inner = DISCS[name]
    lines = line(star_lines(), colour, width) if name != "centre" else ""
    marks = ""
    if name in RUNES:
        middle = (outer + inner) / 2
        count = RUNES[name]
        marks = "".join(
            place(
                line(rune(i + count, (outer - inner) * 0.2), colour, width * 0.55),
                *polar(middle, 360 * i / count - 90 + 180 / count),
                angle=360 * i / count,
            )
            for i in range(count)
        )
    else:
        marks = place(heron(fill=colour), 0, 2, 1.1)
    body = clipped(
        path(annulus(outer - 5, max(inner - 1, 0) + 5 if inner else 0), "#000", clip_rule="evenodd"),
        lines,
        marks,
    )
    return group(body, filter=shadow(5, 0, AMBER, 0.9)) if glowing else body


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
    if look == "active":
        inlay = carving(name, CANDLE, 3.2, True)
    else:
        inlay = carving(name, shade(BRASS, -0.35), 5, False) + carving(name, BRASS, 2.2, False)
    return group(face, shading, rim, inlay, filter=shadow(3, 4))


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


def pointers(lit):
    """Five fixed marks beyond the rings, at the points of the star."""
    colour = CANDLE if lit else shade(BRASS, -0.2)
    mark = polygon([(-9, -252), (0, -234), (9, -252)], colour, stroke=BRASS_EDGE, stroke_width=0.8)
    marks = place(around(mark, 5), *SEAL)
    return group(marks, filter=shadow(4, 0, AMBER, 0.9)) if lit else marks


def make(out):
    props = (
        lying("book", 95, 250, 130, 16),
        lying("candle", 930, 250, 150),
        lying("moonflower", 100, 520, 110),
        lying("hourglass", 925, 520, 110, -8),
    )
    out.png("background", document(1024, 768, plate(False), *props))
    out.png("background_empty", document(1024, 768, plate(True), *props))
    out.png("lines", document(1024, 768, pointers(False)))
    out.png("lines_active", document(1024, 768, pointers(True)))
    for name, (outer, _) in DISCS.items():
        size = 2 * outer + 24
        for look in ("normal", "over", "active"):
            piece(out, f"{name}_{look}", size, size, disc(name, look))

    turned = {"outer": 90, "middle": -120, "inner": 270, "centre": 240}
    discs = (place(disc(name, "normal"), *SEAL, angle=turned[name]) for name in DISCS)
    thumbnail(out, SEAL[0], SEAL[1], 540, plate(False), pointers(False), *discs)

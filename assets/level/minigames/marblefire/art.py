"""Marble shooter: a brass turret in the middle of a walnut tray, and a groove that winds round it from a
pipe to the well where lost marbles drop."""

import math

from kit.puzzle import *

CANON = (512, 392)
RADIUS = 18
STEP = 8  # pixels of track to one travel unit of its points
TURN = (-125, 195)  # where the groove starts and ends, in degrees round the turret
REACH = (380, 215)  # the half-widths of the groove's ellipse where it starts
SHRINK = 0.15  # how much nearer the turret it ends
MARBLES = {1: TEAL, 2: WINE, 3: AMBER, 4: SAPPHIRE}
BURST_FRAMES = 8
BURST_SIZE = 96
# The opening plate, about its middle, which the level sets over the top of the groove: the chain waits while it
# shows, so it covers nothing in play, and the turret and the pipe stay in sight.
INTRO_PLATE = (-180, -65, 360, 130)


def groove_point(fraction):
    degrees = TURN[0] + (TURN[1] - TURN[0]) * fraction
    scale = 1 - SHRINK * fraction
    angle = math.radians(degrees)
    return (CANON[0] + REACH[0] * scale * math.cos(angle), CANON[1] + REACH[1] * scale * math.sin(angle))


def track():
    """Points a step apart along the groove, rounded to hundredths of a pixel."""
    fine = [groove_point(i / 8000) for i in range(8001)]
    points, along, wanted = [fine[0]], 0.0, STEP
    for (x0, y0), (x1, y1) in zip(fine, fine[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        while along + length >= wanted:
            part = (wanted - along) / length
            points.append((x0 + (x1 - x0) * part, y0 + (y1 - y0) * part))
            wanted += STEP
        along += length
    return [(round(x, 2), round(y, 2)) for x, y in points]


def track_script(points):
    """The level's "path": the first point, then each step in hundredths of a pixel."""
    numbers = [points[0][0], points[0][1]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        numbers += [round((x1 - x0) * 100), round((y1 - y0) * 100)]
    rows = ",\n".join(
        "    " + ", ".join(f"{n:g}" for n in numbers[i : i + 12]) for i in range(0, len(numbers), 12)
    )
    header = "-- Made by art.py along with the groove."
    return f"{header}\nreturn {{\n  distance = {STEP},\n  points = {{\n{rows}\n  }},\n}}\n"


def groove(points):
    outline = through(points)
    return (
        line(outline, INK, 2 * RADIUS + 14, opacity=0.55, filter=blur(4))
        + line(outline, BRASS_EDGE, 2 * RADIUS + 10)
        + line(outline, BRASS_METAL, 2 * RADIUS + 6)
        + line(outline, vertical(shade(NIGHT, -0.6), NIGHT), 2 * RADIUS + 1)
        + place(line(outline, CANDLE, 1.2, opacity=0.3), 0, -RADIUS + 1)
    )


def pipe_mouth(x, y, angle):
    barrel = rect(-40, -26, 46, 52, cylinder(BRASS), 6, stroke=BRASS_EDGE, stroke_width=2)
    lip = rect(0, -30, 12, 60, metal(BRASS), 4, stroke=BRASS_EDGE, stroke_width=2)
    hole = ellipse(10, 0, 5, 21, INK)
    return place(
        group(barrel + lip + hole + rivet(-28, -16) + rivet(-28, 16), filter=shadow(4, 4)), x, y, angle=angle
    )


def well(x, y):
    """Where a chain that gets through drops away."""
    return (
        circle(x, y, 40, INK, opacity=0.6, filter=blur(5))
        + circle(x, y, 34, radial(INK, shade(NIGHT, -0.5)), stroke=BRASS_EDGE, stroke_width=3)
        + circle(x, y, 34, "none", stroke=BRASS_METAL, stroke_width=6)
        + place(around(rivet(0, -34, 2.6), 8), x, y)
        + glow(x, y + 4, 20, EMBER, 0.35)
    )


def base():
    """The fixed ring under the turret."""
    x, y = CANON
    return group(
        circle(x, y, 62, metal(BRASS), stroke=BRASS_EDGE, stroke_width=3)
        + circle(x, y, 50, lit(WALNUT), stroke=BRASS_EDGE, stroke_width=2)
        + place(around(rivet(0, -56, 3), 12), x, y)
        + place(around(star(0, -42, 5, 2, 4, BRASS, opacity=0.5), 4), x, y, angle=45),
        filter=shadow(6, 5),
    )


def turret():
    """The cannon, about its pivot, pointing right; its marble sits at the muzzle."""
    barrel = path("M0 -15H54L62 -19V19L54 15H0Z", cylinder(BRASS), stroke=BRASS_EDGE, stroke_width=2)
    bands = rect(34, -17, 6, 34, metal(BRASS), 2, stroke=BRASS_EDGE) + rect(
        46, -22, 8, 44, metal(BRASS), 2, stroke=BRASS_EDGE
    )
    body = circle(0, 0, 36, sphere(shade(BRASS, -0.1)), stroke=BRASS_EDGE, stroke_width=2.5)
    return group(barrel + bands + body + gem(0, 0, 13, TEAL), filter=shadow(4, 4))


def marble(colour):
    swirl = path(
        "M-11 -6C-4 -14 8 -10 9 -2C10 6 1 9 -3 4C-6 0 -1 -4 3 -1",
        "none",
        stroke=shade(colour, 0.55),
        stroke_width=4,
        opacity=0.8,
    )
    return (
        circle(
            0,
            0,
            RADIUS,
            radial(shade(colour, 0.35), colour, shade(colour, -0.6), radius=0.6),
            stroke=shade(colour, -0.7),
            stroke_width=1.5,
        )
        + place(swirl, scale=RADIUS / 16)
        + circle(0, 0, RADIUS * 0.45, "#fff", opacity=0.18, filter=blur(3))
    )


def burst(progress):
    sparks = around(place(star(0, 0, 7, 2.4, 4, CANDLE), 0, -12 - 30 * progress, 1 - 0.6 * progress), 10)
    return group(
        glow(0, 0, 20 + 26 * progress, AMBER), place(sparks, angle=30 * progress), opacity=1 - progress**2
    )


def tray():
    return panel(60, 100, 904, 570, surface=walnut, corners=1.2)


def ending():
    rays = around(polygon([(-9, -90), (0, -230), (9, -90)], vertical((0, CANDLE, 0), (1, CANDLE, 0.7))), 18)
    ring = "".join(place(marble(MARBLES[1 + i % 4]), *polar(120, i * 30)) for i in range(12))
    return glow(0, 0, 260, AMBER, 0.8) + rays + ring + place(heron(stroke=BRASS_EDGE), 0, 0, 1.1)


def make(out):
    points = track()
    start, end = points[0], points[-1]
    heading = math.degrees(math.atan2(points[1][1] - start[1], points[1][0] - start[0]))
    out.text("track.lua", track_script(points))
    board(out, tray(), groove(points), well(*end), pipe_mouth(*start, heading), base())
    piece(out, "turret", 140, 140, turret())
    for number, colour in MARBLES.items():
        piece(out, f"marble{number}", 2 * RADIUS + 6, 2 * RADIUS + 6, marble(colour))
    animation(out, "burst", [burst(i / (BURST_FRAMES - 1)) for i in range(BURST_FRAMES)], BURST_SIZE, 45)
    piece(out, "ending", 560, 560, ending())
    piece(out, "intro", 400, 170, panel(*INTRO_PLATE, corners=0.6))
    marbles = "".join(place(marble(MARBLES[1 + i % 4]), x, y) for i, (x, y) in enumerate(points[::5][:14]))
    thumbnail(out, 512, 392, 760, tray(), groove(points), marbles, base(), place(turret(), *CANON, angle=-40))

"""Sky, water and things that grow. Each function draws the same thing every time for the same arguments."""

import math
from random import Random

from kit.palette import *
from kit.svg import *


def night_sky(horizon, moon_x, moon_y):
    random = Random(horizon)
    sky = rect(
        0, 0, 1024, horizon + 2, vertical((0, "#0f1730"), (0.45, "#283863"), (0.8, "#666a96"), (1, "#d9a083"))
    )
    stars = "".join(
        circle(
            random.uniform(0, 1024),
            random.uniform(0, 1) ** 1.6 * horizon * 0.7,
            random.uniform(0.4, 1.3),
            CANDLE,
            opacity=random.uniform(0.3, 0.9),
        )
        for _ in range(150)
    )
    moon = glow(moon_x, moon_y, 230, MIST, 0.5) + circle(
        moon_x, moon_y, 36, radial("#fffbea", "#ece6d2", x=0.4, y=0.4), filter=texture(0.06, 0.16)
    )
    clouds = ""
    for _ in range(13):
        x, y, width = random.uniform(0, 1024), random.uniform(0.3, 0.92) * horizon, random.uniform(90, 210)
        clouds += ellipse(x, y + 5, width, 8, mix(MIST, "#f0b08c", y / horizon), opacity=0.4) + ellipse(
            x + 10, y - 2, width * 0.85, 11, mix(NIGHT, DUSK, y / horizon), opacity=0.65
        )
    return sky + stars + moon + group(group(clouds, filter=rough(34, "0.018 0.05")), filter=blur(1.6))


def hills(base, height, colour, seed):
    def rise(x):
        return sum(
            math.sin(x / wave + seed * wave) * part for wave, part in ((170, 0.3), (71, 0.14), (29, 0.04))
        )

    ridge = [(x, base - height * (0.55 + rise(x))) for x in range(-8, 1040, 8)]
    return polygon([(-8, base)] + ridge + [(1032, base)], vertical(colour, mix(colour, MIST, 0.3)))


def pine(x, y, height, colour):
    random = Random(x)
    side = [
        (
            height * (0.025 * tier + 0.02) * (1 if tip else 0.45) * random.uniform(0.8, 1.2),
            height * (0.1 * tier - 0.9),
        )
        for tier in range(9)
        for tip in (True, False)
    ]
    outline = [(0, -height)] + side + [(0, 0)] + [(-dx, dy + height * 0.02) for dx, dy in reversed(side)]
    return polygon([(x + dx, y + dy) for dx, dy in outline], colour)


def pines(left, right, y, height, colour):
    random = Random(left + y)
    return "".join(
        pine(x + random.uniform(-6, 6), y, height * random.uniform(0.55, 1), colour)
        for x in range(left, right, max(5, height // 5))
    )


def mist(y, thickness=30, opacity=0.4):
    random = Random(y)
    wisps = "".join(
        ellipse(
            x + random.uniform(-50, 50),
            y + random.uniform(-0.5, 0.5) * thickness,
            random.uniform(110, 220),
            thickness * random.uniform(0.3, 0.7),
            MIST,
            opacity=opacity * random.uniform(0.4, 1),
        )
        for x in range(0, 1100, 140)
    )
    return group(group(wisps, filter=rough(40, "0.012 0.04")), filter=blur(9))


def lake(horizon, reflected, moon_x):
    """Water from the horizon down, which mirrors what stands above it."""
    random = Random(horizon)
    mirror = group(
        group(reflected, transform=f"translate(0 {2 * horizon}) scale(1 -1)"), filter=rough(26, "0.008 0.22")
    )
    glints = ""
    for _ in range(190):
        depth = random.uniform(0, 1) ** 1.4
        x = random.gauss(moon_x, 14 + 46 * depth) if random.random() < 0.55 else random.uniform(0, 1024)
        near_moon = abs(x - moon_x) < 80
        glints += ellipse(
            x,
            horizon + 4 + depth * 330,
            random.uniform(4, 10 + 24 * depth),
            0.5 + depth,
            "#eef3e6",
            opacity=random.uniform(0.2, 0.75) if near_moon else 0.13,
        )
    water = rect(0, horizon, 1024, 768, "#000")
    return clipped(
        water,
        rect(0, horizon, 1024, 768, NIGHT),
        mirror,
        rect(0, horizon, 1024, 768 - horizon, vertical((0, TEAL, 0.22), (1, "#0e2334", 0.85))),
        glints,
    )


def leaf(x, y, length, angle, colour):
    return place(path("M0 0Q4 -4 10 0Q4 4 0 0Z", colour), x, y, length / 10, angle)


def foliage(x, y, radius_x, radius_y, colour=MOSS, leaf_size=15):
    """A mass of leaves, dark within and lighter toward the upper left."""
    random = Random(x * 7 + y)
    leaves = []
    for _ in range(int(radius_x * radius_y * 15 / leaf_size**2)):
        dx, dy = polar(math.sqrt(random.random()), random.uniform(0, 360))
        light = random.uniform(-0.25, 0.2) - 0.26 * dy - 0.12 * dx - 0.12
        paint = mix(colour, "#c9d67a", light) if light > 0 else shade(colour, light * 1.3)
        leaves.append(
            (
                light,
                leaf(
                    x + dx * radius_x,
                    y + dy * radius_y,
                    leaf_size * random.uniform(0.7, 1.3),
                    math.degrees(math.atan2(dy + 0.5, dx)) + random.uniform(-50, 50),
                    paint,
                ),
            )
        )
    return ellipse(x, y, radius_x * 0.92, radius_y * 0.92, shade(colour, -0.65)) + "".join(
        s for _, s in sorted(leaves)
    )


def vine(x, y, length, colour=MOSS):
    random = Random(x + y)
    points = [(x + 9 * math.sin(step / 22 + x), y + step) for step in range(0, length, 7)]
    return line(through(points), shade(colour, -0.5), 1.5) + "".join(
        leaf(
            px,
            py,
            random.uniform(11, 18),
            random.choice((30, 150)) + random.uniform(-30, 30),
            shade(colour, random.uniform(-0.4, 0.2)),
        )
        for px, py in points
    )


def fern(x, y, size, colour=MOSS):
    random = Random(x + y)
    fronds = ""
    for lean in (-75, 72, -52, 50, -28, 30, -8, 10):
        px, py, heading = x, y, lean * 0.6 - 90
        paint = shade(colour, random.uniform(-0.35, 0.15))
        for step in range(13):
            px, py = polar(size / 13, heading, px, py)
            heading += lean * 0.09
            length = size * 0.2 * math.sin(math.pi * (step + 2) / 15.5)
            fronds += leaf(px, py, length, heading - 62, paint) + leaf(
                px, py, length, heading + 62, shade(paint, -0.2)
            )
    return fronds


def reeds(left, right, y, height, colour=MOSS):
    random = Random(left + y)
    stalks = ""
    for index in range((right - left) // 4):
        x, tall, lean = (
            random.uniform(left, right),
            height * random.uniform(0.45, 1),
            random.uniform(-0.22, 0.22) * height,
        )
        stalks += path(
            f"M{x - 2.5} {y}Q{x} {y - tall * 0.6} {x + lean} {y - tall}Q{x + 3} {y - tall * 0.6} {x + 2.5} {y}Z",
            shade(colour, random.uniform(-0.55, 0.1)),
        )
        if index % 6 == 0:
            stalks += line(
                f"M{x + lean * 0.72} {y - tall * 0.86}L{x + lean * 0.94} {y - tall * 0.97}", WALNUT, 7
            )
    return stalks


def rock(x, y, width, height, colour=STONE):
    """A boulder that rests on (x, y)."""
    random = Random(x + y)
    rim = [
        (
            x + width / 2 * math.cos(math.pi * i / 6) * random.uniform(0.85, 1.1),
            y - height * math.sin(math.pi * i / 6) ** 0.6 * random.uniform(0.75, 1.05),
        )
        for i in (0, 1, 2, 3, 4, 5)
    ]
    rim.append((x - width / 2, y))
    crest = (x + random.uniform(-0.1, 0.2) * width, y - height * 0.5)
    return polygon(
        rim + [(x, y + height * 0.1)], lit(shade(colour, -0.3), 0.4), stroke=INK, stroke_width=1.2
    ) + polygon(rim[2:6] + [crest], lit(colour, 0.2))

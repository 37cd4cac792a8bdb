"""Sums of Three: six ivory counters on the points of a brass triangle, round a number to make."""

from kit.puzzle import *

# Round the triangle from its top corner, as in the level.
PLACES = [(512, 152), (609, 320), (706, 488), (512, 488), (318, 488), (415, 320)]
MARKERS = [(704, 375), (512, 570), (320, 375)]
CENTRE = (512, 376)
COUNTER = 84
MARKER = (74, 48)


def triangle():
    corners = PLACES[0::2]
    outline = "M" + "L".join(f"{x} {y}" for x, y in corners) + "Z"
    ground = place(
        path(outline, "none", stroke=INK, stroke_width=34, stroke_linejoin="round", opacity=0.55),
        filter=blur(8),
    )
    rails = wire(outline, 7) + wire(outline, 2)
    studs = "".join(rivet(x + 0.45 * (nx - x), y + 0.45 * (ny - y), 3.2) for (x, y), (nx, ny) in edges())
    return ground + rails + studs


def edges():
    return [(PLACES[i], PLACES[(i + 1) % len(PLACES)]) for i in range(len(PLACES))]


def medallion():
    x, y = CENTRE
    return (
        glow(x, y, 96, AMBER, 0.35)
        + circle(x, y, 56, radial(shade(WINE, 0.15), shade(WINE, -0.5)), stroke=BRASS_EDGE, stroke_width=9)
        + circle(x, y, 56, "none", stroke=BRASS_METAL, stroke_width=6)
        + place(around(rivet(0, -56, 2.6), 12), x, y)
        + circle(x, y, 44, "none", stroke=BRASS, stroke_width=0.8, opacity=0.6)
    )


def tray():
    box = (190, 96, 644, 508)
    return panel(*box) + clipped(rect(*box, "#000", 10), place(heron(), 512, 360, 4.2, opacity=0.07))


def socket_ring():
    return (
        circle(0, 0, 46, radial(shade(NIGHT, -0.7), NIGHT), stroke=BRASS_EDGE, stroke_width=2)
        + circle(0, 0, 46, "none", stroke=BRASS_METAL, stroke_width=5)
        + circle(0, 0, 40, "none", stroke=INK, stroke_width=6, filter=blur(3), opacity=0.8)
    )


def counter(number, look):
    face = {"normal": PARCHMENT, "over": shade(PARCHMENT, 0.35), "drag": shade(PARCHMENT, 0.2)}[look]
    lifted = look == "drag"
    halo = glow(0, 0, 44, AMBER, 0.9) if look == "over" else ""
    disc = group(
        circle(0, 0, 34, radial((0, shade(face, 0.3)), (0.7, face), (1, mix(face, OAK, 0.45))))
        + circle(0, 0, 34, "none", stroke=BRASS_EDGE, stroke_width=7)
        + circle(0, 0, 34, "none", stroke=metal(BRASS), stroke_width=4.5)
        + circle(0, 0, 27, "none", stroke=OAK, stroke_width=0.8, opacity=0.6)
        + text(0, 13, str(number), 38, SEPIA, font_weight="bold")
        + line("M-22 -12A25 25 0 0 1 -6 -25", "#fffdf2", 2.5, opacity=0.5),
        filter=shadow(5, 9, opacity=0.7) if lifted else shadow(2, 3),
    )
    return halo + place(disc, scale=1.08 if lifted else 1)


def marker(correct):
    width, height = MARKER
    x, y = -width / 2, -height / 2
    inside = (
        radial(shade(TEAL, 0.2), shade(TEAL, -0.5), y=0.3)
        if correct
        else radial(shade(NIGHT, 0.1), shade(NIGHT, -0.5), y=0.3)
    )
    return (
        (glow(0, 0, 54, VERDIGRIS, 0.9, 0.8) if correct else "")
        + rect(x, y, width, height, inside, 12, filter=shadow(2, 3))
        + frame(x, y, width, height, 4, 12, corners=0)
        + mirrored(gem(-width / 2, 0, 6, AMBER if correct else shade(TEAL, -0.3)))
    )


def make(out):
    board(
        out,
        tray(),
        triangle(),
        medallion(),
        lying("quill", 110, 260, 140, 20),
        lying("inkwell", 120, 480, 100),
        lying("book", 905, 300, 150, -12),
        lying("candle", 910, 500, 150),
    )
    piece(out, "place", 100, 100, socket_ring())
    for number in range(1, 7):
        for look in ("normal", "over", "drag"):
            piece(out, f"number_{number}_{look}", 100, 100, counter(number, look))
    for correct in (False, True):
        piece(out, "marker_correct" if correct else "marker", 140, 110, marker(correct))

    counters = (
        place(socket_ring() + counter(n, "normal"), x, y) for n, (x, y) in zip((6, 1, 5, 2, 4, 3), PLACES)
    )
    thumbnail(out, 512, 340, 500, tray(), triangle(), medallion(), *counters)

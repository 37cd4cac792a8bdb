"""The map of Quillmere."""

from kit.cast import tower
from kit.masonry import house
from kit.nature import pines, rock
from kit.ornament import heron, parchment
from kit.palette import *
from kit.svg import *

MAP_PLACES = {
    "jetty": (440, 440),
    "boathouse": (290, 380),
    "square": (330, 560),
    "library": (150, 490),
    "glasshouse": (540, 600),
    "island": (690, 330),
    "lantern_room": (740, 170),
}


def town_map():
    """Fills 1024 x 768, with its places at MAP_PLACES."""
    shore = "M350 330C300 200 420 110 580 100C760 70 950 130 940 300C950 470 800 540 640 510C520 490 400 450 350 330Z"
    ripples = "".join(
        line(f"M{x} {y}q7 -7 14 0t14 0t14 0", TEAL, 1.5, opacity=0.6)
        for x, y in ((430, 230), (520, 170), (560, 290), (840, 220), (830, 400), (690, 450), (470, 330))
    )
    roads = line(
        "M150 490Q230 560 330 560T540 600M330 560Q350 470 440 440Q350 430 290 380",
        SEPIA,
        3,
        stroke_dasharray="2 9",
    )
    crossing = line("M440 440Q580 440 690 330", WINE, 3, stroke_dasharray="10 9")
    houses = "".join(
        place("".join(house(0, 0, 120, 130, roof=roof)), x, y, 0.3)
        for x, y, roof in (
            (120, 450, DUSK),
            (210, 500, WINE),
            (250, 520, TEAL),
            (386, 540, WINE),
            (230, 640, TEAL),
            (400, 650, WINE),
            (250, 340, TEAL),
        )
    )
    woods = "".join(
        pines(left, right, y, 44, shade(MOSS, shift))
        for left, right, y, shift in (
            (90, 280, 170, 0),
            (70, 230, 230, -0.15),
            (100, 190, 300, 0),
            (650, 790, 610, 0),
            (620, 740, 660, -0.15),
        )
    )
    rose = place(
        circle(0, 0, 44, "none", stroke=SEPIA)
        + place(star(0, 0, 40, 9, 4, PINE, stroke=SEPIA), angle=45)
        + star(0, 0, 60, 11, 4, WINE, stroke=SEPIA)
        + text(0, -66, "N", 22, SEPIA),
        880,
        610,
    )
    water = line(shore, VERDIGRIS, 26, opacity=0.2) + path(
        shore, radial("#8fbdb8", "#b5d0bf"), stroke=SEPIA, stroke_width=2
    )
    return (
        parchment(30, 30, 964, 708)
        + group(water, filter=rough(26, 0.02))
        + ripples
        + roads
        + crossing
        + woods
        + houses
        + ellipse(720, 322, 86, 36, LEAF, stroke=SEPIA, filter=rough(14))
        + rock(776, 326, 50, 22)
        + place(tower(), 740, 316, 0.36)
        + place(heron(SEPIA), 470, 270, 0.5, opacity=0.6)
        + rose
    )

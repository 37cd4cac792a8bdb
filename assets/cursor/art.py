"""The mouse cursors. Their hot spots are fixed in game/shell/gamecursors.cpp."""

from kit.ornament import *

SIZE = 48
EDGE = dict(stroke=INK, stroke_width=1.3)
GOLD = diagonal(CANDLE, AMBER, shade(BRASS, -0.2))

# Where each arrow's tip is, and the way it points.
ARROWS = {
    "cursor_navigation_up": (26, 1.5, -90),
    "cursor_navigation_dn": (16, 29, 90),
    "cursor_navigation_lf": (1.5, 25, 180),
    "cursor_navigation_rg": (31, 12, 0),
    "cursor_up_right": (28, 2, -45),
    "cursor_down_right": (30, 26, 45),
    "cursor_up_left": (4, 2, -135),
    "cursor_down_left": (2, 26, 135),
}


def nib(fill=GOLD, stone=TEAL):
    """The pointer is a pen's nib."""
    return (
        path(
            "M1.5 1.5C9 6 17 8 24 10C22 15 24 19 27 22L22 27C19 24 15 22 10 24C8 17 6 9 1.5 1.5Z",
            fill,
            **EDGE,
        )
        + line("M2 2L13 13", INK, 1)
        + gem(15, 15, 3.8, stone)
    )


def way(x, y, angle):
    head = path("M0 0L-16 -11L-14 -4L-27 -5.5L-24 0L-27 5.5L-14 4L-16 11Z", GOLD, **EDGE)
    return place(head + circle(-10, 0, 2.2, TEAL), x, y, angle=angle)


def hourglass():
    return (
        path("M5 4H21C21 12 15 14 15 16C15 18 21 20 21 28H5C5 20 11 18 11 16C11 14 5 12 5 4Z", MIST, **EDGE)
        + path("M8 9H18L13 15ZM6.5 27.5L13 21L19.5 27.5Z", EMBER)
        + "".join(rect(2, y, 22, 4, GOLD, 2, **EDGE) for y in (1.5, 27))
    )


def glass():
    return (
        line("M29 28L41 40", INK, 7.5)
        + line("M29 28L41 40", OAK, 5)
        + circle(19, 18, 13, MIST, fill_opacity=0.25, stroke=INK, stroke_width=5.5)
        + circle(19, 18, 13, "none", stroke=GOLD, stroke_width=3)
        + line("M11 16A8 8 0 0 1 17 10", "#fff", 1.6, opacity=0.8)
    )


def hand():
    glove = path(
        "M-3 3A3 3 0 0 1 3 3V11C4 8.5 8 9 8 12C9.5 10 13 11 13 14C14.5 12.5 17.5 13.5 17.5 16.5V22"
        "C17.5 26 15 27 15 30H1C0 26 -6 22 -8.5 17C-10 13.5 -6 12 -3 17Z",
        diagonal(CANDLE, PARCHMENT, PINE),
        **EDGE,
    )
    fingers = line("M3 11V16M8 12V16.5M13 14V17.5", SEPIA, 0.9)
    return place(glove + fingers + rect(0, 29, 16, 5, TEAL, 1.5, **EDGE), 6, 5, angle=-28)


def make(out):
    cursors = {
        "cursor": nib(),
        "cursor_interaction": gear(30, 30, 11, 8) + nib(stone=WINE),
        "cursor_navigation": way(2, 2, -135),
        "cursor_wait": hourglass(),
        "magnifying_glass_cursor": glass(),
        "hand_cursor": hand(),
        "black_cursor": place(nib(diagonal(DUSK, INK), PLUM), 5.5, 5.5, filter=shadow(1.5, 0, MIST, 0.9)),
        **{name: way(*tip) for name, tip in ARROWS.items()},
    }
    for name, shape in cursors.items():
        out.png(f"{name}_a", document(SIZE, SIZE, group(shape, filter=shadow(1.2, 1.5))))

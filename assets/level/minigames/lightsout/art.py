"""Lamps Out: a case of twenty-five bull's-eye lamps, joined by brass pipes."""

from kit.puzzle import *

CELL = 102
COLUMNS = [CENTRE_X + CELL * step for step in range(-2, 3)]
ROWS = [CENTRE_Y + CELL * step for step in range(-2, 3)]


def lamp(burning):
    glass = (
        radial("#fffbe6", AMBER, EMBER, y=0.55, radius=0.62)
        if burning
        else radial(DUSK, INK, x=0.38, y=0.3, radius=0.8)
    )
    flame = path("M0 -22C7 -10 12 -3 11 5C10 12 5 15 0 15C-5 15 -10 12 -11 5C-12 -3 -4 -9 0 -22Z", "#fffdf2")
    burner = line("M0 9V17", INK, 2) + path("M-9 17H9L13 28H-13Z", BRASS_METAL, stroke=BRASS_EDGE)
    return (
        (circle(0, 0, 42, AMBER, filter=blur(3.5)) if burning else "")
        + circle(
            0, 0, 36, glass, stroke=BRASS_EDGE, stroke_width=10, filter=None if burning else shadow(2, 3)
        )
        + (group(flame, filter=shadow(3, 0, EMBER, 0.9)) if burning else "")
        + burner
        + circle(0, 0, 36, "none", stroke=metal(BRASS if burning else shade(BRASS, -0.3)), stroke_width=7)
        + place(around(rivet(0, -36, 2.4), 4), angle=45)
        + line("M-24 -10A26 26 0 0 1 -9 -25", CANDLE, 2.5, opacity=0.45)
    )


def case():
    pipes = "".join(f"M{x} {ROWS[0]}V{ROWS[-1]}" for x in COLUMNS)
    pipes += "".join(f"M{COLUMNS[0]} {y}H{COLUMNS[-1]}" for y in ROWS)
    studs = "".join(
        star(x + CELL / 2, y + CELL / 2, 8, 3, 4, BRASS, opacity=0.45)
        for x in COLUMNS[:-1]
        for y in ROWS[:-1]
    )
    return panel(CENTRE_X - 274, CENTRE_Y - 274, 548, 548, corners=0.8) + wire(pipes, 4) + studs


def make(out):
    board(
        out,
        case(),
        lying("matches", 120, 250, 110, -18),
        lying("oilcan", 118, 500, 150),
        lying("candle", 905, 260, 160),
        lying("scissors", 905, 510, 125, 35),
    )
    piece(out, "lamp_on", CELL, CELL, lamp(True))
    piece(out, "lamp_off", CELL, CELL, lamp(False))
    piece(out, "moon", 520, 520, glow(0, 0, 260, MIST, 0.9), prop("moon", size=250))
    lamps = (place(lamp((i + j) % 3 != 0), x, y) for i, x in enumerate(COLUMNS) for j, y in enumerate(ROWS))
    thumbnail(out, CENTRE_X, CENTRE_Y - CELL / 2, 310, case(), *lamps)

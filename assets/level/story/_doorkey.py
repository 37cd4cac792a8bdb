"""The lamps of the tower door's lock that open it, which the carving over the door shows."""

from kit.ornament import *

DOOR_KEY_SIDE = 5
# Row and column, from 0 at the upper left.
DOOR_KEY = ((0, 1), (1, 3), (2, 0), (3, 2), (4, 4))


def door_lit_lamps():
    """The lamps lit on the locked door: pressing a lamp switches it and the lamps beside it, and the lock was
    made by pressing the key lamps on a dark board, so pressing them again puts every lamp out."""
    lit = set()
    for row, column in DOOR_KEY:
        for step_row, step_column in ((0, 0), (0, -1), (0, 1), (-1, 0), (1, 0)):
            cell = (row + step_row, column + step_column)
            if 0 <= cell[0] < DOOR_KEY_SIDE and 0 <= cell[1] < DOOR_KEY_SIDE:
                lit ^= {cell}
    return lit


def door_key_lamps(x, y, pitch, radius, key, other):
    """The grid of lamps around (x, y): the key lamps filled and rayed, the others as rings."""
    first = -(DOOR_KEY_SIDE - 1) / 2
    drawing = ""
    for row in range(DOOR_KEY_SIDE):
        for column in range(DOOR_KEY_SIDE):
            at_x, at_y = x + (first + column) * pitch, y + (first + row) * pitch
            if (row, column) in DOOR_KEY:
                rays = "".join(
                    f"M{at_x + radius * 1.4 * dx} {at_y + radius * 1.4 * dy}l{radius * 0.6 * dx} {radius * 0.6 * dy}"
                    for dx, dy in (
                        (1, 0),
                        (-1, 0),
                        (0, 1),
                        (0, -1),
                        (0.7, 0.7),
                        (-0.7, 0.7),
                        (0.7, -0.7),
                        (-0.7, -0.7),
                    )
                )
                drawing += circle(at_x, at_y, radius, key) + line(rays, key, radius * 0.35)
            else:
                drawing += circle(at_x, at_y, radius * 0.8, "none", stroke=other, stroke_width=radius * 0.3)
    return drawing


def door_key_script():
    """The key for the lock's script, { row, column } from 0, and the lock's board as it opens, row by row:
    0 for a lit lamp, 1 for a dark one."""
    cells = ", ".join(f"{{ {row}, {column} }}" for row, column in DOOR_KEY)
    lit = door_lit_lamps()
    board = ", ".join(
        str(0 if (row, column) in lit else 1)
        for row in range(DOOR_KEY_SIDE)
        for column in range(DOOR_KEY_SIDE)
    )
    return (
        "-- Made with the carving over the tower door and the lamps lit on the door.\n"
        f"doorKey = {{ {cells} }}\ndoorLocked = {{ {board} }}\n"
    )


def carving_photo():
    """The photograph of the carving, as the camera took it: sepia, in a white border."""
    card = rect(0, 0, 190, 206, "#f1ecdf", 4, stroke=INK, stroke_width=1.5)
    print_ = rect(10, 10, 170, 170, vertical("#b08d62", "#7a5a3c"))
    heron_relief = place(heron("#e7d2ad", stroke="#4a3423", stroke_width=2), 95, 38, 0.4)
    lamps = door_key_lamps(95, 112, 26, 7, "#fff0c8", "#3b2a1d")
    return document(210, 226, group(place(card + print_ + heron_relief + lamps, 10, 10), filter=shadow(3, 4)))

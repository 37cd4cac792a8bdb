"""The lamps of the tower door's lock that open it, which the carving over the door shows."""

from kit.ornament import *

DOOR_KEY_SIDE = 5
# Row and column, from 0 at the upper left.
DOOR_KEY = ((0, 1), (1, 3), (2, 0), (3, 2), (4, 4))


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
    """The key for the lock's script: { row, column } from 0."""
    cells = ", ".join(f"{{ {row}, {column} }}" for row, column in DOOR_KEY)
    return f"-- Made with the carving over the tower door.\ndoorKey = {{ {cells} }}\n"


def carving_photo():
    """The photograph of the carving, as the camera took it: sepia, in a white border."""
    card = rect(0, 0, 190, 206, "#f1ecdf", 4, stroke=INK, stroke_width=1.5)
    print_ = rect(10, 10, 170, 170, vertical("#b08d62", "#7a5a3c"))
    heron_relief = place(heron("#e7d2ad", stroke="#4a3423", stroke_width=2), 95, 38, 0.4)
    lamps = door_key_lamps(95, 112, 26, 7, "#fff0c8", "#3b2a1d")
    return document(210, 226, group(place(card + print_ + heron_relief + lamps, 10, 10), filter=shadow(3, 4)))

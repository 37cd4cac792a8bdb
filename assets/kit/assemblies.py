"""The items that the player puts together. Scenes draw their parts and pieces from here too."""

import random

from kit.ornament import *
from kit.prop import prop

# For each item, its two to five parts. A part is drawn about (0, 0), 100 pixels wide.
PARTS = {
    "heart": (
        gear(0, 0, 44, 14),
        prop("spring"),
        group(gem(0, 0, 34, WINE), filter=shadow(1, 0)),
        gear(0, 0, 34, 9, "#a9b4bf", 3),
    )
}

# For each item, the columns and rows into which its picture is torn.
PIECES = {"chart": (3, 2), "crest": (2, 2)}


def piece_count(name):
    columns, rows = PIECES[name]
    return columns * rows


def _torn_outline(name, index):
    """One cell of a ragged grid over a square of 100 about (0, 0)."""
    columns, rows = PIECES[name]
    steps = 4

    def point(i, j):
        dice = random.Random(f"{name} {i} {j}")
        x, y = 100 * i / (columns * steps) - 50, 100 * j / (rows * steps) - 50
        return tuple(at * 1.2 if abs(at) == 50 else at * 0.85 + dice.uniform(-3, 3) for at in (x, y))

    left, top = index % columns * steps, index // columns * steps
    edge = range(steps)
    return (
        [point(left + k, top) for k in edge]
        + [point(left + steps, top + k) for k in edge]
        + [point(left + steps - k, top + steps) for k in edge]
        + [point(left, top + steps - k) for k in edge]
    )


def piece(name, index, size=100):
    """A piece at its place in the whole item, which is `size` wide about (0, 0)."""
    outline = [(x * size / 100, y * size / 100) for x, y in _torn_outline(name, index)]
    return clipped(polygon(outline, INK), prop(name, size=size))

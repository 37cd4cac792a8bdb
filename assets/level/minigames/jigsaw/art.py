"""The Library Square in Twelve: a jigsaw of the town square, on a walnut sorting tray beside its frame."""

import random

from PIL import Image, ImageDraw

from kit.places.outdoors import square
from kit.puzzle import *

# In the level: the board's origin on the screen, its sorting area and where the picture lies on the board.
BOARD = (40, 90)
SORT_AREA = (450, 590)
PICTURE = (520, 150)
COLUMNS, ROWS, CELL = 4, 3, 84
MARGIN = 21  # around each cell, for the tabs
CROP = (180, 20, 880, 545)
TABS = random.Random(12)
# Which way the tab of each inner edge points: +1 into the next row or column.
ACROSS = [[TABS.choice((-1, 1)) for _ in range(COLUMNS)] for _ in range(ROWS + 1)]
DOWN = [[TABS.choice((-1, 1)) for _ in range(COLUMNS + 1)] for _ in range(ROWS)]
# Along an edge of length 1, with the tab rising to the outside.
TAB = [
    ((0.40, 0.0), (0.42, 0.06), (0.39, 0.11)),
    ((0.34, 0.21), (0.44, 0.23), (0.50, 0.23)),
    ((0.56, 0.23), (0.66, 0.21), (0.61, 0.11)),
    ((0.58, 0.06), (0.60, 0.0), (0.64, 0.0)),
]


# The square is painted at night; the puzzle shows it at dusk, light enough that the shadow of a loose piece
# stands out on it as well as on the bed of the frame.
DUSK = 0.62


def picture(out):
    painting = square().image(out).crop(CROP).resize((COLUMNS * CELL, ROWS * CELL), Image.LANCZOS)
    painting = painting.convert("RGB").point(lambda value: round(255 * (value / 255) ** DUSK))
    framed = Image.new("RGBA", (COLUMNS * CELL + 2 * MARGIN, ROWS * CELL + 2 * MARGIN))
    framed.paste(painting, (MARGIN, MARGIN))
    return framed


def edge(start, end, bulge):
    """The path from start to end, with a tab that bulges out by `bulge` (0 for a straight edge)."""
    (x0, y0), (x1, y1) = start, end
    length = max(abs(x1 - x0), abs(y1 - y0))
    dx, dy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = dy, -dx  # the outside of a piece that is traced clockwise

    def at(along, out):
        return f"{x0 + (dx * along + nx * out * bulge) * length:.1f} {y0 + (dy * along + ny * out * bulge) * length:.1f}"

    if not bulge:
        return f"L{x1} {y1}"
    curves = "".join("C" + " ".join(at(*point) for point in curve) for curve in TAB)
    return f"L{at(0.36, 0)}{curves}L{x1} {y1}"


def outline(column, row):
    left, top = MARGIN, MARGIN
    right, bottom = left + CELL, top + CELL
    sides = (
        ((left, top), (right, top), -ACROSS[row][column] if row > 0 else 0),
        ((right, top), (right, bottom), DOWN[row][column + 1] if column < COLUMNS - 1 else 0),
        ((right, bottom), (left, bottom), ACROSS[row + 1][column] if row < ROWS - 1 else 0),
        ((left, bottom), (left, top), -DOWN[row][column] if column > 0 else 0),
    )
    return f"M{left} {top}" + "".join(edge(start, end, bulge) for start, end, bulge in sides) + "Z"


def piece_image(out, framed, column, row):
    size = CELL + 2 * MARGIN
    cut = framed.crop((column * CELL, row * CELL, column * CELL + size, row * CELL + size))
    shape = outline(column, row)
    mask = out.render(document(size, size, path(shape, "#fff"))).getchannel("A")
    cut.putalpha(mask)
    edges = document(
        size,
        size,
        path(shape, "none", stroke=SEPIA, stroke_width=2.2, opacity=0.75),
        place(path(shape, "none", stroke=CANDLE, stroke_width=1, opacity=0.45), 0.8, 0.8),
    )
    return Image.alpha_composite(cut, out.render(edges))


def frame_for_picture(framed):
    x, y = BOARD[0] + PICTURE[0], BOARD[1] + PICTURE[1]
    width, height = COLUMNS * CELL, ROWS * CELL
    grid = "".join(f"M{x + CELL * c} {y}V{y + height}" for c in range(1, COLUMNS))
    grid += "".join(f"M{x} {y + CELL * r}H{x + width}" for r in range(1, ROWS))
    # A light bed, so that a piece that lies loose on it shows its shadow plainly, and a placed one lies flat.
    return (
        panel(x - 34, y - 34, width + 68, height + 68, surface=walnut)
        + socket(x - 4, y - 4, width + 8, height + 8, 3)
        + parchment(x, y, width, height, 2)
        + line(grid, SEPIA, 1, opacity=0.3)
    )


def tray():
    x, y = BOARD
    width, height = SORT_AREA
    return panel(x - 8, y - 4, width + 16, height - 2, corners=0.7)


def make(out):
    framed = picture(out)
    board_picture = out.render(
        document(
            1024,
            768,
            tray(),
            frame_for_picture(framed),
            lying("magnifier", 950, 140, 100, 30),
            lying("teacup", 940, 620, 100),
        )
    )
    ghost = framed.copy()
    ghost.putalpha(ghost.getchannel("A").point(lambda alpha: alpha * 0.16))
    board_picture.alpha_composite(ghost, (BOARD[0] + PICTURE[0] - MARGIN, BOARD[1] + PICTURE[1] - MARGIN))
    out.png("board", board_picture)

    elements = []
    for row in range(ROWS):
        for column in range(COLUMNS):
            name = f"piece_{row + 1}_{column + 1}"
            out.png(f"pieces/{name}", piece_image(out, framed, column, row))
            x, y = PICTURE[0] + column * CELL - MARGIN, PICTURE[1] + row * CELL - MARGIN
            elements.append(f'    <piece url="{name}" x="{x}" y="{y}"/>')
    out.text("pieces.xml", "<puzzle>\n" + "\n".join(elements) + "\n</puzzle>\n")

    inner = framed.crop((MARGIN, MARGIN, framed.width - MARGIN, framed.height - MARGIN))
    out.jpg("thumbnail", inner.resize(THUMBNAIL_SIZE, Image.LANCZOS))

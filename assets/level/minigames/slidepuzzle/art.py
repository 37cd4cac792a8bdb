"""The Sliding Lighthouse: the tower across the mere, cut into nine tiles in a lacquered tray."""

from kit.places.outdoors import mere
from kit.puzzle import *

SIDE = 480  # The picture; its tiles stand two pixels apart.
TRAY = (150, 128, SIDE + 4, SIDE + 4)
PREVIEW = (806, 316, 190)  # The middle and side of the small picture of the whole.
VIEW = (440, 140, 560)  # The square of the painting that the puzzle shows: left, top, side.


def view(out):
    left, top, side = VIEW
    painting = mere(awake=True).image(out)
    return painting.crop((left, top, left + side, top + side)).resize((SIDE, SIDE), resample=3)


def tray():
    x, y, width, height = TRAY
    return panel(x - 18, y - 18, width + 36, height + 36) + socket(x - 2, y - 2, width + 4, height + 4, 4)


def preview_frame():
    x, y, side = PREVIEW
    corner = -side / 2
    return rect(
        x + corner - 4, y + corner + 4, side + 10, side + 10, INK, 8, filter=blur(5), opacity=0.7
    ) + frame(x + corner, y + corner, side, side, 6, 4, corners=0.6)


def make(out):
    picture = view(out)
    out.jpg("picture", picture)
    x, y, side = PREVIEW
    small = picture.resize((side, side), resample=3)
    out.jpg("preview", small)
    board(
        out, tray(), preview_frame(), lying("spyglass", 810, 520, 150, -24), lying("quill", 72, 420, 120, 80)
    )
    out.jpg("thumbnail", scrambled_thumbnail(out, picture))


def scrambled_thumbnail(out, picture):
    """The card in the puzzle room: the tray, with the tiles not yet in their places."""
    width, height = THUMBNAIL_SIZE
    ground = out.render(document(width, height, rect(0, 0, width, height, WALNUT)))
    tile = 29
    small = picture.resize((tile * 3, tile * 3), resample=3)
    order = [4, 0, 2, 7, 5, 1, 3, 6, None]
    left, top = (width - tile * 3 - 4) // 2, (height - tile * 3 - 4) // 2
    for slot, piece in enumerate(order):
        if piece is not None:
            part = small.crop(
                (piece % 3 * tile, piece // 3 * tile, (piece % 3 + 1) * tile, (piece // 3 + 1) * tile)
            )
            ground.paste(part, (left + slot % 3 * (tile + 2), top + slot // 3 * (tile + 2)))
    return ground

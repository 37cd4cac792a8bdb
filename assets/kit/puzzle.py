"""What the mini-games' recipes share. They draw in screen coordinates, on the desk of level/minigames/frame."""

from kit.ornament import *
from kit.prop import prop
from kit.sheet import keyframes, square_animation

# What the frame's title, buttons and instructions leave free, and its middle.
PLAY_AREA = (40, 88, 944, 576)
CENTRE_X, CENTRE_Y = 512, 376
THUMBNAIL_SIZE = (116, 92)


def lying(name, x, y, size=100, angle=0):
    """A prop that lies on the desk beside a board."""
    return group(prop(name, x, y, size, angle), filter=shadow(4, 5))


def board(out, *parts, name="board"):
    """A screen-sized picture of the game's fixed parts on a clear ground, for MiniGame.Board."""
    out.png(name, document(1024, 768, *parts))


def piece(out, name, width, height, *parts):
    """A picture of something that is drawn about (0, 0)."""
    out.png(name, document(width, height, *parts, centred=True))


def thumbnail(out, x, y, width, *parts):
    """The game's picture in the puzzle room: what of the parts lies within `width` about (x, y)."""
    scale = THUMBNAIL_SIZE[0] / width
    view = place(place("".join(parts), -x, -y), scale=scale)
    out.jpg("thumbnail", document(*THUMBNAIL_SIZE, rect(-60, -50, 120, 100, WALNUT), view, centred=True))


def animation(out, name, frames, size, frame_ms):
    """An animated picture that plays its frames once, each drawn about (0, 0) within a square of `size`."""
    timeline = f'<timeline frametime="{frame_ms}">{keyframes(range(1, len(frames) + 1))}</timeline>\n'
    square_animation(out, name, frames, size, timeline)

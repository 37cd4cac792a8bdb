"""Tells which screen of the game a capture of its window shows: "menu", "pages", "jetty" or "other".

    screen.py CAPTURE ASSETS

The capture may be of any size; the game's picture is found in it as the game draws it, centred and
letterboxed. The screens are known by their pictures: the main menu and the jetty by how little their painting
differs from its backdrop, the pages by their parchment.
"""

import sys

import numpy as np
from PIL import Image

GAME = (1024, 768)
# Below this the status bar, or the menu's last buttons, stand over the painting.
PAINTED_ROWS = 640
# The mean difference, out of 255, from a backdrop that a screen over that backdrop stays under.
SAME_PAINTING = 12
# The middle of the page of the story's pages.
PAGE = (380, 320, 640, 380)


def game_picture(capture):
    scale = min(capture.width / GAME[0], capture.height / GAME[1])
    width, height = round(GAME[0] * scale), round(GAME[1] * scale)
    left, top = (capture.width - width) // 2, (capture.height - height) // 2
    picture = capture.convert("RGB").crop((left, top, left + width, top + height))
    return np.asarray(picture.resize(GAME), np.float32)


def difference(picture, backdrop):
    painted = np.asarray(Image.open(backdrop).convert("RGB"), np.float32)[:PAINTED_ROWS]
    return float(np.abs(picture[:PAINTED_ROWS] - painted).mean())


def name(picture, assets):
    if difference(picture, f"{assets}/level/story/textures_jetty/background.jpg") < SAME_PAINTING:
        return "jetty"
    if difference(picture, f"{assets}/level/menus/title.jpg") < SAME_PAINTING:
        return "menu"
    left, top, right, bottom = PAGE
    red, green, blue = picture[top:bottom, left:right].mean(axis=(0, 1))
    if red > 170 and green > 150 and blue > 100:
        return "pages"
    return "other"


if __name__ == "__main__":
    print(name(game_picture(Image.open(sys.argv[1])), sys.argv[2]))

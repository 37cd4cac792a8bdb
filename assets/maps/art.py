"""The map of Quillmere and its markers."""

from kit.ornament import *
from kit.places.chart import town_map


def badge(lit):
    face = radial(CANDLE, AMBER) if lit else radial(shade(STONE, 0.2), shade(STONE, -0.4))
    body = circle(0, 0, 17, face, stroke=BRASS_EDGE, stroke_width=4) + circle(0, 0, 6, WINE if lit else DUSK)
    return document(48, 48, group(body, filter=shadow(2, 2)), centred=True)


def here():
    pin = path("M0 0C-14 -20 -16 -30 -16 -38A16 16 0 1 1 16 -38C16 -30 14 -20 0 0Z", WINE, stroke=INK)
    return document(
        48, 64, group(place(pin + circle(0, -38, 6, CANDLE), 0, 28), filter=shadow(2, 3)), centred=True
    )


# The star where the story goes on: outlined, so that it stands out on the parchment.
def hint():
    body = star(0, 0, 22, 9, 5, radial(CANDLE, AMBER), stroke=INK, stroke_width=2)
    return document(80, 80, glow(0, 0, 40, AMBER, 0.9), group(body, filter=shadow(2, 2)), centred=True)


def make(out):
    out.jpg("town", document(1024, 768, town_map()))
    out.png("place_locked", badge(False))
    out.png("place_unlocked", badge(True))
    out.png("here", here())
    out.png("hint", hint())

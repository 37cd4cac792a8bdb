"""Twin Charms: a tray of playing cards with the charms of the lake printed on their faces, and their sounds."""

from kit.prop import prop
from kit.puzzle import *
from kit.synth import *

CARD_WIDTH, CARD_HEIGHT = 104, 126
SHADOW_MARGIN = 14
TRAY = (180, 74, 664, 606)
# The pictures that "DefineCard" may deal, and what the pairs' faces show.
CHARMS = "anchor fish starfish seashell crab compass bell kettle lantern key teacup hourglass quill moon butterfly snail"


def card_outline(inset=0):
    half_width, half_height = CARD_WIDTH / 2 - 4 - inset, CARD_HEIGHT / 2 - 4 - inset
    return -half_width, -half_height, 2 * half_width, 2 * half_height


def back():
    x, y, width, height = card_outline()
    inner = card_outline(9)
    emblem = place(heron(fill=metal(BRASS), stroke=BRASS_EDGE, stroke_width=1), 0, 2, 0.56)
    lattice = "".join(
        line(f"M{-60 + step} -70L{60 + step} 70M{60 + step} -70L{-60 + step} 70", TEAL, 0.8, opacity=0.35)
        for step in range(-84, 85, 14)
    )
    return (
        lacquer(x, y, width, height, NIGHT, 8)
        + clipped(rect(*inner, "#000", 5), lattice)
        + rect(*inner, "none", 5, stroke=BRASS, stroke_width=1.2, opacity=0.8)
        + glow(0, 0, 40, AMBER, 0.25)
        + emblem
        + frame(x, y, width, height, 3, 8, 0)
        + "".join(gem(gx, gy, 4.5, TEAL) for gx in (x + 10, -x - 10) for gy in (y + 10, -y - 10))
    )


def face():
    x, y, width, height = card_outline()
    inner = card_outline(8)
    return (
        parchment(x, y, width, height, 8)
        + rect(*inner, "none", 5, stroke=OAK, stroke_width=1, opacity=0.7)
        + frame(x, y, width, height, 3, 8, 0)
        + mirrored(star(x + 14, y + 14, 5, 2, 4, BRASS, opacity=0.8))
        + mirrored(star(x + 14, -y - 14, 5, 2, 4, BRASS, opacity=0.8))
    )


def shadow_picture():
    """Drawn from the corner of the face, so it falls to the lower right as the lamp is upper left."""
    x, y, width, height = card_outline()
    corner_x, corner_y = CARD_WIDTH / 2 + x, CARD_HEIGHT / 2 + y
    return document(
        CARD_WIDTH + SHADOW_MARGIN,
        CARD_HEIGHT + SHADOW_MARGIN,
        rect(corner_x + 4, corner_y + 6, width, height, INK, 9, filter=blur(3.5), opacity=0.7),
    )


def charm(name):
    return glow(0, 4, 46, AMBER, 0.35) + prop(name, 0, 2, 74)


def tray():
    x, y, width, height = TRAY
    felt = lambda *box: lacquer(*box, colour=shade(TEAL, -0.45))
    return panel(x, y, width, height, surface=felt, corners=0.7)


def make(out):
    board(
        out,
        tray(),
        lying("teacup", 96, 250, 110, -12),
        lying("spectacles", 100, 520, 120, 20),
        lying("candle", 930, 300, 150),
        lying("card", 928, 560, 110, 25),
    )
    piece(out, "card_back", CARD_WIDTH, CARD_HEIGHT, back())
    piece(out, "card_face", CARD_WIDTH, CARD_HEIGHT, face())
    out.png("card_shadow", shadow_picture())
    for name in CHARMS.split():
        piece(out, f"charms/{name}", 90, 90, charm(name))

    out.ogg("flip", level(fade(room(swish(0.12, 1000, 5000), 0.4, 0.15)), 0.3))
    out.ogg("pair", level(fade(room(run(bell, [74, 81], 0.08), 0.5, 0.2)), 0.35))
    out.ogg("wrong", level(fade(room(run(knock, [57, 53], 0.09), 0.4, 0.2)), 0.3))
    out.ogg("won", level(fade(room(run(harp, [62, 66, 69, 74, 81], 0.09), 0.6, 0.25)), 0.45))
    out.ogg("lost", level(fade(room(run(harp, [69, 65, 62, 57], 0.2), 0.6, 0.25)), 0.4))

    cards = (
        place(back(), 448, 376, 0.9, -8)
        + place(face() + charm("fish"), 520, 372, 0.9, 4)
        + place(face() + charm("fish"), 590, 380, 0.9, 12)
    )
    thumbnail(out, 520, 376, 250, tray(), cards)

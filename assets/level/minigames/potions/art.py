"""The Apothecary's Bench: herbs and oddments on a shelf, a mortar, a kettle and a cauldron, and the draughts
that they brew."""

from kit.furniture import EDGE, shelf
from kit.prop import prop
from kit.puzzle import *

# Where the level puts things; the cards above the vessels show their recipes.
SHELF_Y = 208
INGREDIENTS = ("moonflower", "leaf", "mushroom", "acorn", "starfish", "snail", "apple")
INGREDIENT_X = [188 + 108 * index for index in range(len(INGREDIENTS))]
INGREDIENT_Y = 160
VESSEL_X = (230, 512, 794)
VESSEL_Y = 420
DRAUGHT_Y = 588
DRAUGHTS = {"green": VERDIGRIS, "amber": AMBER, "elixir": PLUM}
CARD_Y = 262
INGREDIENT_SIZE = 96
VESSEL_SIZE = 220
DRAUGHT_SIZE = 110


def bench():
    wood = lambda *box: walnut(*box, colour=shade(WALNUT, 0.08))
    back = panel(70, 96, 884, 566, surface=wood, corners=0.8)
    boards = "".join(line(f"M92 {y}H932", shade(WALNUT, -0.45), 2, opacity=0.6) for y in (300, 380, 460, 540))
    ledge = shelf(110, SHELF_Y, 804, PINE)
    stand = shelf(110, DRAUGHT_Y + 42, 804, OAK)
    return back + boards + ledge + stand


def ingredient_icon(name, x, y, size=34):
    return prop(name, x, y, size)


def bottle_icon(colour, x, y):
    return place(bottle(colour), x, y, 0.32)


def query(x, y):
    return circle(x, y, 15, shade(PARCHMENT, -0.12), stroke=SEPIA, stroke_width=1.2) + text(
        x, y + 8, "?", 22, SEPIA, font_weight="bold"
    )


def plus(x, y):
    return text(x, y + 7, "+", 22, SEPIA)


def card(x, icons):
    """A recipe: what goes into the vessel below, a question mark for what the player must find out."""
    width = 60 * len(icons) + 30
    left = x - width / 2
    body = parchment(left, CARD_Y - 30, width, 60) + frame(left, CARD_Y - 30, width, 60, 3, 6, corners=0)
    pin = rivet(x, CARD_Y - 26, 4)
    marks = ""
    for index, icon in enumerate(icons):
        at = left + 45 + 60 * index
        marks += icon(at, CARD_Y)
        if index:
            marks += plus(at - 30, CARD_Y)
    return group(body, filter=shadow(3, 3)) + marks + pin


def recipe_cards():
    return (
        card(
            VESSEL_X[0],
            [lambda x, y: ingredient_icon("moonflower", x, y), lambda x, y: ingredient_icon("leaf", x, y)],
        )
        + card(VESSEL_X[1], [lambda x, y: ingredient_icon("mushroom", x, y), query])
        + card(
            VESSEL_X[2],
            [
                lambda x, y: bottle_icon(DRAUGHTS["green"], x, y),
                lambda x, y: bottle_icon(DRAUGHTS["amber"], x, y),
                query,
            ],
        )
    )


def token(x, y):
    """The brass tag on which the game writes a product's number."""
    return circle(
        x, y, 15, radial(shade(BRASS, 0.1), shade(BRASS, -0.35)), stroke=BRASS_EDGE, stroke_width=1.2
    )


def tag(x, y):
    """The lacquer plate on which the game writes a vessel's number."""
    return (
        rect(x - 22, y - 15, 44, 30, radial(DUSK, NIGHT), 6, stroke=BRASS_EDGE, stroke_width=2)
        + rivet(x - 17, y)
        + rivet(x + 17, y, 2)
    )


def ingredient(name):
    return group(ellipse(0, 34, 36, 8, INK, opacity=0.35, filter=blur(3)), lying(name, 0, 0, 76)) + token(
        30, 30
    )


def mortar():
    bowl = path(
        "M-78 -10C-78 46 -46 70 0 70C46 70 78 46 78 -10Z",
        radial(shade(STONE, 0.35), STONE, shade(STONE, -0.45), x=0.35, y=0.2),
        filter=texture(0.09, 0.3, 3),
        **EDGE,
    )
    rim = ellipse(0, -10, 78, 18, shade(STONE, 0.15), **EDGE) + ellipse(0, -8, 64, 12, shade(STONE, -0.55))
    pestle = path("M18 -70C26 -76 36 -72 36 -64L8 -2C4 4 -6 2 -4 -6Z", cylinder(shade(STONE, 0.25)), **EDGE)
    foot = rect(-50, 64, 100, 16, cylinder(shade(STONE, -0.1)), 6, **EDGE)
    return group(foot + bowl + rim + pestle, filter=shadow(4, 5)) + tag(0, 30)


def kettle():
    flame = glow(0, 78, 46, EMBER, 0.8, squash=0.6) + path(
        "M-14 84C-16 66 -4 60 0 46C6 60 16 66 14 84Z", vertical((0, CANDLE), (1, EMBER)), opacity=0.9
    )
    legs = "".join(line(f"M{x} 40L{x * 1.4} 96", shade(BRASS, -0.4), 6) for x in (-44, 44)) + line(
        "M-62 96H62", shade(BRASS, -0.5), 5
    )
    body = path(
        "M-66 -18C-76 40 -42 62 0 62C42 62 76 40 66 -18Z",
        radial(shade(EMBER, 0.3), shade(EMBER, -0.2), shade(EMBER, -0.6), x=0.3, y=0.3),
        **EDGE,
    )
    lid = ellipse(0, -18, 66, 14, metal(shade(EMBER, -0.1)), **EDGE) + circle(
        0, -34, 9, sphere(BRASS), **EDGE
    )
    handle = path("M-60 -30C-56 -96 56 -96 60 -30", "none", stroke=shade(BRASS, -0.5), stroke_width=6)
    spout = path(
        "M62 0C88 -6 96 -26 104 -36L108 -30C100 -12 92 14 64 22Z", metal(shade(EMBER, -0.15)), **EDGE
    )
    shine = path("M-48 -2C-50 22 -36 40 -20 46", "none", stroke=CANDLE, stroke_width=4, opacity=0.4)
    return flame + group(legs + handle + spout + body + lid + shine, filter=shadow(4, 5)) + tag(0, 24)


def cauldron():
    coals = glow(0, 82, 86, EMBER, 0.9, squash=0.45) + "".join(
        circle(x, 88 + (x % 3), 9, radial(AMBER, EMBER, WINE)) for x in range(-54, 60, 18)
    )
    legs = "".join(rect(x - 7, 54, 14, 30, cylinder(INK), 4, **EDGE) for x in (-56, 0, 56))
    body = path(
        "M-92 -34C-104 40 -60 74 0 74C60 74 104 40 92 -34Z",
        radial(shade(DUSK, 0.1), shade(NIGHT, -0.1), INK, x=0.3, y=0.3),
        **EDGE,
    )
    rim = ellipse(0, -34, 96, 20, metal(shade(STONE, -0.4)), **EDGE)
    brew = ellipse(0, -32, 82, 13, radial(shade(PLUM, 0.35), PLUM, shade(PLUM, -0.4)))
    bubbles = "".join(
        circle(x, y, r, "none", stroke=shade(PLUM, 0.55), stroke_width=1.4)
        for x, y, r in ((-30, -34, 6), (12, -30, 8), (40, -36, 5), (-6, -36, 4))
    )
    steam = "".join(
        path(f"M{x} -50C{x - 14} -70 {x + 14} -84 {x} -104", "none", stroke=MIST, stroke_width=5, opacity=0.3)
        for x in (-30, 10, 44)
    )
    ears = "".join(circle(x, -18, 10, "none", stroke=shade(STONE, -0.3), stroke_width=5) for x in (-96, 96))
    shine = path("M-70 -10C-72 20 -56 44 -32 56", "none", stroke=MIST, stroke_width=4, opacity=0.3)
    return (
        coals
        + group(legs + ears + body + rim + brew + bubbles + shine, filter=shadow(4, 5))
        + steam
        + tag(0, 30)
    )


def bottle(colour, sparkle=False):
    glass = path(
        "M-12 -52H12V-28C34 -18 42 0 42 16C42 40 24 54 0 54C-24 54 -42 40 -42 16C-42 0 -34 -18 -12 -28Z",
        "#dfe9ec",
        opacity=0.35,
        stroke=shade(MIST, -0.5),
        stroke_width=1.6,
    )
    liquid = path(
        "M-38 10C-38 36 -22 50 0 50C22 50 38 36 38 10C20 4 -20 16 -38 10Z",
        radial(shade(colour, 0.45), colour, shade(colour, -0.5), x=0.4, y=0.3),
    )
    cork = rect(-11, -64, 22, 16, cylinder(PINE), 3, **EDGE)
    shine = path("M-28 -4C-32 10 -30 24 -22 34", "none", stroke="#fff", stroke_width=4, opacity=0.5)
    body = group(liquid + glass + cork + shine, filter=shadow(3, 4))
    if not sparkle:
        return body
    stars = "".join(star(x, y, 7, 2, 4, CANDLE) for x, y in ((-40, -40), (44, -20), (34, 40), (-46, 30)))
    return glow(0, 10, 60, shade(colour, 0.3), 0.8) + body + stars


def draught(colour, sparkle=False):
    return bottle(colour, sparkle) + token(30, 38)


def make(out):
    board(out, bench(), recipe_cards(), lying("candle", 32, 150, 54), lying("book", 992, 520, 54, 8))
    for name in INGREDIENTS:
        piece(out, name, INGREDIENT_SIZE, INGREDIENT_SIZE, ingredient(name))
    piece(out, "mortar", VESSEL_SIZE, VESSEL_SIZE, mortar())
    piece(out, "kettle", VESSEL_SIZE, VESSEL_SIZE, kettle())
    piece(out, "cauldron", VESSEL_SIZE + 20, VESSEL_SIZE, cauldron())
    for name, colour in DRAUGHTS.items():
        piece(out, f"draught_{name}", DRAUGHT_SIZE + 30, DRAUGHT_SIZE + 30, draught(colour, name == "elixir"))

    vessels = place(mortar(), VESSEL_X[0], VESSEL_Y) + place(kettle(), VESSEL_X[1], VESSEL_Y)
    vessels += place(cauldron(), VESSEL_X[2], VESSEL_Y)
    herbs = "".join(place(ingredient(name), x, INGREDIENT_Y) for name, x in zip(INGREDIENTS, INGREDIENT_X))
    thumbnail(out, 690, 450, 400, bench(), herbs, vessels, place(draught(PLUM, True), VESSEL_X[2], DRAUGHT_Y))

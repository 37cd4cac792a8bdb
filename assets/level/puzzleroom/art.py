"""The puzzle room's cabinet, and the cards in it."""

from kit.puzzle import *


def cabinet():
    baize = panel(24, 80, 976, 608, lambda *box: lacquer(*box, shade(TEAL, -0.45)), corners=0.7)
    emblem = place(heron(BRASS, opacity=0.07), 512, 384, 4.4)
    rules = mirrored(flourish(210, 38, 200), 512)
    things = lying("knight", 120, 730, 62) + lying("die", 200, 734, 42, 15) + lying("top", 850, 730, 58, 20)
    return document(1024, 768, table_top(), baize, emblem, rules, things, lying("key", 935, 732, 70, -15))


def card(look):
    """A mount of parchment with a window for the game's picture."""
    paper = {"over": shade(PARCHMENT, 0.7), "down": mix(PARCHMENT, OAK, 0.25)}.get(look, PARCHMENT)
    mount = path("M-62 -68H62V67H-62ZM-57 -63V27H57V-63Z", lit(paper, 0.1), fill_rule="evenodd")
    edge = rect(-62, -68, 124, 135, "none", 2, stroke=BRASS_EDGE, stroke_width=1.2)
    window = rect(-57, -63, 114, 90, "none", 1, stroke=BRASS_METAL, stroke_width=2.5)
    depth = shadow(3, 0, AMBER, 1) if look == "over" else shadow(1.8, 2)
    return group(mount, edge, window, filter=depth)


def make(out):
    out.jpg("cabinet", cabinet())
    for look in BUTTON_LOOKS:
        piece(out, f"card_{look}", 136, 146, card(look))

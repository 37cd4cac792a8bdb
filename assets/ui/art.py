"""The pictures of scripts/ui.lua, whose tables of sizes match those here."""

from kit.ornament import *

BUTTON_SIZES = {"large": (300, 68), "medium": (220, 58), "small": (150, 50)}
PANEL_SIZES = {"small": (520, 300), "narrow": (400, 440), "medium": (640, 460), "large": (640, 600)}
PANEL_MARGIN = 24
GLYPHS = {"close": wire("M-8 -8L8 8M8 -8L-8 8", 3.4), "left": arrow(12, 180), "right": arrow(12)}


def make_buttons(out):
    for look in BUTTON_LOOKS:
        for name, size in BUTTON_SIZES.items():
            out.png(f"button_{name}_{look}", button(*size, look))
            out.png(f"button_{name}_accent_{look}", button(*size, look, WINE))
        for name, glyph in GLYPHS.items():
            out.png(f"round_{name}_{look}", round_button(60, glyph, look, WINE if name == "close" else TEAL))


def make_check_box(out):
    """The pictures are as wide as the row, so that a click on the label counts too."""
    box = socket(9, 9, 26, 26, 6) + frame(9, 9, 26, 26, 2, 6, 0)
    out.png("check_up", document(420, 44, box))
    out.png("check_over", document(420, 44, group(box, filter=shadow(3, 0, AMBER, 0.95))))
    out.png("check_mark", document(44, 44, glow(22, 22, 16, AMBER, 0.5), wire("M14 22L21 29L35 9", 3.6)))


def make_slider(out):
    """A slider stands upright, and its middle piece is stretched between the two ends."""
    rail = rect(3, 3, 10, 60, shade(INK, -0.4), 5, stroke=BRASS, stroke_width=1.6)
    for name, top in (("rail_start", 0), ("rail", 28), ("rail_end", 56)):
        out.png(name, document(16, 10, place(rail, 0, -top)))
    for look, depth in (("up", shadow(2, 0)), ("over", shadow(2.5, 0, AMBER, 0.95))):
        out.png(
            f"thumb_{look}",
            document(36, 36, place(gem(0, 0, 13, VERDIGRIS), angle=90, filter=depth), centred=True),
        )


def make(out):
    make_buttons(out)
    make_check_box(out)
    make_slider(out)
    for name, (width, height) in PANEL_SIZES.items():
        body = panel(PANEL_MARGIN, PANEL_MARGIN, width, height)
        out.png(f"panel_{name}", document(width + 2 * PANEL_MARGIN, height + 2 * PANEL_MARGIN, body))
    out.png("flourish", document(300, 24, flourish(150, 12, 280)))
    out.png(
        "shade", document(132, 100, rect(0, 0, 132, 100, radial((0, INK, 0.5), (1, INK, 0.8), radius=0.7)))
    )

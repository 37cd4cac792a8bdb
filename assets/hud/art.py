"""The pictures of scripts/statusbar.lua, whose measures match those here."""

from kit.ornament import *
from kit.prop import prop

MIDDLE = (560, 98)
SLOT, SLOT_PITCH, SLOTS = 82, 86, 5
TOOLS = {"lantern": (-4, 40), "magnifier": (0, 38), "camera": (0, 36)}
TOOL_CENTRES = ((832, 687), (832, 739), (879, 713))


def strip():
    """From y = 638, the shadow on the painting included."""
    moulding = (
        rect(0, 650, 1024, 9, vertical(shade(BRASS, 0.55), BRASS, shade(BRASS, -0.6)))
        + line("M0 650H1024M0 659H1024", BRASS_EDGE, 1.2)
        + line("M0 654.5H1024", shade(BRASS, -0.45), 1.4)
    )
    posts = "".join(wire(f"M{x} 662V768", 2) + gem(x, 655, 7, TEAL) for x in (224, 800))
    hollows = "".join(
        circle(x, y, 21, vertical(INK, NIGHT), stroke=vertical(BRASS_EDGE, BRASS), stroke_width=1.6)
        + place(prop(name, size=30), x, y, filter=silhouette(DUSK), opacity=0.55)
        for name, (x, y) in zip(TOOLS, TOOL_CENTRES)
    )
    body = (
        rect(0, 638, 1024, 14, vertical((0, INK, 0), (1, INK, 0.45)))
        + walnut(-20, 652, 1064, 136, radius=0)
        + lacquer(232, 664, *MIDDLE, radius=8)
        + frame(232, 664, *MIDDLE, 2, 8, 0)
        + hollows
        + moulding
        + posts
    )
    return document(1024, 130, place(body, 0, -638))


def middle(surface, *parts):
    """What fills the middle of the strip, with two pixels around it for the frame."""
    width, height = MIDDLE
    body = surface(0, 0, width, height, radius=8) + "".join(parts) + frame(0, 0, width, height, 2, 8, 0)
    return document(width + 4, height + 4, place(body, 2, 2))


def slots():
    """With the very lacquer that lies behind them, so that they hide what else is there without a seam."""
    row = "".join(socket(30 + SLOT_PITCH * i, 4, SLOT, SLOT) for i in range(SLOTS))
    return document(486, 90, place(lacquer(232, 664, *MIDDLE, radius=8), -294, -668), row)


def brass(outline):
    return path(outline, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=1)


def satchel():
    return (
        wire("M-6 -7Q0 -17 6 -7", 1.6)
        + brass("M-11 -7H11L12 9Q12 12 9 12H-9Q-12 12 -12 9Z")
        + line("M-11 -1Q0 5 11 -1", BRASS_EDGE, 1.2)
        + circle(0, 3, 2, BRASS_EDGE)
    )


def heart():
    return brass("M0 12C-20 -2 -8 -17 0 -6C8 -17 20 -2 0 12Z")


def tab(glyph, look, colour=NIGHT):
    face = lit(shade(colour, 0.2 if look == "over" else 0))
    body = rect(-19, -20, 38, 40, face, 8) + frame(-19, -20, 38, 40, 1.4, 8, 0) + glyph
    return document(44, 46, group(body, opacity=0.75 if look == "up" else None), centred=True)


def page_arrow(angle, look):
    depth = shadow(2.5, 0, AMBER, 1) if look == "over" else shadow(1, 1)
    return document(28, 64, group(arrow(10, angle), filter=depth), centred=True)


def back_tab(halo):
    """Stands on the moulding of the strip."""
    outline = "M-46 40C-30 38 -34 8 0 8C34 8 30 38 46 40Z"
    face = vertical(shade(TEAL, 0.3 if halo else 0.08), shade(TEAL, -0.5))
    body = path(outline, face) + wire(outline, 2.4) + place(arrow(10, 90), 0, 24)
    return document(108, 44, place(body, 54, filter=shadow(3, 0, AMBER if halo else INK, 0.9)))


def ribbon(width, height):
    ends = horizontal((0, INK, 0), (0.12, INK, 0.88), (0.88, INK, 0.88), (1, INK, 0))
    gilt = horizontal((0, BRASS, 0), (0.25, BRASS), (0.75, BRASS), (1, BRASS, 0))
    return (
        rect(0, 0, width, height, ends)
        + rect(0, 0, width, 1.4, gilt)
        + rect(0, height - 1.4, width, 1.4, gilt)
    )


def thought_banner():
    veil = vertical((0, INK, 0.9), (0.55, INK, 0.78), (1, INK, 0))
    return document(1024, 104, rect(0, 0, 1024, 104, veil), flourish(512, 10, 220))


def name_plate(out):
    """The plate behind the name of the item under the pointer, cut into its two ends and a middle that the
    program stretches: 20, 8 and 20 pixels wide, and 40 high with the plate at (4, 4) and 32 high."""
    face = vertical(shade(NIGHT, 0.12), shade(NIGHT, -0.5))
    body = rect(4, 4, 40, 32, face, 9) + frame(4, 4, 40, 32, 1.4, 9, 0)
    image = out.render(document(48, 40, group(body, filter=shadow(1.2, 1.5))))
    for name, left, right in (("left", 0, 20), ("middle", 20, 28), ("right", 28, 48)):
        out.png(f"name_plate_{name}", image.crop((left, 0, right, 40)))


def make_buttons(out):
    glyphs = {"menu": gear(0, 0, 19, 10), "map": prop("chart", size=42), "diary": prop("book", size=40)}
    for look in BUTTON_LOOKS:
        for name, glyph in glyphs.items():
            out.png(f"{name}_{look}", round_button(76, glyph, look))
        for name, (y, size) in TOOLS.items():
            out.png(f"{name}_{look}", round_button(60, prop(name, 0, y / 2, size), look))
        for name, angle in (("previous", 180), ("next", 0)):
            out.png(f"{name}_{look}", page_arrow(angle, look))
        for name, glyph in (("satchel", satchel()), ("heart", heart())):
            out.png(f"{name}_{look}", tab(glyph, look, TEAL if look == "disabled" else NIGHT))
    out.png("tool_lit", document(60, 60, glow(30, 30, 28, AMBER, 0.7)))
    out.png("back_over", back_tab(True))
    for name in ("nav_down", "nav_down_big"):
        out.png(f"/level/common/nav_buttons/{name}", back_tab(False))


def make_stone_clock(out):
    """The program puts the second picture at (44, 17) and centres the time on its socket."""
    plaque = lacquer(12, 12, 126, 54) + frame(12, 12, 126, 54, 3, 10, 0) + prop("hourglass", 26, 39, 60)
    out.png("/level/common/ui/img_hints_clock", document(150, 80, group(plaque, filter=shadow())))
    out.png("/level/common/ui/img_clock_colors", document(92, 44, socket(4, 4, 84, 36, 8)))


def make(out):
    make_buttons(out)
    make_stone_clock(out)
    name_plate(out)
    out.png("strip", strip())
    # The middle of the strip to its foot, on which the inventory lies, so that it hides the box beneath it.
    out.png("strip_middle", out.render(strip()).crop((228, 24, 796, 130)))
    out.png("slots", slots())
    out.png("box_parchment", middle(parchment))
    out.png("box_lacquer", middle(lacquer))
    out.png("spark", document(32, 32, glow(16, 16, 16, AMBER, 0.8), star(16, 16, 12, 2, 4, CANDLE)))
    out.png("/level/common/ui/tooltip", document(680, 56, ribbon(680, 56)))
    out.png("/level/common/ui/thoughts", thought_banner())

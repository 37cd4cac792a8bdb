"""The pictures of the menus, and the text of the credits."""

from pathlib import Path

from kit.ornament import *
from kit.places.outdoors import mere
from kit.prop import prop

GILT = vertical((0, "#fff4d8"), (0.45, AMBER), (0.55, BRASS), (1, shade(BRASS, -0.35)))
CREDITS_BOX = (80, 66, 400, 644)


def night():
    return document(
        1024,
        768,
        rect(
            0, 0, 1024, 768, radial(NIGHT, shade(INK, -0.5), y=0.45, radius=0.75), filter=texture(0.6, 0.12)
        ),
    )


def lettering(x, y, words, size, spacing):
    style = dict(font_weight="bold", letter_spacing=spacing)
    edge = text(x, y, words, size, BRASS_EDGE, stroke=BRASS_EDGE, stroke_width=size / 18, **style)
    return group(edge, text(x, y, words, size, GILT, **style), filter=shadow(5, 4, INK, 0.9))


def logo(scale):
    body = (
        place(heron(stroke=BRASS_EDGE, stroke_width=1), 0, -92, 0.72, filter=shadow())
        + lettering(0, 36, "Quillmere", 118, 1)
        + flourish(0, 72, 330)
        + lettering(0, 126, "THE VANTOR", 40, 9)
    )
    return document(round(620 * scale), round(280 * scale), place(body, scale=scale), centred=True)


def medallion(radius, *face):
    return (
        circle(
            0,
            0,
            radius,
            radial(shade(TEAL, -0.1), shade(NIGHT, -0.4), y=0.35, radius=0.7),
            filter=shadow(5, 3),
        )
        + "".join(face)
        + circle(0, 0, radius, "none", stroke=BRASS_EDGE, stroke_width=radius / 16 + 3)
        + circle(0, 0, radius, "none", stroke=BRASS_METAL, stroke_width=radius / 16)
    )


def emblem():
    face = (
        circle(0, 0, 112, "none", stroke=BRASS, stroke_width=1.2),
        around(rivet(0, -121, 2.2), 24),
        place(heron(stroke=BRASS_EDGE, stroke_width=0.6), 0, 0, 1.75, filter=shadow()),
    )
    return document(520, 520, glow(0, 0, 258, AMBER, 0.4), medallion(134, *face), centred=True)


def make_credits(out):
    x, y, width, height = CREDITS_BOX
    out.jpg("credits_page", mere(awake=True).image(out))
    face = shade(NIGHT, -0.3)
    ends = vertical(
        (0, face, 1), (0.2, face, 1), (0.27, face, 0), (0.75, face, 0), (0.82, face, 1), (1, face, 1)
    )
    out.png(
        "credits_panel",
        document(1024, 768, rect(x, y, width, height, face, 10, opacity=0.9, filter=shadow(6))),
    )
    out.png(
        "credits_frame",
        document(
            1024, 768, rect(x, y, width, height, ends, 10), frame(*CREDITS_BOX), flourish(280, 148, 260)
        ),
    )

    # The roll's rows are 20 pixels apart, so an empty one follows each line.
    rows = []
    for entry in Path(__file__).with_name("_credits.txt").read_text().splitlines():
        face, colour = ("title", AMBER) if entry.startswith("#") else ("default", CANDLE)
        words = entry.lstrip("# ")
        rows += [f'<font face="fonts/{face}.mvec" color="{colour[1:]}">{words}</font>', ""] if words else [""]
    out.text("credits.txt", "".join(row + "|\n" for row in rows))


def make(out):
    out.jpg("title", mere().image(out))
    out.jpg("night", night())
    out.png("logo", logo(1))
    out.png("logo_small", logo(0.78))
    out.png("emblem", emblem())
    out.png("firefly", document(24, 24, glow(0, 0, 12, AMBER), circle(0, 0, 1.6, CANDLE), centred=True))
    out.png("load_frame", document(440, 44, socket(14, 9, 412, 26, 13), frame(14, 9, 412, 26, 3, 13, 0)))
    out.png("load_bar", document(400, 14, rect(0, 0, 400, 14, GILT, 7)))
    out.png("name_field", document(380, 64, parchment(8, 8, 364, 48), frame(8, 8, 364, 48, 3, 6, 0)))
    out.png("player_list", document(480, 310, socket(4, 4, 472, 302)))
    for name, thing in (("relaxed", "lantern"), ("demanding", "hourglass")):
        face = glow(0, 0, 56, AMBER, 0.5) + prop(thing, size=88)
        out.png(name, document(150, 150, medallion(58, face), centred=True))
    make_credits(out)

"""The Pop-up Book of the Mere: a storybook whose paper pictures stand up, turn over and light up."""

from kit.cast import tower
from kit.prop import prop
from kit.puzzle import *
from kit.sheet import keyframes, write_sequence

FRAMES = 8
FLAT = 0.12  # How tall a folded picture lies, for the one that stands.
BOOK = (62, 100, 900, 566)

# The things that stand up: the size of a frame and where its base is, and the picture, standing on (0, 0).
STANDING = {
    "lighthouse": (200, 300, lambda: place(tower(True), 0, 0, 0.66)),
    "boat": (220, 220, lambda: prop("sailboat", 0, -95, 190)),
    "heron": (180, 230, lambda: place(heron(stroke=BRASS_EDGE, stroke_width=1.5), 0, -102, 2)),
}


def paper(body, rise):
    """A cut-out of stiff paper that stands `rise` of the way up from where it lay folded."""
    height = FLAT + (1 - FLAT) * rise
    lean = (1 - rise) * 14
    cutout = group(body, filter=shadow(2, 1, SEPIA, 0.5))
    fold = ellipse(0, 2, 70, 5 + 5 * rise, SEPIA, filter=blur(4), opacity=0.35 + 0.3 * rise)
    return fold + group(
        cutout, transform=f"matrix(1 0 {-lean / 100} {height} 0 0)", opacity=0.85 + 0.15 * rise
    )


def standing_animation(out, name):
    width, height, body = STANDING[name]
    base = height - 12
    cells = "".join(
        place(paper(body(), frame / (FRAMES - 1)), width * frame + width / 2, base) for frame in range(FRAMES)
    )
    out.png(f"{name}_sheet", document(width * FRAMES, height, cells))
    frame_list = "".join(
        f'<frame x="{width * frame}" y="0" w="{width}" h="{height}" regx="{width // 2}" regy="{base}"/>\n'
        for frame in range(FRAMES)
    )
    for animation, order in (("pop", range(1, FRAMES + 1)), ("fold", range(FRAMES, 0, -1))):
        timeline = f'<timeline name="main" frametime="55">{keyframes(order)}</timeline>\n'
        write_sequence(out, f"{name}_{animation}.xml", f"{name}_sheet", frame_list, timeline)
    # The folded picture, drawn as its position is the base, with a tab to lift it by.
    tab = path("M-16 0Q-16 -18 0 -18Q16 -18 16 0Z", PARCHMENT, stroke=SEPIA, stroke_width=1.2) + arrow(7, -90)
    folded = paper(body(), 0) + place(group(tab, filter=shadow(1, 1, SEPIA, 0.5)), 0, 19)
    piece(out, f"{name}_folded", width, 64, folded)


def sun():
    rays = around(polygon([(-9, -52), (0, -80), (9, -52)], vertical(CANDLE, AMBER)), 12)
    return glow(0, 0, 90, AMBER, 0.5) + rays + circle(0, 0, 50, radial("#fff6d8", AMBER, EMBER, radius=0.6))


def moon():
    return glow(0, 0, 90, MIST, 0.45) + circle(0, 0, 50, radial(NIGHT, INK)) + prop("moon", 0, 0, 96)


def wheel(face):
    return circle(0, 0, 62, PARCHMENT, stroke=SEPIA, stroke_width=2) + face + rivet(0, 0, 4)


def lantern(lit):
    if lit:
        return glow(0, 8, 90, AMBER, 0.8) + prop("lantern", 0, 0, 120)
    return group(prop("lantern", 0, 0, 120), filter=tinted(0.5, 0.55, 0.75))


def book():
    x, y, width, height = BOOK
    middle = x + width / 2
    cover = rect(x - 16, y - 14, width + 32, height + 30, lit(WINE, 0.1), 14, stroke=INK, stroke_width=2)
    edges = "".join(
        rect(x - 2 * i, y + 2 * i, width + 4 * i, height, "none", 8, stroke=shade(PARCHMENT, -0.2 - 0.05 * i))
        for i in range(1, 4)
    )
    pages = parchment(x, y, width / 2, height, 8) + parchment(middle, y, width / 2, height, 8)
    gutter = rect(middle - 40, y, 80, height, horizontal((0, SEPIA, 0), (0.5, SEPIA, 0.45), (1, SEPIA, 0)))
    corners = mirrored(place(corner(), x - 6, y - 4, 0.7), CENTRE_X)
    return (
        rect(x - 10, y - 4, width + 30, height + 34, INK, 16, filter=blur(8), opacity=0.8)
        + cover
        + edges
        + pages
        + gutter
        + flourish(x + width * 0.25, y + 40, 240)
        + flourish(x + width * 0.75, y + 40, 240)
        + corners
    )


def make(out):
    board(out, book())
    for name in STANDING:
        standing_animation(out, name)
    piece(out, "moon", 132, 132, wheel(moon()))
    piece(out, "sun", 132, 132, wheel(sun()))
    piece(out, "lantern_dark", 140, 170, lantern(False))
    piece(out, "lantern_lit", 140, 170, lantern(True))
    standing = {name: paper(body(), 1) for name, (_, _, body) in STANDING.items()}
    thumbnail(
        out,
        CENTRE_X,
        400,
        520,
        book(),
        place(standing["lighthouse"], 420, 540),
        place(standing["heron"], 640, 560),
        place(wheel(sun()), 340, 330, 0.8),
        place(lantern(True), 700, 330, 0.8),
    )

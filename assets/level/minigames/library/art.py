"""The Chronicle Shelf: ten volumes of the town's chronicle, whose gilt spines make one picture when they stand
in order, above a cupboard that then opens."""

from kit.masonry import beam, contact, gloom
from kit.puzzle import *
from kit.synth import *

VOLUMES = 10
SLOT = 68  # the shelf's pitch; a volume's picture is that wide, so that neighbours meet without overlapping
FIRST_X = 206  # the middle of slot 1, as the level has it
SHELF_Y = 390  # where the volumes stand
BOOK = (SLOT, 248)
FOOT = 118  # the bottom of a spine in its picture, whose middle is the picture's
SPINE = (56, 214)
LIFT = 14  # how far a chosen volume is drawn out
# The volumes that a brass clasp holds, as the level lists them.
CLASPED = (3, 6, 8)
NUMERALS = "I II III IV V VI VII VIII IX X".split()
PICTURE = (-38, 78)  # the band of the spine that shows its part of the picture
CASE = (150, 96, 724, 566)
CUPBOARD = (392, 424, 240, 212)
LEATHER = shade(WINE, -0.15)


def gilt_line(outline, width=2.2):
    return line(outline, shade(BRASS, -0.45), width + 1) + line(outline, BRASS, width)


def scene():
    """The chronicle's picture in the coordinates of the shelf: x from 0 to the width of ten slots, y as on a
    spine."""
    width = SLOT * VOLUMES
    waves = "".join(
        gilt_line(
            f"M0 {y} "
            + " ".join(f"Q{x + 17} {y - 6} {x + 34} {y} T{x + 68} {y}" for x in range(0, width, 68)),
            size,
        )
        for y, size in ((50, 2), (62, 1.6), (72, 1.2))
    )
    hills = gilt_line(
        "M0 30"
        + "".join(f"S{x - 40} {y - 12} {x} {y}" for x, y in ((90, 24), (200, 34), (330, 20), (390, 38))),
        1.6,
    )
    reeds = "".join(
        gilt_line(f"M{x} 62Q{x + lean} 24 {x + lean * 2} {top}", 1.8)
        + ellipse(x + lean * 2, top + 8, 3, 9, BRASS_METAL)
        for x, lean, top in (
            (22, 3, -4),
            (38, -2, 8),
            (54, 4, -14),
            (624, -4, -8),
            (642, 2, 4),
            (658, -3, -20),
        )
    )
    roofs = gilt_line(
        "M390 40L392 44V28L404 16L416 28V44M416 36H428V20L440 6L452 20V44M452 40H468V30L480 22L492 30V44"
        "M492 38H508V28L516 22L524 28V44",
        1.8,
    )
    windows = "".join(rect(x, y, 4, 6, CANDLE) for x, y in ((402, 30), (438, 24), (478, 34), (514, 32)))
    moon = path(
        "M580 -34A22 22 0 0 0 580 10A28 28 0 0 1 580 -34Z",
        BRASS_METAL,
        stroke=shade(BRASS, -0.5),
        stroke_width=1,
    )
    boat = gilt_line("M318 48H350L344 56H324ZM334 48V24L350 44Z", 1.4)
    stars = "".join(
        star(x, y, 6, 2.4, 4, BRASS_METAL)
        for x, y in (
            (100, -26),
            (150, 2),
            (300, -28),
            (350, -4),
            (440, -26),
            (520, -12),
            (640, -30),
            (84, -2),
            (240, -32),
        )
    )
    bird = place(heron(stroke=shade(BRASS, -0.5), stroke_width=1), 240, 0, 1.0)
    return hills + waves + reeds + roofs + windows + moon + boat + stars + bird


def band(y):
    left, width = -SPINE[0] / 2, SPINE[0]
    return rect(left, y - 2.5, width, 5, BRASS_METAL, 1.5) + line(
        f"M{left + 2} {y}H{-left - 2}", shade(BRASS, -0.5), 0.8
    )


def spine(volume):
    """Volume `volume`, from 1, standing on FOOT."""
    width, height = SPINE
    left, top = -width / 2, FOOT - height
    cover = rect(left, top, width, height, cylinder(LEATHER), 5, stroke=shade(WINE, -0.75), stroke_width=1.4)
    grain = rect(left, top, width, height, LEATHER, 5, opacity=0.5, filter=texture(0.09, 0.35, seed=volume))
    label = (
        rect(-19, top + 16, 38, 30, vertical(shade(NIGHT, 0.15), shade(NIGHT, -0.4)), 3)
        + rect(-19, top + 16, 38, 30, "none", 3, stroke=BRASS_METAL, stroke_width=1.6)
        + text(0, top + 38, NUMERALS[volume - 1], 19, CANDLE, font_weight="bold")
    )
    picture_top, picture_bottom = PICTURE
    part = clipped(
        rect(left + 3, picture_top, width - 6, picture_bottom - picture_top, "#000"),
        place(scene(), -(SLOT * (volume - 1) + SLOT / 2)),
    )
    fleuron = star(0, FOOT - 16, 5, 2, 4, BRASS_METAL)
    bands = "".join(band(y) for y in (top + 8, top + 54, picture_bottom + 6, FOOT - 7))
    shine = line(f"M{left + 11} {top + 6}V{FOOT - 6}", CANDLE, 2.5, opacity=0.16)
    clasp = ""
    if volume in CLASPED:
        clasp = (
            rect(left - 1, FOOT - 34, width + 2, 16, BRASS_METAL, 3, stroke=BRASS_EDGE, stroke_width=1.2)
            + rivet(left + 6, FOOT - 26, 2.4)
            + rivet(-left - 6, FOOT - 26, 2.4)
            + gem(0, FOOT - 26, 7, TEAL)
        )
    return group(cover + grain + part + label + bands + fleuron + shine + clasp, filter=shadow(2, 2))


def halo(colour, strength, lift=0):
    width, height = SPINE
    return rect(
        -width / 2 - 2,
        FOOT - height - 2 - lift,
        width + 4,
        height + 4,
        colour,
        7,
        filter=blur(2.2),
        opacity=strength,
    )


def book(volume, look):
    if look == "normal":
        return spine(volume)
    if look == "glow":
        lamp = rect(-SPINE[0] / 2, FOOT - SPINE[1], *SPINE, CANDLE, 5, opacity=0.16)
        rim = rect(
            -SPINE[0] / 2, FOOT - SPINE[1], *SPINE, "none", 5, stroke=CANDLE, stroke_width=1.4, opacity=0.7
        )
        return halo(CANDLE, 1) + spine(volume) + lamp + rim
    outline = rect(
        -SPINE[0] / 2, FOOT - SPINE[1] - LIFT, *SPINE, "none", 5, stroke=CANDLE, stroke_width=2, opacity=0.9
    )
    return halo(AMBER, 1, LIFT) + place(spine(volume), 0, -LIFT) + outline


def cupboard_doors():
    x, y, width, height = CUPBOARD
    half = width / 2
    doors = "".join(
        walnut(x + i * half + 4, y + 4, half - 8, height - 8, radius=4)
        + frame(x + i * half + 14, y + 14, half - 28, height - 28, 3, 4, corners=0.35)
        for i in (0, 1)
    )
    lock = place(
        circle(0, 0, 26, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=1.5)
        + around(rivet(0, -20, 2), 6)
        + rose(9, shade(WINE, -0.2))
        + path("M-3 12h6l-1 9h-4Z", INK),
        x + half,
        y + height / 2,
    )
    return rect(x, y, width, height, shade(WALNUT, -0.7), 4) + doors + group(lock, filter=shadow(2, 2))


def rose(radius, colour):
    petals = around(ellipse(0, -radius * 0.55, radius * 0.45, radius * 0.6, lit(colour, 0.3)), 5)
    return petals + circle(0, 0, radius * 0.35, shade(colour, 0.25))


def side_panel(x, y, width, height):
    return walnut(x, y, width, height, radius=4) + frame(x + 10, y + 10, width - 20, height - 20, 3, 4, 0.45)


def bookcase():
    x, y, width, height = CASE
    inner_left, inner_right = x + 22, x + width - 22
    niche = (
        rect(
            inner_left,
            y + 44,
            inner_right - inner_left,
            SHELF_Y - y - 44,
            vertical(shade(WALNUT, -0.45), shade(WALNUT, -0.7)),
        )
        + gloom(inner_left, y + 44, inner_right - inner_left, 70)
        + rect(inner_left, y + 44, 26, SHELF_Y - y - 44, horizontal((0, INK, 0.6), (1, INK, 0)))
        + rect(inner_right - 26, y + 44, 26, SHELF_Y - y - 44, horizontal((0, INK, 0), (1, INK, 0.6)))
        + blended("screen", glow(inner_left + 120, y + 110, 300, AMBER, 0.28))
    )
    cupboard_y = SHELF_Y + 22
    lower = (
        rect(
            inner_left,
            cupboard_y,
            inner_right - inner_left,
            y + height - 26 - cupboard_y,
            shade(WALNUT, -0.5),
        )
        + side_panel(inner_left + 8, CUPBOARD[1], CUPBOARD[0] - inner_left - 20, CUPBOARD[3])
        + side_panel(
            CUPBOARD[0] + CUPBOARD[2] + 12,
            CUPBOARD[1],
            inner_right - CUPBOARD[0] - CUPBOARD[2] - 20,
            CUPBOARD[3],
        )
        + cupboard_doors()
    )
    body = (
        rect(x + 6, y + 14, width, height, INK, 10, filter=blur(9), opacity=0.8)
        + walnut(x, y + 30, width, height - 30, radius=6)
        + niche
        + lower
        + beam(x + 4, y + 40, 22, height - 46, WALNUT)
        + beam(x + width - 26, y + 40, 22, height - 46, WALNUT)
        + beam(inner_left - 4, SHELF_Y, inner_right - inner_left + 8, 16, OAK)
        + gloom(inner_left, SHELF_Y + 16, inner_right - inner_left, 18, 0.8)
        + beam(x - 8, y + height - 26, width + 16, 26, WALNUT)
    )
    cornice = (
        beam(x - 14, y + 16, width + 28, 30, OAK)
        + lacquer(CENTRE_X - 90, y - 4, 180, 56, radius=14)
        + frame(CENTRE_X - 90, y - 4, 180, 56, 4, 14, corners=0.4)
        + place(heron(stroke=BRASS_EDGE), CENTRE_X, y + 24, 0.42)
        + mirrored(gem(CENTRE_X - 120, y + 31, 7, TEAL), CENTRE_X)
    )
    return body + group(cornice, filter=shadow(4, 3))


def case_open():
    """What the cupboard shows once the chronicle is in order: its doors swung out and the velvet inside."""
    x, y, width, height = CUPBOARD
    inside = (
        rect(x, y, width, height, radial(shade(TEAL, -0.2), shade(TEAL, -0.75), y=0.4, radius=0.7), 4)
        + gloom(x, y, width, 50, 0.8)
        + ellipse(
            x + width / 2,
            y + height * 0.62,
            70,
            26,
            radial(shade(WINE, 0.1), shade(WINE, -0.55)),
            filter=shadow(3, 3),
        )
        + blended("screen", glow(x + width / 2, y + height / 2, 120, AMBER, 0.5))
    )

    def door(edge, outward):
        """A door on its hinge at `edge`, turned out toward the viewer and so drawn narrow."""
        far = edge + outward * 38
        return polygon(
            [(edge, y + 2), (far, y - 12), (far, y + height + 12), (edge, y + height - 2)],
            lit(WALNUT, 0.25),
            stroke=shade(WALNUT, -0.8),
            stroke_width=1.4,
            filter=texture("0.25 0.008", 0.5),
        ) + gilt_line(
            f"M{edge + outward * 8} {y + 16}L{far - outward * 6} {y + 6}V{y + height - 6}L{edge + outward * 8} {y + height - 16}Z",
            1.4,
        )

    doors = group(door(x, -1) + door(x + width, 1), filter=shadow(4, 3))
    return document(1024, 768, inside, doors)


def swap_sound():
    return sequence(
        [(0, swish(0.22, 250, 1500) * 0.7), (0.16, knock(50, 0.18)), (0.18, knock(57, 0.1) * 0.4)]
    )


def open_sound():
    return sequence(
        [
            (0, sequence([(0, clink(84) * 0.4), (0.09, knock(57)), (0.1, clink(76) * 0.5)])),
            (0.25, run(harp, [62, 69, 74, 77, 81], 0.09)),
        ]
    )


def slot_x(slot):
    return FIRST_X + SLOT * (slot - 1)


def make(out):
    board(
        out,
        bookcase(),
        lying("quill", 80, 250, 110, -30),
        lying("inkwell", 84, 420, 80),
        lying("spectacles", 944, 300, 96, 15),
        lying("candle", 946, 520, 100),
    )
    out.png("case_open", case_open())
    for volume in range(1, VOLUMES + 1):
        for look in ("normal", "glow", "selected"):
            piece(out, f"volume_{volume}_{look}", *BOOK, book(volume, look))

    row = "".join(place(book(v, "normal"), slot_x(v), SHELF_Y - FOOT) for v in range(1, VOLUMES + 1))
    thumbnail(out, 512, 290, 400, bookcase(), row)

    for name, samples in (("swap", swap_sound()), ("open", open_sound())):
        out.ogg(name, level(fade(room(samples, 0.5, 0.2)), 0.4))

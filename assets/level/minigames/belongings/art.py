"""Lost and Found: a chest of twelve drawers at the harbour office, and a basket for each owner."""

from kit.furniture import EDGE
from kit.masonry import beam
from kit.prop import prop
from kit.puzzle import *
from kit.sheet import keyframes, write_sequence

COLUMNS, ROWS = 4, 3
PITCH_X, PITCH_Y = 132, 108
FRONT_W, FRONT_H = 120, 90
# A drawer's position is the middle of its slot in the chest. What it holds shows 10 above that, on the floor
# of the opened drawer, whose front comes forward and down over the drawer below.
PULL = 50
DRAWERS_X = [CENTRE_X + PITCH_X * (column - 1.5) for column in range(COLUMNS)]
DRAWERS_Y = [168 + PITCH_Y * row for row in range(ROWS)]
BASKETS_X, BASKETS_Y = (290, 512, 734), 578
# A thing is taken by its basket when let go of within this distance of the basket's position: the whole
# basket is drawn inside it, so that a drop that looks right is right.
DROP_REACH = 30
NOTE_W, NOTE_H = 660, 44

OPENING_FRAMES = 5
CELL_W, CELL_H, CELL_Y = 136, 176, 56  # One frame of a drawer, with its position CELL_Y from the top.

OWNERS = {  # basket: (emblem, belongings)
    "scribe": ("book", ("quill", "inkwell", "scroll")),
    "clockmaker": ("gear", ("watch", "spring", "screwdriver")),
    "boatman": ("anchor", ("fishhook", "compass", "rope")),
}


def drawer(opened):
    """A drawer about the middle of its slot, pulled out by `opened` from 0 to 1; and the top of what it shows."""
    grow = 1 + 0.08 * opened
    centre = PULL * opened
    half_w, half_h = FRONT_W / 2 * grow, FRONT_H / 2 * grow
    front_top = centre - half_h
    back = 2 - FRONT_H / 2
    body = ""
    if opened:
        floor = polygon(
            [
                (-half_w + 4, front_top),
                (-FRONT_W / 2 + 8, back),
                (FRONT_W / 2 - 8, back),
                (half_w - 4, front_top),
            ],
            vertical(shade(WALNUT, -0.6), shade(OAK, -0.35)),
            **EDGE,
        )
        sides = polygon(
            [
                (-half_w, front_top),
                (-half_w + 6, front_top),
                (-FRONT_W / 2 + 8, back),
                (-FRONT_W / 2 + 2, back),
            ],
            lit(OAK, 0.2),
        ) + polygon(
            [(half_w, front_top), (half_w - 6, front_top), (FRONT_W / 2 - 8, back), (FRONT_W / 2 - 2, back)],
            shade(OAK, -0.2),
        )
        body += floor + sides + line(f"M{-FRONT_W / 2 + 8} {back}H{FRONT_W / 2 - 8}", PINE, 2)
    face = lit(OAK, 0.25)
    body += (
        rect(
            -half_w - 2,
            front_top + 4,
            2 * half_w + 4,
            2 * half_h,
            INK,
            4,
            filter=blur(3),
            opacity=0.6 * opened,
        )
        + rect(
            -half_w, front_top, 2 * half_w, 2 * half_h, face, 3, filter=texture("0.012 0.25", 0.35), **EDGE
        )
        + rect(
            -half_w + 7, front_top + 7, 2 * half_w - 14, 2 * half_h - 14, "none", 2, stroke=shade(OAK, -0.4)
        )
        + place(knob(), 0, centre, grow)
    )
    return body, min(back, front_top) - 3


def knob():
    plate = ellipse(0, 0, 17, 9, BRASS_METAL, stroke=BRASS_EDGE, stroke_width=1)
    return plate + circle(0, 0, 6, sphere(BRASS), stroke=BRASS_EDGE) + rivet(-12, 0, 1.8) + rivet(12, 0, 1.8)


def drawer_animation(out):
    frames, cells = [], ""
    for index in range(OPENING_FRAMES):
        body, top = drawer(index / (OPENING_FRAMES - 1))
        cells += place(body, CELL_W * index + CELL_W / 2, CELL_Y)
        y = int(CELL_Y + top)
        frames.append(
            f'<frame x="{CELL_W * index}" y="{y}" w="{CELL_W}" h="{CELL_H - y}" regx="{CELL_W // 2}" '
            f'regy="{CELL_Y - y}"/>\n'
        )
    out.png("drawer_sheet", document(CELL_W * OPENING_FRAMES, CELL_H, cells))

    timeline = f'<timeline name="main" frametime="45">{keyframes(range(1, OPENING_FRAMES + 1))}</timeline>\n'
    write_sequence(out, "drawer_open.xml", "drawer_sheet", "".join(frames), timeline)
    piece(out, "drawer_closed", FRONT_W + 8, FRONT_H + 8, drawer(0)[0])


def chest():
    left, right = DRAWERS_X[0] - PITCH_X / 2 - 10, DRAWERS_X[-1] + PITCH_X / 2 + 10
    top, bottom = DRAWERS_Y[0] - PITCH_Y / 2 - 8, DRAWERS_Y[-1] + PITCH_Y / 2 + 6
    width = right - left
    feet = "".join(
        path(f"M{x - 16} {bottom}h32l-6 26h-20Z", cylinder(shade(WALNUT, -0.1)), **EDGE)
        for x in (left + 30, right - 30)
    )
    slots = "".join(
        rect(x - FRONT_W / 2 - 3, y - FRONT_H / 2 - 3, FRONT_W + 6, FRONT_H + 6, INK, 4, opacity=0.85)
        for x in DRAWERS_X
        for y in DRAWERS_Y
    )
    return (
        ellipse(CENTRE_X, bottom + 26, width * 0.56, 14, INK, filter=blur(8), opacity=0.8)
        + feet
        + rect(left, top, width, bottom - top, vertical(shade(WALNUT, 0.15), shade(WALNUT, -0.3)), 4, **EDGE)
        + group(rect(left, top, width, bottom - top, "none", 4), filter=texture("0.006 0.2", 0.5))
        + slots
        + beam(left - 14, top - 22, width + 28, 24, OAK)
    )


def basket(emblem):
    """A small round basket about (0, 0) with its owner's tag on its front, all drawn within the reach of a
    drop: whatever a player takes for the basket takes what is let go of over it."""
    rim_y, rim_w, rim_h = -7, 26, 8
    bottom, foot_w = 22, 15
    body = f"M{-rim_w} {rim_y}Q{-rim_w + 1} {bottom - 4} {-foot_w} {bottom}Q0 {bottom + 4} {foot_w} {bottom}"
    body += f"Q{rim_w - 1} {bottom - 4} {rim_w} {rim_y}Z"
    weave = "".join(
        f"M{x} {rim_y + 4}Q{x * 0.95} {bottom - 8} {x * 0.66} {bottom + 1}" for x in range(-24, 27, 6)
    )
    rows = "".join(
        f"M{-rim_w + row} {rim_y + row * 7}Q0 {rim_y + row * 7 + 5} {rim_w - row} {rim_y + row * 7}"
        for row in (1, 2, 3)
    )
    sign = gear(0, 0, 8, 6) if emblem == "gear" else prop(emblem, size=19)
    tag = place(parchment(-11, -10, 22, 20, 3) + sign, 0, 10)
    return (
        ellipse(0, bottom + 1, 16, 2.5, INK, filter=blur(1.5), opacity=0.6)
        + path(body, cylinder(PINE), filter=texture("0.2 0.05", 0.4), **EDGE)
        + line(weave, shade(OAK, -0.3), 1)
        + line(rows, shade(OAK, -0.2), 1.2)
        + ellipse(0, rim_y, rim_w - 2, rim_h - 2, radial(shade(OAK, -0.4), shade(WALNUT, -0.75), y=0.35))
        + ellipse(0, rim_y, rim_w, rim_h, "none", stroke=lit(PINE, 0.3), stroke_width=4)
        + ellipse(0, rim_y, rim_w, rim_h, "none", stroke=shade(OAK, -0.5), stroke_width=1)
        + group(tag, filter=shadow(1, 2))
    )


def note():
    """The plate on which the game says that a thing went back to its drawer."""
    return group(parchment(-NOTE_W / 2, -NOTE_H / 2, NOTE_W, NOTE_H, 8), filter=shadow(2, 3))


def belonging(name):
    return group(prop(name, size=60), filter=shadow(2, 3))


def make(out):
    board(
        out,
        chest(),
        lying("lantern", 118, 300, 130),
        lying("teacup", 910, 250, 80),
        lying("envelope", 915, 430, 100, 20),
    )
    drawer_animation(out)
    piece(out, "note", NOTE_W + 12, NOTE_H + 12, note())
    for name, (emblem, things) in OWNERS.items():
        piece(out, f"basket_{name}", 2 * DROP_REACH + 8, 2 * DROP_REACH + 8, basket(emblem))
        for thing in things:
            piece(out, thing, 72, 72, belonging(thing))
    closed = "".join(place(drawer(0)[0], x, y) for x in DRAWERS_X for y in DRAWERS_Y)
    thumbnail(
        out,
        CENTRE_X,
        300,
        600,
        chest(),
        closed,
        place(drawer(1)[0], DRAWERS_X[1], DRAWERS_Y[1]),
        place(belonging("watch"), DRAWERS_X[1], DRAWERS_Y[1] - 10),
    )

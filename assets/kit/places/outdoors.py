"""The places under the open sky. Each function returns a Painting without the things that can be taken or changed."""

from kit.cast import tower
from kit.furniture import *
from kit.masonry import *
from kit.nature import *
from kit.ornament import gear, wire
from kit.painting import Painting
from kit.prop import prop

MOONLIGHT = "#8390bd"


def _island(x, y, scale, awake):
    rocks = "".join(
        rock(dx, 0, width, height)
        for dx, width, height in (
            (0, 250, 52),
            (-110, 110, 40),
            (105, 130, 34),
            (-40, 90, 24),
            (170, 60, 14),
            (-170, 60, 16),
            (50, 80, 18),
        )
    )
    body = (
        pines(-130, -50, -24, 110, "#33524f")
        + pines(60, 120, -20, 84, "#33524f")
        + place(tower(awake), 0, -38)
        + rocks
    )
    return group(place(body, x, y, scale), filter=None if awake else tinted(0.62, 0.66, 0.86))


def _mere(painting, horizon, moon_x, island_x, island_scale, awake):
    """The view across the water, in its own light."""
    shore = (
        night_sky(horizon, moon_x, 120)
        + hills(horizon, 150, "#4a527f", 1)
        + hills(horizon, 80, "#2f3f66", 4)
        + pines(0, 1024, horizon + 1, 30, "#263754")
    )
    island = _island(island_x, horizon + 22, island_scale, awake)
    lamp_y = horizon + 22 - 356 * island_scale
    painting.add_glowing(
        shore,
        lake(horizon, shore + place(island, 0, -44), moon_x),
        mist(horizon - 4, 26, 0.12 if awake else 0.5),
    )
    if awake:
        # The light shines out from behind the Vantor, which stands against it in the glass crown.
        beam_of_light = polygon(
            [(0, -12), (760, -110), (760, 110), (0, 12)],
            horizontal((0, CANDLE, 0.7), (1, AMBER, 0)),
            filter=blur(6),
        )
        painting.add_glowing(
            place(mirrored(beam_of_light), island_x, lamp_y),
            glow(island_x, lamp_y, 240, AMBER, 0.75),
            glow(island_x, lamp_y, 60, "#fff8e0"),
            island,
            glow(island_x, lamp_y, 150, AMBER, 0.3),
            glow(island_x, horizon + 150, 70, AMBER, 0.4, 2),
        )
    else:
        painting.add_glowing(island)
        painting.add_glowing(mist(horizon + 26, 30, 0.42), mist(horizon + 96, 40, 0.16))


def _post(x, y, width, height):
    return (
        beam(x - width / 2, y - height, width, height, "#75583f")
        + ellipse(x, y - height, width / 2, width / 6, PINE, stroke=WALNUT)
        + line(
            "".join(f"M{x - width / 2} {y - height * 0.8 + i * 5}q{width / 2} 7 {width} 0" for i in range(3)),
            "#cdb07a",
            4,
        )
    )


def ferry():
    """Fenn's boat, 280 pixels long, afloat on (0, 0)."""
    hull = "M-146 -64Q-40 -26 134 -46Q130 -6 104 2Q-10 14 -96 0Q-132 -22 -146 -64Z"
    strakes = line("M-138 -44Q-30 -8 130 -30M-122 -22Q-20 4 122 -14", shade(TEAL, -0.6), 1.6)
    return (
        contact(0, 8, 190)
        + path("M-146 -64Q-20 -70 134 -46Q-30 -6 -146 -64Z", shade(OAK, -0.4), stroke=PINE, stroke_width=4)
        + line("M-50 -62L-62 -40M40 -58L34 -36", PINE, 11, stroke_linecap="butt")
        + path(hull, lit("#3f8f8c", 0.4), stroke=INK, stroke_width=2, filter=texture("0.01 0.3", 0.4))
        + strakes
        + line("M-146 -64Q-40 -26 134 -46", PARCHMENT, 6)
        + line("M-144 -60q-10 -18 -2 -28q10 -2 8 8", PINE, 7)
    )


def mere(awake=False):
    """The tower across the water, for the title and the cut-scenes. The left half is quiet, for a menu."""
    painting = Painting(MOONLIGHT)
    _mere(painting, 520, 905, 720, 1.0, awake)
    painting.add(
        place(ferry(), 560, 690, 0.7),
        rock(960, 775, 260, 90),
        reeds(820, 1030, 775, 220),
        reeds(-10, 200, 775, 170),
        foliage(20, 10, 170, 70, "#2f5244", 22),
        *(vine(x, 40, length, "#3a604a") for x, length in ((14, 300), (48, 200), (84, 130), (130, 80))),
    )
    hang_lantern(painting, 462, 650, 0.6, 14, 150, 1.2)
    return painting


def jetty():
    """The boathouse door is at (96, 372, 116, 176), and the path to the square leaves at the lower left."""
    painting = Painting(MOONLIGHT)
    _mere(painting, 370, 850, 640, 0.68, False)
    deck = "M-5 545H330L455 470H590L790 768H-5Z"
    wall = "M-5 548V270L150 140L310 270V548Z"
    painting.add(
        foliage(250, 190, 120, 130, "#3c6350", 18),
        foliage(60, 90, 150, 110, "#35594a", 20),
        reeds(290, 400, 540, 130),
        _post(458, 500, 18, 76),
        _post(590, 500, 18, 76),
        place(ferry(), 810, 570),
        place(path(deck, INK), 8, 14),
        clipped(path(deck, "#000"), decking(470, "#9a7048")),
        clipped(
            path(wall, "#000"),
            planks(-5, 130, 320, 420, 29, "#8f5140"),
            stones(-5, 500, 320, 50, 17),
            line("M-5 280L150 150L310 280", INK, 60, opacity=0.6, filter=blur(9)),
        ),
        beam(296, 268, 18, 282),
        beam(-5, 322, 318, 14),
        shingles("M-40 272L150 96L352 272L322 288L150 148L-20 292Z", -40, 96, 400, 200, TEAL, 18),
        doorway(96, 372, 116, 176, OAK),
        door(96, 372, 116, 176),
        prop("lifebuoy", 44, 410, 74),
        net(226, 350, 66, 140),
        barrel(268, 580, 84),
        crate(34, 610, 84, 70),
        prop("rope", 345, 584, 56),
        vine(304, 286, 130),
        _post(652, 596, 26, 108),
        line("M660 520Q664 540 668 500", "#cdb07a", 3),
        _post(748, 740, 36, 150),
        beam(380, 300, 14, 250, WALNUT),
        line("M388 316H446M388 352Q400 320 432 317", IRON, 4),
        reeds(900, 1030, 775, 230),
        *(ellipse(x, y, 30, 8, lit(LEAF), stroke=MOSS) for x, y in ((850, 630), (905, 612), (880, 656))),
    )
    painting.add_glowing(window(126, 214, 52, 76), glow(152, 256, 90, AMBER, 0.3))
    painting.lamp(420, 560, 260, AMBER, 0.55)
    painting.lamp(150, 330, 200, AMBER, 0.4)
    hang_lantern(painting, 438, 362, 1.15, 10)
    return painting


def square(with_rope=True):
    """The library's door is at (454, 360, 116, 160), the garden gate at (838, 400, 120, 150), the well at (250, 610).
    Without its rope, the well's rope is left for `well_rope` to lay over the square as it stands."""
    painting = Painting(MOONLIGHT)
    painting.add_glowing(night_sky(500, 800, 96), hills(502, 250, "#3d4877", 2))
    far = [
        house(x, 500, width, height, wall, roof)
        for x, width, height, wall, roof in (
            (226, 130, 190, "#c9b9a6", TEAL),
            (660, 130, 170, "#b9c2b8", WINE),
        )
    ]
    painting.add(*(building for building, _ in far))
    painting.add_glowing(*(windows for _, windows in far), mist(470, 60, 0.25))

    front = "M372 522V250L512 150L652 250V522Z"
    clock = (
        gear(512, 232, 47, 24)
        + circle(512, 232, 36, radial(CANDLE, PARCHMENT, PINE), stroke=WALNUT, stroke_width=2)
        + place(around(line("M0 -26V-32", SEPIA, 2), 12) + line("M0 -25V0L-15 -9", INK, 3), 512, 232)
    )
    glasshouse = path(arch(810, 250, 190, 200), vertical("#a9e0d2", TEAL), opacity=0.8) + line(
        arch(810, 250, 190, 200) + "M905 250V450M905 250Q850 290 856 450M905 250Q960 290 954 450M812 330H998",
        PARCHMENT,
        3,
    )
    near, near_windows = house(-40, 570, 250, 330, "#e3cfa8", WINE)
    painting.add(
        cobbles(498),
        glasshouse,
        foliage(1010, 290, 80, 150, "#3c6350", 18),
        foliage(780, 400, 60, 60),
        clipped(
            path(front, "#000"),
            stones(372, 150, 280, 372, 19, "#ab9f92"),
            line("M372 256L512 156L652 256", INK, 40, opacity=0.6, filter=blur(8)),
        ),
        stones(492, 74, 40, 60, 10),
        path(arch(502, 86, 20, 32), INK),
        prop("bell", 512, 106, 22),
        shingles("M482 78Q504 62 512 18Q520 62 542 78Z", 480, 16, 64, 64, VERDIGRIS, 8),
        shingles("M344 258L512 112L680 258L660 268L512 156L364 268Z", 344, 110, 340, 160, DUSK, 14),
        clock,
        doorway(454, 360, 116, 160),
        door(454, 360, 116, 160, WINE),
        rect(416, 530, 192, 13, lit(STONE, 0.45), 3, stroke=INK),
        beam(446, 298, 132, 30, WALNUT),
        text(512, 320, "LIBRARY", 20, AMBER, letter_spacing=2),
        vine(378, 270, 220),
        vine(646, 266, 150),
        stones(700, 436, 126, 114, 19),
        stones(970, 436, 60, 114, 19),
        contact(860, 552, 240),
        doorway(838, 400, 120, 150),
        _garden_path(),
        foliage(760, 432, 66, 20),
        vine(722, 440, 80),
        vine(800, 440, 60),
        contact(90, 572, 200),
        near,
        door(60, 452, 80, 118, OAK),
        foliage(182, 530, 34, 26),
        pot(182, 584, 40),
        foliage(420, 490, 20, 26),
        pot(420, 530, 26),
        foliage(604, 490, 20, 26),
        pot(604, 530, 26),
        line("M206 250Q290 310 376 282", WALNUT, 1.5),
        *(
            polygon([(x, y), (x + 18, y + 3), (x + 8, y + 24)], colour)
            for x, y, colour in (
                (220, 260, WINE),
                (246, 274, AMBER),
                (272, 283, TEAL),
                (298, 288, PARCHMENT),
                (324, 288, WINE),
                (350, 285, AMBER),
            )
        ),
        _well(*SQUARE_WELL),
        well_rope() if with_rope else "",
        contact(700, 630, 50),
        beam(694, 380, 11, 250, IRON),
        path("M682 632l8 -44h19l8 44Z", cylinder(IRON)),
        barrel(985, 640, 92),
    )
    painting.add_glowing(near_windows, window(390, 340, 36, 84), window(598, 340, 36, 84))
    painting.lamp(512, 400, 220, AMBER, 0.7)
    painting.lamp(110, 420, 240, AMBER, 0.55)
    painting.lamp(690, 600, 230, AMBER, 0.5)
    hang_lantern(painting, 700, 356, 1.25)
    return painting


def _garden_path():
    return clipped(
        path(arch(838, 400, 120, 150), "#000"),
        rect(838, 400, 120, 150, vertical("#27483f", "#4c7a58")),
        window(880, 440, 36, 62, vertical("#bff0de", VERDIGRIS), PARCHMENT),
        path("M882 504H914L944 550H852Z", lit(PINE)),
        foliage(842, 480, 26, 60, leaf_size=10),
        foliage(956, 480, 26, 60, leaf_size=10),
    )


# The middle of the foot of the well in the square.
SQUARE_WELL = (290, 628)
_ROPE = "#cdb07a"


def well_rope(hauled=False):
    """The rope of the square's well: down into its shaft, or wound up short with the bucket on its end."""
    if hauled:
        bucket = group(prop("bucket", 0, -103, 34), filter=shadow(1.5, 2))
        drawing = line("M0 -126V-116", _ROPE, 3) + bucket
    else:
        drawing = line("M0 -126V-60", _ROPE, 3)
    return place(drawing, *SQUARE_WELL)


def _well(x, y):
    """The well with its roller and crank, but not its rope."""
    drum = "M-70 -62V-6Q0 22 70 -6V-62Z"
    crank = "M56 -132H70V-112"
    return place(
        contact(0, 2, 130)
        + beam(-62, -176, 12, 120)
        + beam(50, -176, 12, 120)
        + beam(-56, -138, 112, 13, PINE)
        + clipped(
            path(drum, "#000"),
            stones(-70, -62, 140, 84, 16),
            rect(-70, -62, 140, 84, horizontal((0, INK, 0.3), (0.3, INK, 0), (1, INK, 0.7))),
        )
        + ellipse(0, -62, 72, 17, lit(STONE), stroke=INK)
        + ellipse(0, -63, 55, 10, INK)
        + line(crank, INK, 5)
        + line(crank, IRON, 3)
        + rect(67, -114, 6, 12, cylinder(WALNUT), 2, stroke=INK, stroke_width=1)
        + line("M-14 -131H14", _ROPE, 17, stroke_dasharray="3 1", stroke_linecap="butt")
        + shingles("M-88 -160L-56 -208H56L88 -160Z", -88, -208, 176, 50, WINE, 13),
        x,
        y,
    )


def garden_gate():
    """The closed gate, to lay over the square."""
    return clipped(
        path(arch(838, 400, 120, 150), "#000"),
        line("M842 475H960", IRON, 150, stroke_dasharray="4 12", stroke_linecap="butt"),
        line("M838 456H958M838 530H958", IRON, 6),
        wire("M898 452c-30 -4 -30 -34 -12 -30M898 452c30 -4 30 -34 12 -30", 2),
    )


# The heron raised on the crest (props/story.svg), and the size at which the crest sits in its seat.
_CREST_HERON = (
    "M-28 -18L-12 -24Q-4 -32 3 -23L12 -26L3 -18Q-6 -8 2 -6Q20 0 24 18L6 13V30H2V12C-16 4 -16 -8 -7 -18Z"
)
_CREST_IN_SEAT = 0.66


def _crest_seat(x, y):
    """A round brass cup in the door, with the crest's heron sunk into its floor; its lower edges catch the
    light."""
    hollow = place(path(_CREST_HERON, INK), x, y, _CREST_IN_SEAT)
    rim = place(path(_CREST_HERON, shade(BRASS, -0.2)), x + 1.5, y + 1.5, _CREST_IN_SEAT)
    floor = radial(shade(TEAL, -0.45), shade(NIGHT, -0.3))
    return circle(x, y, 36, floor, stroke=BRASS, stroke_width=6) + rim + hollow


def island():
    """The tower's door is at (432, 300, 160, 250), with a round seat for the crest at (512, 384)."""
    painting = Painting(MOONLIGHT)
    sky = night_sky(470, 130, 130) + hills(470, 130, "#414b7a", 3)
    painting.add_glowing(
        sky,
        lake(470, sky, 130),
        *(glow(x, 462 - x % 13, 9, AMBER) for x in range(20, 230, 17)),
        mist(468, 30, 0.4),
    )
    shaft = "M250 570Q296 300 300 -5H724Q728 300 774 570Z"
    steps = "".join(
        rect(
            400 - i * 26,
            560 + i * 26,
            224 + i * 52,
            27,
            vertical((0, "#b9b6b4"), (0.35, STONE), (0.4, "#5d5d68"), (1, "#45454f")),
            5,
            stroke=INK,
            filter=texture(0.07, 0.4),
        )
        for i in range(9)
    )
    painting.add(
        path("M60 768Q90 560 260 545L760 462H1030V768Z", lit("#44624a", 0.5), filter=texture(0.09, 0.5)),
        pine(850, 560, 470, "#2f5049"),
        pine(970, 580, 560, "#274440"),
        pine(775, 560, 300, "#3a5f52"),
        clipped(
            path(shaft, "#000"),
            stones(250, -5, 524, 575, 33, "#a5a3a6"),
            rect(
                250, -5, 524, 575, horizontal((0, INK, 0.55), (0.3, INK, 0), (0.6, INK, 0.08), (1, INK, 0.88))
            ),
        ),
        doorway(432, 300, 160, 250),
        door(432, 300, 160, 250, SAPPHIRE),
        _crest_seat(512, 384),
        window(484, 60, 56, 110, vertical(INK, NIGHT), STONE),
        steps,
        *(vine(x, -4, length) for x, length in ((306, 400), (330, 260), (356, 150), (690, 200), (714, 340))),
        foliage(290, 530, 76, 54),
        foliage(750, 536, 86, 50),
        line("M372 330v-30h-16M652 330v-30h16", IRON, 4),
        group(
            rock(170, 660, 210, 110),
            rock(880, 650, 250, 100),
            rock(60, 740, 240, 130),
            rock(990, 760, 260, 150),
            filter=texture(0.06, 0.4),
        ),
        fern(280, 660, 110),
        fern(770, 680, 120),
    )
    painting.add_glowing(mist(640, 50, 0.2))
    painting.lamp(512, 560, 220, AMBER, 0.4)
    for x in (372, 652):
        hang_lantern(painting, x, 362, 1.1, reach=180, strength=0.85)
    return painting

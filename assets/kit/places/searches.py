"""The hidden-object pictures. Each function returns the Painting and where its objects lie.

An object is (prop name, x, y, size, angle). Their rectangles keep clear of one another, as a click counts on the whole
rectangle.
"""

from kit.furniture import *
from kit.masonry import *
from kit.nature import *
from kit.ornament import flourish, frame, gear, heron
from kit.painting import Painting
from kit.places.indoors import moonlit_window
from kit.prop import prop


def object_image(out, painting, name, x, y, size, angle):
    """One object in the picture's light, with its shadow."""
    return painting.overlay(out, group(prop(name, x, y, size, angle), filter=shadow(1.6, 2.5, opacity=0.7)))


def _clutter(*things):
    """Things that are never asked for."""
    return group(*(prop(*thing) for thing in things), filter=shadow(1.6, 2.5, opacity=0.7))


def _ships_wheel(x, y, radius):
    spoke = (
        line(f"M0 0H{radius * 1.25}", "#21160f", 10)
        + line(f"M0 0H{radius * 1.25}", OAK, 7.5)
        + circle(radius * 1.25, 0, 7, sphere(OAK), **EDGE)
    )
    return place(
        around(spoke, 8)
        + circle(0, 0, radius * 0.85, "none", stroke="#21160f", stroke_width=19)
        + circle(0, 0, radius * 0.85, "none", stroke=metal(OAK), stroke_width=16)
        + around(rivet(radius * 0.85, 0), 8)
        + circle(0, 0, 17, sphere(BRASS), **EDGE),
        x,
        y,
        angle=12,
        filter=shadow(3, 6),
    )


def _sack(x, y, height, colour="#b39b6e"):
    body = path(
        "M-14 -82L-24 -100Q0 -92 22 -102L13 -82C56 -56 56 -4 36 0H-38C-56 -6 -54 -56 -14 -82Z",
        sphere(colour),
        filter=texture(0.6, 0.4),
        **EDGE,
    )
    return contact(x, y, height * 0.7) + place(
        body
        + line("M-15 -82H14", WALNUT, 4)
        + line("M-6 -76Q-20 -56 -22 -40M6 -76Q16 -60 16 -48", WALNUT, 1, opacity=0.5),
        x,
        y,
        height / 100,
    )


def _cobweb(x, y, angle):
    rays = "".join(through([(0, 0), polar(110, at)]) for at in range(0, 91, 18))
    rings = "".join(
        through(polar(radius * (0.92 if at % 18 else 1), at) for at in range(0, 91, 9))
        for radius in range(20, 110, 17)
    )
    return place(line(rays + rings, MIST, 0.8, opacity=0.5), x, y, angle=angle)


# Where the loft's lantern hangs from the ceiling: (x, y, size, angle).
NET_LOFT_LANTERN = (630, 150, 72, 0)


def net_loft():
    painting = Painting("#7d7a98")
    painting.add(
        planks(0, 0, 1024, 560, 64, "#7f6248"),
        floorboards(560),
        gloom(0, 40, 1024, 100),
        beam(-5, 10, 1034, 42, WALNUT),
        beam(338, 50, 30, 516, WALNUT),
        net(30, 70, 290, 270),
        _cobweb(1024, 52, 90),
        _ships_wheel(500, 178, 74),
        paper(420, 330, 66, 84, -6),
        shelf(660, 190, 340),
        jars(690, 190, 3, 62),
        book_pile(950, 190, 72, 2),
        shelf(660, 316, 340),
        jars(800, 316, 3, 56),
        table(470, 452, 540, 170, depth=34),
        drawers(560, 480, 3, 2, 80, 56, "#4f7d78"),
        crate(700, 440, 104, 70),
        _sack(950, 440, 84),
        barrel(100, 600, 190),
        crate(272, 610, 170, 140),
        crate(250, 470, 110, 70, OAK),
        _sack(420, 620, 130),
        _sack(900, 636, 110, "#8f8a6a"),
        _clutter(
            ("glove", 230, 286, 50, 160),
            ("leaf", 160, 186, 36, 40),
            ("wrench", 353, 220, 70, 0),
            ("paintbrush", 626, 322, 62, 180),
            ("oilcan", 766, 298, 40, 0),
            ("candle", 784, 414, 56, 0),
            ("funnel", 890, 424, 40, 180),
            ("mouse", 190, 462, 36, 0),
            ("cheese", 680, 436, 30, 0),
            ("padlock", 680, 562, 32, 0),
            ("snail", 353, 310, 32, -90),
            ("spool", 500, 428, 30, 0),
            ("trumpet", 760, 90, 84, -8),
            ("fork", 640, 622, 50, 70),
            ("pear", 826, 616, 36, 20),
            ("violin", 18, 340, 110, -6),
        ),
    )
    painting.lamp(250, 380, 330, "#9fc0e8", 0.35)
    painting.lamp(720, 500, 300, AMBER, 0.4)
    # The loft's own lantern is the one to find: only its hook and chain are painted, at NET_LOFT_LANTERN.
    x, y, size, _ = NET_LOFT_LANTERN
    painting.add(line(f"M{x} 48V{y - size * 0.45}", IRON, 2.5), path(f"M{x - 5} 50h10l-5 6Z", IRON))
    painting.lamp(x, y + 40, 400, AMBER, 0.6)
    return painting, [
        ("starfish", 92, 170, 50, 20),
        ("fish", 214, 196, 76, -35),
        ("seashell", 150, 278, 44, -12),
        ("fishhook", 288, 128, 44, 0),
        ("horseshoe", 353, 118, 44, 0),
        ("compass", 500, 176, 46, 14),
        ("saw", 540, 326, 100, 24),
        ("hammer", 353, 410, 76, 6),
        ("sailboat", 850, 153, 76, 0),
        ("pipe", 948, 152, 54, -6),
        ("duck", 712, 293, 64, 0),
        ("bell", 966, 290, 52, 0),
        ("bottle", 910, 281, 70, 0),
        ("kettle", 544, 410, 68, 0),
        ("spyglass", 702, 359, 80, -3),
        ("apple", 616, 426, 36, 0),
        ("hat", 836, 416, 68, 0),
        ("bucket", 96, 378, 72, 0),
        ("frog", 252, 383, 44, 0),
        ("anchor", 268, 548, 96, -16),
        ("lifebuoy", 96, 520, 84, 10),
        ("crab", 436, 590, 52, -10),
        ("boot", 560, 604, 60, 0),
        ("rope", 736, 612, 66, 0),
        ("umbrella", 976, 560, 84, 16),
    ]


def reading_desk():
    painting = Painting("#837c98")
    cubbies = "".join(
        rect(x, y, 96, 88, vertical(INK, shade(WALNUT, -0.2))) for x in (356, 464, 572) for y in (250, 350)
    )
    picture = (
        rect(700, 78, 210, 140, vertical("#30457a", "#c79a86"))
        + clipped(rect(700, 78, 210, 140, "#000"), hills(220, 70, TEAL, 2), pines(700, 910, 220, 40, NIGHT))
        + frame(700, 78, 210, 140, 9, 2, 0.5)
    )
    ledger = path("M360 590L384 500Q450 486 512 506Q574 486 640 500L664 590Z", WINE, **EDGE) + mirrored(
        path(
            "M372 580L392 496Q456 478 512 502V586Q450 566 372 580Z",
            horizontal(PARCHMENT, PARCHMENT, PINE),
            **EDGE,
        )
        + line(
            "".join(f"M{400 - i * 3} {508 + i * 12}q50 -12 {100 + i * 3} 4" for i in range(6)),
            SEPIA,
            1.2,
            stroke_dasharray="11 3 5 3",
            opacity=0.6,
        ),
        512,
    )
    painting.add(
        rect(0, 0, 1024, 480, "#3f6468", filter=texture(0.05, 0.25)),
        *(
            star(x + y % 160 / 2, y, 13, 4, 4, BRASS, opacity=0.22)
            for x in range(0, 1024, 80)
            for y in range(20, 480, 80)
        ),
        bookcase(14, 20, 290, 4, 112),
        *(
            rect(x, y, width, 100, vertical(INK, shade(WALNUT, -0.4)))
            for x, y, width in ((40, 144, 84), (196, 256, 92), (110, 32, 80))
        ),
        group(picture, filter=shadow(4, 6)),
        shelf(720, 330, 280, WALNUT),
        books(730, 330, 100, 74),
        beam(342, 236, 340, 218),
        cubbies,
        beam(330, 222, 364, 20, WALNUT),
        books(358, 338, 50, 64),
        jars(486, 438, 1, 56),
        book_pile(620, 438, 78, 3),
        clipped(rect(0, 452, 1024, 320, "#000"), decking(452, "#96602f")),
        gloom(0, 452, 1024, 40),
        rect(300, 486, 430, 130, lit("#3f6b4c"), 8, stroke=BRASS, stroke_width=2),
        ledger,
        book_pile(96, 560, 140, 4),
        book_pile(930, 540, 120, 3),
        paper(790, 570, 96, 70, 12),
        paper(220, 590, 90, 64, -14),
        fern(742, 430, 70),
        pot(742, 474, 46, SAPPHIRE),
        _clutter(
            ("sailboat", 520, 400, 62, 0),
            ("seashell", 436, 420, 34, 0),
            ("spyglass", 230, 452, 70, 4),
            ("pipe", 96, 458, 50, 0),
            ("apple", 330, 478, 38, 0),
            ("compass", 322, 590, 44, -20),
            ("bird", 880, 62, 44, 0),
            ("hat", 968, 160, 72, 14),
            ("horseshoe", 664, 74, 42, 0),
            ("duck", 582, 208, 38, 0),
            ("star", 470, 30, 34, 10),
            ("bottle", 692, 430, 70, 0),
            ("acorn", 626, 372, 26, 0),
            ("top", 984, 590, 44, 40),
            ("ruler", 800, 578, 80, -20),
            ("frog", 760, 238, 36, 0),
        ),
    )
    painting.lamp(512, 480, 380, AMBER, 0.6)
    painting.lamp(150, 260, 260, AMBER, 0.35)
    hang_lantern(painting, 590, 100, 1.3, 66, 380, 0.7)
    return painting, [
        ("hourglass", 150, 94, 74, 0),
        ("crown", 82, 222, 64, 0),
        ("globe", 242, 314, 84, 0),
        ("comb", 110, 352, 54, 0),
        ("violin", 342, 112, 130, 8),
        ("mask", 456, 92, 68, -10),
        ("butterfly", 800, 132, 40, 20),
        ("fan", 420, 196, 76, 0),
        ("candle", 512, 186, 74, 0),
        ("mouse", 646, 209, 50, 0),
        ("knight", 432, 312, 52, 0),
        ("watch", 512, 296, 50, -10),
        ("teacup", 620, 318, 58, 0),
        ("pear", 870, 305, 50, 0),
        ("bell", 950, 303, 58, 0),
        ("die", 390, 423, 32, 0),
        ("inkwell", 820, 464, 52, 0),
        ("quill", 930, 446, 74, 36),
        ("spectacles", 570, 532, 64, 10),
        ("card", 432, 536, 46, -24),
        ("scissors", 700, 580, 64, 50),
        ("envelope", 96, 596, 66, 8),
        ("scroll", 238, 494, 70, 70),
        ("spoon", 896, 598, 66, 76),
    ]


def keepers_bench():
    painting = Painting("#7f7d9c")
    board = (
        planks(250, 80, 480, 260, 80, "#a07a4c")
        + frame(250, 80, 480, 260, 6, 3, 0)
        + line("".join(f"M270 {y}H720" for y in range(100, 330, 28)), WALNUT, 3.5, stroke_dasharray="0 28")
    )
    plan = place(
        rect(-60, -76, 120, 152, lit("#39619a"))
        + place(heron("none", stroke=MIST, stroke_width=1), 2, -6, 1.15)
        + flourish(0, 62, 96),
        646,
        180,
        angle=3,
        filter=shadow(2, 3),
    )
    painting.add(
        stones(0, 0, 1024, 470, 36, "#968f8a"),
        gear(1010, 40, 150, 28, "#8a6a3c"),
        gear(826, 20, 62, 12, "#7d858f"),
        group(board, filter=shadow(5, 8)),
        plan,
        gear(316, 146, 44, 14),
        gear(374, 186, 27, 9, "#c0703f"),
        shelf(780, 270, 230),
        jars(806, 270, 2, 56),
        _cobweb(0, 0, 0),
        doorway(56, 110, 130, 200),
        clipped(rect(0, 446, 1024, 110, "#000"), decking(446, "#9a6c3c")),
        gloom(0, 446, 1024, 36),
        beam(-5, 548, 1034, 26),
        drawers(-4, 574, 6, 2, 171, 100, WALNUT),
        drawers(770, 350, 4, 3, 54, 38, "#4f7d78"),
        fern(84, 420, 110, LEAF),
        pot(84, 486, 68),
        vine(206, 130, 220),
        jars(290, 468, 3, 74),
        book_pile(660, 480, 100, 3),
        contact(500, 496, 100),
        gear(490, 430, 56, 18),
        gear(552, 462, 26, 9, "#a9b4bf"),
        beam(430, 476, 150, 20, WALNUT),
        _clutter(
            ("hammer", 282, 200, 70, 0),
            ("scissors", 404, 108, 40, 90),
            ("horseshoe", 500, 208, 34, 0),
            ("saw", 330, 364, 90, -6),
            ("hourglass", 740, 436, 60, 0),
            ("teacup", 850, 506, 54, 0),
            ("spectacles", 660, 520, 52, -8),
            ("candle", 222, 440, 66, 0),
            ("watch", 600, 372, 42, 0),
            ("rope", 952, 510, 60, 0),
            ("compass", 470, 522, 36, 20),
            ("umbrella", 26, 370, 80, -10),
            ("fish", 900, 160, 70, -10),
            ("envelope", 96, 526, 52, -10),
            ("butterfly", 196, 86, 34, -20),
            ("bell", 912, 332, 36, 0),
        ),
    )
    moonlit_window(painting, 56, 110, 130, 186, 130)
    painting.lamp(520, 460, 360, AMBER, 0.5)
    hang_lantern(painting, 768, 130, 1.3, 100, 400, 0.8)
    return painting, [
        ("moon", 96, 166, 34, 10),
        ("bird", 150, 276, 50, 0),
        ("leaf", 208, 350, 40, 150),
        ("mushroom", 120, 402, 38, 10),
        ("snail", 176, 500, 48, 0),
        ("wrench", 440, 140, 84, 0),
        ("screwdriver", 490, 142, 84, 180),
        ("pliers", 542, 142, 76, 0),
        ("magnet", 306, 268, 52, 0),
        ("paintbrush", 380, 278, 76, 170),
        ("glove", 456, 270, 66, 172),
        ("ruler", 636, 304, 110, 0),
        ("star", 536, 262, 42, 12),
        ("arrow", 500, 62, 110, 0),
        ("funnel", 892, 243, 54, 180),
        ("top", 968, 247, 50, 38),
        ("trumpet", 850, 333, 84, 0),
        ("spool", 966, 329, 44, 0),
        ("oilcan", 668, 402, 68, 0),
        ("spring", 388, 494, 48, 80),
        ("cheese", 286, 514, 54, 0),
        ("fork", 570, 524, 66, 82),
        ("acorn", 752, 506, 32, 30),
        # Taken off the drawers, whose lock of sums has opened them, it lies on its side on the boards.
        ("padlock", 712, 526, 40, 78),
    ]

"""The rooms. Each function returns a Painting without the things that can be taken or changed."""

from kit.cast import VANTOR_HEART, vantor, vantor_lamp
from kit.furniture import *
from kit.masonry import *
from kit.nature import *
from kit.ornament import BRASS_METAL, gear, heron
from kit.painting import Painting
from kit.prop import prop

NIGHT_GLASS = vertical("#1d2a50", "#55669a", "#8d8aa8")
MOONBEAM = "#9fc0e8"
VANTOR_AT = (548, 520)
# The chest on the lantern room's table: its upper left corner, and the size of each of its two by two drawers.
BENCH_DRAWERS = (900, 384, 46, 42)


def moonlit_window(painting, x, y, width, height, slant=120):
    """A window on the night, and the light that falls from it."""
    shaft = polygon(
        [
            (x, y + height * 0.3),
            (x + width, y + height * 0.3),
            (x + width * 1.5 + slant, 680),
            (x + slant, 680),
        ],
        vertical((0, MOONBEAM, 0.2), (1, MOONBEAM, 0)),
        filter=blur(9),
    )
    view = clipped(
        path(arch(x, y, width, height), "#000"),
        rect(x, y, width, height, NIGHT_GLASS),
        glow(x + width * 0.3, y + height * 0.25, width * 0.6, MIST, 0.6),
        pines(x, x + width, y + height, height // 3, "#22334f"),
    )
    painting.add_glowing(view, window(x, y, width, height, "none", shade(WALNUT, -0.25)), shaft)
    painting.lamp(x + width / 2 + slant / 2, y + height * 1.2, 280, MOONBEAM, 0.4)


def _rafters():
    braces = "".join(
        place(beam(0, 0, 210, 22, WALNUT), x, y, angle=angle)
        for x, y, angle in ((10, 190, -45), (868, 40, 45))
    )
    return (
        gloom(0, 40, 1024, 130)
        + braces
        + beam(-5, 18, 1034, 38, WALNUT)
        + beam(-6, -5, 38, 560, WALNUT)
        + beam(992, -5, 38, 560, WALNUT)
    )


def _open_chest(x, y, width, height, colour):
    """A crate whose lid stands up behind it on its hinges, with the dark of its inside showing."""
    left, top, slat = x - width // 2, y - height, max(9, width // 9)
    lid = planks(
        left + 4, top - height * 0.7, width - 8, height * 0.7, width // 5, shade(colour, -0.1)
    ) + beam(left + 4, top - height * 0.7, width - 8, slat, colour)
    mouth = rect(left + slat, top + 2, width - 2 * slat, slat + 4, shade(INK, 0.1))
    return lid + crate(x, y, width, height, colour) + mouth


def _ladder(foot, head, width, rungs):
    """A ladder leaning from its `foot` (the middle between its rails on the floor) to its `head`."""
    (x0, y0), (x1, y1) = foot, head
    half = width / 2
    rails = f"M{x0 - half} {y0}L{x1 - half} {y1}M{x0 + half} {y0}L{x1 + half} {y1}"
    steps = ""
    for step in range(1, rungs + 1):
        share = step / (rungs + 1)
        x, y = x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
        steps += f"M{x - half} {y}h{width}"
    return group(line(steps, INK, 8) + line(steps, OAK, 5) + line(rails, INK, 10) + line(rails, PINE, 7))


def boathouse(opened=False):
    """The cluttered shelves are at (620, 170, 340, 370); a dark corner lies at (40, 400, 190, 220). Once the tackle
    chest is open, its ladder leans up to the loft's hatch, behind the boat, at (495, 0, 100, 470)."""
    painting = Painting("#5f6288")
    hull = "M0 -78Q170 -44 350 -70Q330 0 290 8H70Q20 -20 0 -78Z"
    boat = (
        contact(180, 78, 240)
        + "".join(line(f"M{x - 26} 80L{x + 16} 0M{x + 26} 80L{x - 16} 0", WALNUT, 11) for x in (90, 270))
        + path(hull, lit("#b8553f", 0.4), stroke=INK, stroke_width=2, filter=texture("0.01 0.3", 0.45))
        + line("M12 -50Q170 -20 343 -44M34 -22Q170 2 328 -18", shade(WINE, -0.6), 1.8)
        + line("M0 -78Q170 -44 350 -70", PARCHMENT, 7)
    )
    painting.add(
        planks(0, 0, 1024, 530, 46, "#8a6546"),
        floorboards(530),
        beam(0, 516, 1024, 18, WALNUT),
        _rafters(),
        net(70, 150, 220, 230),
        prop("lifebuoy", 560, 250, 92),
        paper(560, 370, 56, 72, 5),
        shelf(630, 250, 330),
        jars(660, 250, 4),
        prop("sailboat", 830, 212, 78),
        prop("kettle", 915, 226, 54),
        shelf(630, 350, 330),
        prop("rope", 676, 326, 62),
        book_pile(760, 350, 66, 3),
        prop("duck", 836, 332, 52),
        jars(890, 350, 2),
        crate(700, 560, 130, 110),
        crate(716, 450, 84, 62),
        barrel(826, 566, 140),
        crate(940, 590, 120, 130, OAK),
        prop("bucket", 826, 402, 58),
        prop("anchor", 940, 420, 84, 12),
        prop("boot", 780, 576, 56),
        rect(506, -6, 92, 22, shade(INK, 0.15)) if opened else "",
        group(_ladder((528, 560), (560, -4), 56, 9), filter=shadow(3, 6)) if opened else "",
        place(boat, 250, 548),
        barrel(84, 590, 150),
        _open_chest(180, 620, 110, 84, OAK) if opened else crate(180, 620, 110, 84, OAK),
        rect(0, 330, 330, 440, radial((0, INK, 0.75), (1, INK, 0), x=0.3, radius=0.68)),
    )
    moonlit_window(painting, 340, 130, 130, 200, 20)
    painting.lamp(700, 520, 300, AMBER, 0.45)
    hang_lantern(painting, 690, 132, 1.4, 40, 380)
    return painting


def library():
    """The reading desk is at (590, 400, 380, 230); Odile stands on her lectern at (290, 470)."""
    painting = Painting("#625f86")
    ladder = line("M118 90L62 600M172 90L124 600", PINE, 8) + line(
        "".join(f"M{118 - i * 5.6} {90 + i * 51}h{54 + i * 0.8}" for i in range(1, 10)), OAK, 6
    )
    lectern = (
        contact(290, 630, 110)
        + path("M236 632Q276 614 278 590V486H302V590Q304 614 344 632Z", cylinder(OAK), **EDGE)
        + ellipse(290, 540, 19, 13, sphere(OAK), **EDGE)
        + beam(222, 468, 136, 20)
    )
    painting.add(
        stones(0, 0, 1024, 545, 30, "#9b9086"),
        floorboards(540, "#7d4f30"),
        rug(500, 640, 330),
        bookcase(14, 64, 370, 5, 92),
        bookcase(640, 64, 370, 5, 92),
        beam(-5, -5, 1034, 50, WALNUT),
        doorway(432, 110, 160, 290),
        drawers(420, 450, 3, 2, 59, 44),
        prop("globe", 470, 414, 76),
        group(ladder, filter=shadow(3, 8)),
        lectern,
        table(596, 492, 370, 140, depth=40),
        book_pile(668, 480, 86, 4),
        prop("quill", 762, 428, 64),
        prop("inkwell", 742, 462, 40),
        prop("scroll", 826, 466, 60, 78),
        prop("hourglass", 914, 444, 64),
        book_pile(430, 640, 90, 3),
        book_pile(990, 660, 100, 6),
    )
    moonlit_window(painting, 432, 110, 160, 262, -10)
    painting.lamp(780, 450, 220, AMBER, 0.6)
    painting.lamp(300, 440, 240, AMBER, 0.5)
    hang_lantern(painting, 214, 150, 1.3, 76, 280, 0.9)
    hang_lantern(painting, 810, 150, 1.3, 76, 280, 0.9)
    return painting


def glasshouse():
    """The moonflower's urn has its mouth at (512, 440), the pump is at (60, 330, 190, 270), the still at (740, 330, 240, 200)."""
    painting = Painting("#7a92b0")
    painting.add_glowing(
        night_sky(520, 512, 128),
        pines(0, 1024, 520, 190, "#23394f"),
        rect(0, 0, 1024, 520, VERDIGRIS, opacity=0.14),
    )
    ribs = "".join(
        f"M{512 + way * spread} 520V300Q{512 + way * spread} {60 - spread * 0.1} 512 -70"
        for spread in (90, 250, 410, 570)
        for way in (-1, 1)
    )
    ribs += "M0 330Q512 270 1024 330M0 190Q512 110 1024 190M100 70Q512 -10 924 70"
    pipes = "M150 470V380H214V560H440M110 420H62V250"
    urn = (
        contact(512, 606, 130)
        + path(
            "M462 608V592L498 574V552C430 540 440 480 432 446H592C584 480 594 540 526 552V574L562 592V608Z",
            cylinder("#a9a9a4"),
            filter=texture(0.08, 0.4),
            **EDGE,
        )
        + ellipse(512, 446, 84, 15, lit(STONE), **EDGE)
        + ellipse(512, 445, 72, 9, shade(WALNUT, -0.4))
        + place(heron(shade(STONE, -0.35)), 514, 502, 0.6)
    )
    # The pot stands on a ring over its burner, as its close-up shows.
    stand = (
        contact(824, 490, 60)
        + line("M824 436V484M800 438L790 488M848 438L858 488", IRON, 3.5)
        + rect(810, 472, 28, 16, cylinder(BRASS), 3, **EDGE)
        + ellipse(824, 438, 28, 5, "none", stroke=IRON, stroke_width=3.5)
    )
    still = (
        stand
        + path(
            "M800 440C760 410 780 360 812 354V332H836V354C868 360 888 410 848 440Z", sphere("#c0703f"), **EDGE
        )
        + line("M824 332C824 290 900 290 908 336q28 8 0 16q28 8 0 16q28 8 0 16V428", "#c0703f", 6)
        # Of clear glass, as the still's game of pipes has it.
        + glass_jar(908, 474, 34, 46)
    )
    painting.add(
        line(ribs, INK, 11),
        line(ribs, "#c9d6c8", 7),
        stones(0, 470, 1024, 76, 19, "#a06a52"),
        cobbles(544, "#9a8f80"),
        gloom(0, 544, 1024, 40),
        foliage(20, 130, 130, 170, "#3f7050", 26),
        foliage(1010, 120, 140, 170, "#3f7050", 26),
        foliage(330, 450, 90, 70),
        foliage(680, 440, 80, 84, "#4d7f5c"),
        *(
            circle(x + i * 37 % 110, 400 + i * 53 % 80, 5.5, sphere(colour))
            for x, colour in ((270, "#f09aa5"), (630, "#f3d36b"))
            for i in range(12)
        ),
        *(
            vine(x, -4, length)
            for x, length in ((180, 230), (216, 130), (330, 90), (700, 110), (800, 170), (846, 250))
        ),
        line(pipes, INK, 19),
        line(pipes, "#c0703f", 15),
        place(line(pipes, "#f0b98a", 3), -3, -3),
        contact(150, 602, 110),
        rect(96, 410, 104, 190, cylinder(TEAL), 16, **EDGE),
        rect(88, 570, 120, 32, cylinder(IRON), 5),
        gear(148, 510, 36, 16, WINE),
        circle(148, 444, 19, PARCHMENT, stroke=BRASS, stroke_width=5),
        line("M148 444l-10 7", WINE, 2.5),
        urn,
        table(730, 490, 250, 130),
        still,
        jars(950, 478, 1, 44),
        fern(340, 570, 120, LEAF),
        pot(340, 626, 62),
        fern(668, 580, 100),
        pot(668, 628, 52),
        fern(20, 720, 220),
        fern(1010, 730, 220),
    )
    painting.lamp(512, 400, 220, MOONBEAM, 0.55)
    hang_lantern(painting, 280, 250, 1.1, 76, 240, 0.8)
    hang_lantern(painting, 760, 250, 1.1, 76, 260, 0.9)
    return painting


def _sill(x, y, width):
    """A board of oak under a window of the lantern room whose glass ends at (x, y): its top seen from above, its
    front edge, and the shadow that it throws on the stones below."""
    top = polygon(
        [(x - 6, y - 6), (x + width + 6, y - 6), (x + width + 12, y + 4), (x - 12, y + 4)],
        vertical(shade(OAK, 0.05), shade(OAK, 0.3)),
        filter=texture("0.006 0.3", 0.45),
        **EDGE,
    )
    return gloom(x - 10, y + 15, width + 20, 12, 0.55) + top + beam(x - 12, y + 4, width + 24, 11, OAK)


def lantern_room(awake=False):
    """The Vantor stands at VANTOR_AT; the workbench is at (730, 400, 290, 230), the winding gear at (70, 400, 200, 220).
    The windows' sills are at the foot of their glass, y = 460."""
    painting = Painting("#b79f86" if awake else "#8189b2")
    painting.add_glowing(
        night_sky(450, 718, 150), hills(470, 120, "#3a4674", 5), mist(410, 50, 0.15 if awake else 0.6)
    )
    panes = [(x, 60, 172, 400) for x in range(16, 1024, 205)]
    wall = "M0 0H1024V540H0Z" + "".join(arch(*pane) for pane in panes)
    dais = (
        contact(548, 600, 280)
        + path("M388 520V580Q548 626 708 580V520Z", cylinder(WALNUT), **EDGE)
        + line("M388 574Q548 620 708 574", BRASS, 7)
        + ellipse(548, 520, 160, 26, BRASS_METAL, **EDGE)
        + ellipse(548, 519, 136, 20, lit(TEAL))
        + "".join(
            gear(x, y, radius, teeth)
            for x, y, radius, teeth in ((500, 570, 22, 11), (548, 573, 27, 14), (592, 570, 18, 9))
        )
    )
    painting.add(
        group(
            stones(0, 0, 1024, 540, 22, "#9b9590"),
            clip_path=define("clipPath", path(wall, "#000", clip_rule="evenodd")),
        ),
        *(window(*pane, "none", IRON) for pane in panes),
        *(_sill(x, y + height, width) for x, y, width, height in panes),
        floorboards(536, "#7d4f30"),
        beam(-5, -5, 1034, 36, WALNUT),
        dais,
        contact(170, 618, 150),
        gear(130, 470, 78, 22),
        gear(226, 530, 42, 12, "#c0703f"),
        path("M70 620L116 470H144L190 620Z", lit(IRON, 0.3), **EDGE),
        circle(130, 470, 17, sphere(BRASS), **EDGE),
        rect(123, 463, 14, 14, INK),
        beam(52, 604, 220, 20, WALNUT),
        line("M226 530L390 556", IRON, 5, stroke_dasharray="8 5"),
        table(742, 490, 276, 140),
        drawers(*BENCH_DRAWERS[:2], 2, 2, *BENCH_DRAWERS[2:]),
        prop("oilcan", 790, 452, 58),
        gear(856, 452, 24, 10),
        prop("wrench", 836, 478, 54, 84),
        crate(880, 628, 100, 76),
        place(vantor(awake), *VANTOR_AT),
    )
    painting.lamp(500, 260, 300, CANDLE, 0.55)
    hang_lantern(painting, 932, 250, 1.2, 190, 300, 0.9)
    if awake:
        lamp, heart = ((VANTOR_AT[0] + x, VANTOR_AT[1] + y) for x, y in (vantor_lamp(awake), VANTOR_HEART))
        painting.lamp(*lamp, 420, AMBER, 0.8)
        painting.add_glowing(
            prop("heart", *heart, 46), glow(*lamp, 380, AMBER, 0.7), glow(*lamp, 70, "#fff8e0")
        )
    return painting

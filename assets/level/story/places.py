"""The story's places, close-ups and gatherings. Each has a script of its name beside this file, which speaks of
the things drawn here by their names."""

import math

from kit.assemblies import PARTS, PIECES, piece, piece_count
from kit.cast import VANTOR_HEART, VANTOR_LAMP, fenn, odile, vantor_lamp
from kit.furniture import *
from kit.masonry import *
from kit.nature import *
from kit.ornament import *
from kit.painting import Painting
from kit.places.indoors import (
    BENCH_DRAWERS,
    MOONBEAM,
    VANTOR_AT,
    boathouse,
    glasshouse,
    lantern_room,
    library,
)
from kit.places.outdoors import garden_gate, island, jetty, square, well_rope
from kit.prop import prop
from kit.scenefiles import SceneFiles

from _doorkey import DOOR_KEY_SIDE, door_key_lamps, door_key_script, door_lit_lamps


class _Scene(SceneFiles):
    def backdrop(self, name, painting):
        """Another look of the whole place, such as the same room by other light, shown over the first."""
        self._out.jpg(f"{self._folder}/{name}", painting.image(self._out))
        self._boxes[name] = (0, 0, 1024, 768)


def _lying(name, x, y, size, angle=0):
    return group(prop(name, x, y, size, angle), filter=shadow(2.5, 3))


def _standing(drawing, x, y, scale=1.0):
    return group(contact(x, y + 4, 150 * scale) + place(drawing, x, y, scale), filter=shadow(3, 4))


def _ferry_lamp(is_lit):
    """The lamp that hangs from a post at the ferry's bow: dry and dark, or burning."""
    x, y = 730, 458
    post = "M700 526V414H734"
    cage = (
        path("M-13 -16H13L10 17H-10Z", LAMPLIGHT if is_lit else sphere("#41546b"))
        + line("M-13 -16L-10 17M13 -16L10 17M-6 -16L-5 17M6 -16L5 17", IRON, 1.6)
        + path("M-18 -15L-4 -30H4L18 -15ZM-12 16H12L7 23H-7Z", IRON, **EDGE)
    )
    lamp = (
        line(post, INK, 9)
        + line(post, WALNUT, 6)
        + line(f"M{x} 416V{y - 32}", IRON, 2)
        + place(cage, x, y, 1.15)
    )
    if not is_lit:
        return group(lamp, filter=shadow(2, 3))
    return glow(x, y, 80, AMBER, 0.7) + group(lamp, filter=shadow(2, 3)) + glow(x, y, 24, CANDLE, 0.8)


def make_jetty(out):
    scene = SceneFiles(out, "jetty", jetty())
    scene.picture("fenn", _standing(fenn(), 560, 600, 0.9))
    scene.item("oar_shaft", 330, 590, size=150, angle=-12)
    scene.target("rowlock", before=(752, 480, 152, 70), after=_lying("oar", 822, 519, 120, 50))
    scene.target("ferry_lamp", before=_ferry_lamp(False), after=_ferry_lamp(True))
    scene.write()


def make_boathouse(out):
    scene = _Scene(out, "boathouse", boathouse())
    scene.backdrop("chest_open", boathouse(opened=True))
    scene.picture("padlock", _lying("padlock", 180, 582, 46))
    # The corner lies in a shadow that the lantern's light takes away.
    gloom = radial((0, INK, 0.92), (0.55, INK, 0.85), (1, INK, 0))
    scene.target(
        "dark_corner", before=ellipse(60, 470, 85, 120, gloom), after=glow(90, 470, 150, AMBER, 0.85)
    )
    scene.item("matches", 86, 438, size=64, angle=8)
    scene.write()


def make_square(out):
    scene = SceneFiles(out, "square", square(with_rope=False))
    scene.target("gate", before=garden_gate())
    scene.picture("well_rope", well_rope())
    scene.picture("well_hauled", well_rope(hauled=True))
    scene.write()


# The well's curb: its coping is an ellipse about (512, 392), and the shaft within it is dark.
_WELL = (512, 392)
_WELL_ROPE = "#cdb07a"


def _well_curb():
    x, y = _WELL
    front = f"M{x - 232} {y}A232 52 0 0 0 {x + 232} {y}V{y + 170}A232 52 0 0 1 {x - 232} {y + 170}Z"
    rounding = horizontal((0, INK, 0.75), (0.3, INK, 0), (0.62, INK, 0.05), (1, INK, 0.85))
    joints = "".join(
        f"M{x + 198 * math.cos(a)} {y + 38 * math.sin(a)}L{x + 236 * math.cos(a)} {y + 52 * math.sin(a)}"
        for a in (math.radians(degrees) for degrees in range(8, 360, 26))
    )
    far_wall = vertical((0, shade(STONE, -0.35)), (0.5, shade(NIGHT, -0.3)), (1, INK))
    return (
        clipped(
            path(front, "#000"),
            stones(x - 240, y - 20, 480, 240, 30, STONE),
            rect(x - 240, y, 480, 240, rounding),
        )
        + line(front, INK, 2.5)
        + ellipse(x, y + 10, 236, 52, shade(STONE, -0.45), **EDGE)
        + ellipse(x, y, 236, 52, lit(STONE, 0.3), filter=texture(0.08, 0.4), **EDGE)
        + line(joints, shade(STONE, -0.6), 1.6)
        + ellipse(x, y, 198, 38, far_wall, **EDGE)
        + ellipse(x, y + 18, 84, 9, MOONBEAM, opacity=0.14)
    )


def _well_roof():
    x = _WELL[0]
    slope = f"M{x - 214} 120H{x + 214}L{x + 262} 196H{x - 262}Z"
    return (
        gloom(x - 240, 196, 480, 40, 0.6)
        + shingles(slope, x - 262, 120, 524, 76, WINE, 22)
        + beam(x - 224, 112, 448, 14, WALNUT)
        + beam(x - 266, 194, 532, 12, WALNUT)
    )


def _windlass():
    """The roller between the posts, with the rope wound about its middle and the crank on the right."""
    x = _WELL[0]
    wraps = "".join(f"M{left} 229l9 24" for left in range(x - 40, x + 36, 9))
    return (
        beam(x - 212, 196, 24, 212, OAK)
        + beam(x + 188, 196, 24, 212, OAK)
        + contact(x - 200, 408, 40)
        + contact(x + 200, 408, 40)
        + rect(x - 190, 228, 380, 26, vertical(shade(OAK, 0.3), OAK, shade(OAK, -0.6)), 6, **EDGE)
        + rect(
            x - 44,
            226,
            88,
            30,
            vertical(shade(_WELL_ROPE, 0.2), _WELL_ROPE, shade(_WELL_ROPE, -0.5)),
            8,
            **EDGE,
        )
        + line(wraps, shade(_WELL_ROPE, -0.55), 1.6)
        + circle(x + 200, 241, 8, IRON, **EDGE)
        + line(f"M{x + 200} 241H{x + 236}V290", INK, 10)
        + line(f"M{x + 200} 241H{x + 236}V290", IRON, 7)
        + rect(x + 226, 282, 20, 40, cylinder(WALNUT), 8, **EDGE)
    )


def _well_close_up():
    painting = Painting("#6f7aa8")
    framing = (
        "M192 170H832M192 392H832M236 170V392M424 170V392M600 170V392M788 170V392"
        "M236 392L424 170M788 392L600 170"
    )
    painting.add(
        rect(192, 110, 640, 290, lit("#d5c29c", 0.2), filter=texture(0.04, 0.25)),
        line(framing, WALNUT, 10),
        stones(192, 396, 640, 84, 21, "#9a6a58"),
        rect(192, 110, 640, 370, vertical((0, INK, 0.55), (1, INK, 0.3))),
    )
    painting.add_glowing(window(232, 262, 48, 70), glow(256, 300, 70, AMBER, 0.35))
    painting.add(
        cobbles(478, "#9a8f80"),
        gloom(192, 478, 640, 30, 0.5),
        contact(512, 570, 300),
        _well_roof(),
        _windlass(),
        _well_curb(),
        foliage(350, 418, 52, 16, "#3f6a4b", 13),
        vine(332, 424, 70, "#3f6a4b"),
    )
    painting.lamp(256, 300, 300, AMBER, 0.5)
    painting.lamp(512, 300, 300, AMBER, 0.25)
    return painting


def _rope_into_the_well():
    x = _WELL[0]
    twist = "".join(f"M{x - 3} {y}l6 4" for y in range(258, 410, 7))
    return rect(x - 3, 254, 6, 170, vertical((0, _WELL_ROPE), (0.7, _WELL_ROPE), (1, _WELL_ROPE, 0))) + line(
        twist, shade(_WELL_ROPE, -0.55), 1.2, opacity=0.7
    )


def _hauled_bucket():
    """The bucket wound up under the roller, hanging from the end of its rope."""
    x = _WELL[0]
    return line(f"M{x} 254V272", _WELL_ROPE, 6) + _lying("bucket", x, 322, 110)


def make_well(out):
    scene = SceneFiles(out, "well", _well_close_up(), close_up=True)
    scene.picture("rope_down", _rope_into_the_well())
    # The crank winds the roller, and the roller the rope.
    scene.target("crank", before=(696, 222, 72, 110), after=_hauled_bucket())
    moss = (
        foliage(644, 398, 72, 46, "#4b7a55", 15)
        + vine(600, 416, 60, "#4b7a55")
        + vine(676, 420, 54, "#4b7a55")
    )
    scene.target("moss", before=moss)
    # It stands on the coping, under the moss.
    scene.item("watering_can", 630, 398, size=94, foot=(632, 436))
    scene.write()


def _vase(x, floor, with_flower=False):
    """A tall glazed vase on the floor, with the moonflower's stem down its neck once it has one."""
    top = floor - 92
    body = path(
        f"M{x - 11} {top}H{x + 11}L{x + 8} {top + 14}C{x + 30} {top + 32} {x + 26} {floor - 12} {x + 14} {floor}"
        f"H{x - 14}C{x - 26} {floor - 12} {x - 30} {top + 32} {x - 8} {top + 14}Z",
        cylinder(TEAL),
        **EDGE,
    )
    glaze = line(f"M{x - 22} {floor - 46}Q{x} {floor - 38} {x + 22} {floor - 46}", BRASS, 3)
    mouth = ellipse(x, top, 12, 4, shade(TEAL, -0.6), **EDGE)
    flower = prop("moonflower", x + 2, top - 30, 92, 4) if with_flower else ""
    return contact(x, floor + 2, 64) + group(flower + body + glaze + mouth, filter=shadow(2, 3))


def _chart_stand(x, foot, with_chart=False):
    """A small easel standing on the chest of drawers, and the chart on its ledge once it is whole."""
    legs = f"M{x - 28} {foot}L{x} {foot - 132}L{x + 28} {foot}M{x} {foot - 120}V{foot - 4}"
    easel = (
        contact(x, foot + 1, 80)
        + line(legs, INK, 8)
        + line(legs, WALNUT, 5)
        + beam(x - 36, foot - 46, 72, 9, WALNUT)
    )
    chart = _lying("chart", x, foot - 86, 96, -3) if with_chart else ""
    return group(easel, filter=shadow(2, 3)) + chart


def make_library(out):
    scene = SceneFiles(out, "library", library())
    scene.picture("odile", _standing(odile(), 290, 468, 0.8))
    scene.target("chart_stand", before=_chart_stand(553, 452), after=_chart_stand(553, 452, True))
    scene.target("vase", before=_vase(367, 628), after=_vase(367, 628, True))
    scene.write()


def _scrap(item, index, x, y, angle, size):
    """A piece of the item, torn from one `size` wide, lying with its own middle at (x, y)."""
    columns, rows = PIECES[item]
    middle_x = ((index % columns + 0.5) / columns - 0.5) * size
    middle_y = ((index // columns + 0.5) / rows - 0.5) * size
    centred = place(piece(item, index, size), -middle_x, -middle_y)
    return group(place(centred, x, y, angle=angle), filter=shadow(2, 3))


def make_chart_scraps(out):
    scene = SceneFiles(out, "chart_scraps", library())
    # The library as it stands while its chart is scattered: Odile at her lectern, the easel bare.
    scene.picture("odile", _standing(odile(), 290, 468, 0.8))
    scene.picture("chart_stand", _chart_stand(553, 452))
    scene.picture("vase", _vase(367, 628))
    scene.picture("vase_after", _vase(367, 628, True))
    spots = [(190, 330, -20), (830, 190, 15), (820, 330, -8), (430, 580, 30), (640, 510, -25), (160, 560, 10)]
    for index, (x, y, angle) in enumerate(spots[: piece_count("chart")]):
        scene.part("chart", _scrap("chart", index, x, y, angle, 190))
    scene.write()


def _flame(x, base, height):
    """A burner's flame standing `height` tall on (x, base), in its own glow."""
    tip = base - height
    side = f"{x + 0.5 * height} {tip + 0.44 * height} {x + 0.56 * height} {tip + 0.81 * height}"
    back = f"{x - 0.56 * height} {tip + 0.81 * height} {x - 0.5 * height} {tip + 0.44 * height}"
    tongue = f"M{x} {tip}C{side} {x} {base}C{back} {x} {tip}Z"
    return glow(x, base - 0.44 * height, 2 * height, AMBER) + path(
        tongue, radial("#fffbe6", AMBER, EMBER, y=0.7, radius=0.7)
    )


def make_glasshouse(out):
    scene = SceneFiles(out, "glasshouse", glasshouse())
    # Under the still's pot, on its burner, once the close-up has lit it.
    scene.picture("still_lit", _flame(824, 472, 26))
    # All of the urn that lies clear of the way back, from its mouth to its foot.
    scene.target("urn", before=(452, 424, 144, 186))
    # The moonflower's own pale light, which goes with it when it is picked.
    scene.picture("moonflower_light", glow(512, 400, 90, MIST, 0.7))
    scene.item("moonflower", 512, 392, size=110)
    scene.write()


# The still of the glasshouse, nearly twice as large. The middle of its pot's foot is here.
_STILL = (450, 400)
_COPPER = "#c0703f"


def _copper_pipe(outline, width=12):
    return (
        line(outline, INK, width + 4)
        + line(outline, _COPPER, width)
        + place(line(outline, shade(_COPPER, 0.55), width / 4, opacity=0.8), -width / 5, -width / 5)
    )


def _coil(x, top, turns, radius=26, pitch=24):
    """A worm of pipe wound about a vertical line: the back of each turn, then its front."""
    back = "".join(
        f"M{x - radius} {top + i * pitch}Q{x} {top + i * pitch - 12} {x + radius} {top + i * pitch}"
        for i in range(turns)
    )
    front = "".join(
        f"M{x + radius} {top + i * pitch}Q{x} {top + i * pitch + 16} {x - radius} {top + (i + 1) * pitch}"
        for i in range(turns)
    )
    return group(_copper_pipe(back, 10), filter=tinted(0.6, 0.6, 0.7)) + _copper_pipe(front, 10)


def _still():
    pot = "M-46 0C-122 -57 -84 -152 -23 -163V-205H23V-163C84 -152 122 -57 46 0Z"
    seam = "M-90 -70Q0 -50 90 -70"
    # Along the seam, which bows down by 10 at its middle.
    rivets = "".join(rivet(x, -70 + 10 * (1 - (x / 90) ** 2), 3.2) for x in range(-78, 90, 22))
    burner = (
        contact(0, 76, 80)
        + rect(-32, 50, 64, 26, cylinder(BRASS), 5, **EDGE)
        + ellipse(0, 50, 32, 6, lit(BRASS, 0.4), **EDGE)
        + rect(-6, 34, 12, 16, cylinder(IRON), 2, **EDGE)
        + rect(-3, 30, 6, 5, SEPIA, 1)
    )
    outlet = "M0 -205C0 -285 144 -285 160 -196"
    return (
        contact(0, 76, 170)
        + line("M0 -6L0 62", IRON, 7)
        + burner
        + path(pot, sphere(_COPPER), filter=texture(0.05, 0.25), **EDGE)
        + line(seam, shade(_COPPER, -0.5), 2.5)
        + rivets
        + path("M-66 -110Q-70 -140 -34 -152", "none", stroke="#fff2dc", stroke_width=5, opacity=0.5)
        + rect(-30, -212, 60, 14, cylinder(shade(_COPPER, -0.2)), 4, **EDGE)
        + line("M-52 -2L-70 74M52 -2L70 74", IRON, 7)
        + ellipse(0, -4, 56, 10, "none", stroke=IRON, stroke_width=7)
        + _copper_pipe(outlet)
        + _coil(160, -196, 4)
        + _copper_pipe("M134 -100Q160 -92 160 -70V-14", 10)
        + glass_jar(160, 76, 70, 92)
    )


def _still_close_up():
    painting = Painting("#7a8ab0")
    painting.add_glowing(
        rect(192, 110, 640, 240, vertical(NIGHT, DUSK)),
        pines(192, 832, 340, 130, "#23394f"),
        rect(192, 110, 640, 240, VERDIGRIS, opacity=0.14),
    )
    mullions = "M192 132H832M300 110V340M520 110V340M740 110V340M192 240H832"
    painting.add(
        line(mullions, INK, 13),
        line(mullions, "#c9d6c8", 8),
        stones(192, 334, 640, 150, 22, "#a06a52"),
        gloom(192, 334, 640, 24, 0.5),
        # The glasshouse's floor, under the bench down to the frame.
        cobbles(480, "#9a8f80"),
        gloom(192, 480, 640, 26, 0.5),
        table(204, 492, 616, 90, OAK),
        place(_still(), *_STILL),
        jars(720, 474, 2, 56),
    )
    painting.lamp(300, 210, 320, AMBER, 0.55)
    hang_lantern(painting, 300, 200, 1.3, 90, 320, 0.7)
    return painting


def make_still(out):
    scene = SceneFiles(out, "still", _still_close_up(), close_up=True)
    x, y = _STILL
    scene.target("burner", before=(x - 46, y + 6, 92, 72), after=_flame(x, y + 34, 32))
    scene.write()


def _open_door():
    """The tower's door swung in against its frame, and the stair behind it lit from above."""
    steps = "".join(
        rect(
            464 + i * 14,
            524 - i * 30,
            128 - i * 14,
            30,
            vertical((0, "#a89a8e"), (0.3, "#6d625c"), (1, "#3b3135")),
            3,
            stroke=INK,
        )
        for i in range(7)
    )
    leaf = polygon([(432, 330), (474, 352), (474, 546), (432, 550)], lit(shade(SAPPHIRE, -0.3), 0.2), **EDGE)
    return clipped(
        path(arch(432, 300, 160, 250), "#000"),
        rect(432, 300, 160, 250, vertical((0, INK), (1, "#4a3730"))),
        steps,
        glow(556, 360, 150, AMBER, 0.6),
        leaf,
        line(arch(432, 300, 160, 250), INK, 10, filter=blur(4)),
    )


def _carving():
    """The stone tablet over the door: the heron, over the lamps of the lock with the key lamps rayed. Its lines
    are worn too faint to remember without a photograph."""
    tablet = rect(456, 178, 120, 120, "#8d8a8e", 10, stroke=INK, stroke_width=2, filter=texture(0.08, 0.5))
    worn = rect(462, 184, 108, 108, "none", 7, stroke=shade(STONE, -0.4), stroke_width=2, opacity=0.5)
    heron_relief = place(heron(lit(shade(STONE, 0.1)), stroke=INK, stroke_width=1.5), 516, 204, 0.34)
    lamps = door_key_lamps(516, 252, 17, 4.5, shade(STONE, -0.5), shade(STONE, -0.5))
    return group(tablet + worn + heron_relief + group(lamps, opacity=0.6), filter=shadow(1.5, 2))


def _lamp_lock():
    """The brass panel of twenty-five little lamps on the door, beneath the crest's seat, lit as the lock
    stands: the lamps lit that its game opens with, the others dark glass."""
    face = rect(472, 438, 80, 80, BRASS_METAL, 6, stroke=INK, stroke_width=1.5)
    lit = door_lit_lamps()
    flame = radial((0, CANDLE), (0.5, AMBER), (1, shade(AMBER, -0.3)))
    glows = ""
    lamps = ""
    for row in range(DOOR_KEY_SIDE):
        for column in range(DOOR_KEY_SIDE):
            x, y = 486 + column * 13, 452 + row * 13
            if (row, column) in lit:
                glows += glow(x, y, 10, AMBER, 0.8)
                lamps += circle(x, y, 4.2, flame, stroke=BRASS_EDGE, stroke_width=1)
            else:
                lamps += circle(x, y, 4.2, sphere("#2c3a4c"), stroke=BRASS_EDGE, stroke_width=1)
    return group(face, filter=shadow(2, 2)) + glows + lamps


def _island():
    """The island as it stands until its door opens: the carving over the door and the lock on it."""
    painting = island()
    painting.add(_carving(), _lamp_lock())
    return painting


def make_island(out):
    scene = SceneFiles(out, "island", _island())
    crest = glow(512, 384, 50, AMBER, 0.6) + prop("crest", 512, 384, 66)
    scene.target("seat", before=(472, 344, 80, 80), after=crest)
    scene.picture("door_open", _open_door())
    scene.write()
    out.text("textures_island/door_key.lua", door_key_script())


def make_crest_pieces(out):
    scene = SceneFiles(out, "crest_pieces", _island())
    spots = [(190, 560, -30), (880, 540, 20), (320, 470, 12), (760, 590, -14)]
    for index, (x, y, angle) in enumerate(spots[: piece_count("crest")]):
        scene.part("crest", _scrap("crest", index, x, y, angle, 150))
    scene.write()


_PLATE = (414, 546, 64, 22)


# The words engraved on the maker's plate, line by line, which the thought of reading it repeats; their size and
# the distance between their lines, in pixels. They are too small to make out from the room, and large enough to
# read under the magnifier (level/stages/ui_items.lua).
_PLATE_WORDS = ["Wind my gear,", "set my stars, and", "give me back my heart."]
_PLATE_LETTERS = 5.0
_PLATE_LINES = 5.8


def _plate():
    """The maker's plate, engraved in letters too fine to read without the magnifier."""
    x, y, width, height = _PLATE
    first = y + height / 2 - (len(_PLATE_WORDS) - 1) * _PLATE_LINES / 2 + _PLATE_LETTERS * 0.35
    engraving = "".join(
        text(x + width / 2, first + row * _PLATE_LINES, words, _PLATE_LETTERS, INK, font_weight="600")
        for row, words in enumerate(_PLATE_WORDS)
    )
    return rect(x, y, width, height, BRASS_METAL, 3, stroke=INK, stroke_width=1.5) + engraving


def _read_plate():
    """The plate once it has been read: it shines with a light of its own, which the room's dusk does not dim."""
    x, y, width, height = _PLATE
    middle = (x + width / 2, y + height / 2)
    return glow(*middle, 100, AMBER, 1.0, squash=0.5) + glow(*middle, 56, CANDLE, 1.0, squash=0.5) + _plate()


def _crank_on_gear():
    """The crank with its boss in the gear's square hole at (130, 470), its handle up and to the right."""
    return _lying("crank", 177, 439, 120)


# The middle of the Vantor's lamp, and the lenses set in its globe: their middles and radii.
_LAMP = tuple(at + offset for at, offset in zip(VANTOR_AT, VANTOR_LAMP))
_LENSES = [(0, 0, 10), (-17, -12, 7.5), (17, -12, 7.5), (-17, 12, 7.5), (17, 12, 7.5)]
# How far each lens has turned from facing out, about its upright and about its middle, before they are set.
_LENSES_ASKEW = [(50, 35), (46, -20), (55, 60), (42, 110), (52, -45)]


def _lens(x, y, radius, turned=0, tilt=0):
    """A round lens in a brass rim, cut with a star. One turned about its upright is seen edgewise, narrower."""
    squeeze = math.cos(math.radians(turned))
    glass = radial((0, "#e8f4ef"), (0.55, MIST), (1, shade(TEAL, -0.2)), x=0.38, y=0.36)
    # The rim's thickness shows beside a turned lens.
    edge = ellipse(radius * 0.35, 0, radius * 0.9, radius, BRASS_EDGE) if turned else ""
    face = (
        edge
        + circle(0, 0, radius, glass, stroke=BRASS_EDGE, stroke_width=1.2)
        + circle(0, 0, radius - 1.1, "none", stroke=BRASS, stroke_width=1.6)
        + star(0, 0, radius * 0.72, radius * 0.3, 5, CANDLE, stroke=shade(TEAL, -0.3), stroke_width=0.6)
    )
    return group(face, transform=f"translate({x:.1f} {y:.1f}) rotate({tilt}) scale({squeeze:.3f} 1)")


def _lamp_lenses(aligned):
    """The lenses in the globe of the Vantor's lamp: each turned its own way, or all set facing out."""
    x, y = _LAMP
    turns = [(0, 0)] * len(_LENSES) if aligned else _LENSES_ASKEW
    lenses = "".join(
        _lens(x + dx, y + dy, radius, turned, tilt)
        for (dx, dy, radius), (turned, tilt) in zip(_LENSES, turns)
    )
    return group(lenses, filter=shadow(1, 1, opacity=0.5))


def _star_in_lamp():
    """The lenses set, and the star of glass that they gave up shining in the middle of the lamp."""
    x, y = _LAMP
    return _lamp_lenses(aligned=True) + glow(x, y, 40, CANDLE, 0.7) + prop("star", x, y, 34)


# The point toward which the lines of the keeper's chest run away from the viewer: a little to the left of the
# chest, and above it.
_CHEST_DEPTH = (860, 260)


def _toward_viewer(x, y, grown):
    """Where a point of the chest's front stands once brought so far forward that the chest would look `grown`
    times as large there."""
    far_x, far_y = _CHEST_DEPTH
    return far_x + (x - far_x) * grown, far_y + (y - far_y) * grown


def _drawer_front(left, top, right, bottom):
    width, height = right - left, bottom - top
    return (
        rect(left, top - 2, width, 4, shade(OAK, 0.35), 1.5, **EDGE)
        + rect(left, top, width, height, lit(OAK, 0.25), 2, **EDGE)
        + rect(left + 5, top + 5, width - 10, height - 10, "none", 1, stroke=shade(OAK, -0.35))
        + rivet((left + right) / 2, (top + bottom) / 2, min(width, height) / 9)
    )


def _pulled_drawer(left, top, width, height, out, things=""):
    """A drawer of the chest pulled toward the viewer until its middle drops `out` pixels: its front larger and
    lower than its place, its left side and the inside, lit by the lamp above, showing behind it, and what it
    holds, drawn about the middle of its inside, in there."""
    right, bottom = left + width, top + height
    grown = 1 + out / ((top + bottom) / 2 - _CHEST_DEPTH[1])
    front_left, front_top = _toward_viewer(left, top, grown)
    front_right, front_bottom = _toward_viewer(right, bottom, grown)
    opening = [(left, top), (right, top), (front_right - 2, front_top), (front_left + 2, front_top)]
    inside = clipped(
        polygon(opening, "#000"),
        polygon(opening, vertical((0, shade(OAK, -0.6)), (0.45, shade(OAK, -0.2)), (1, lit(OAK, 0.1)))),
        polygon(
            [(left, top), (left + 4, top), (front_left + 6, front_top), (front_left + 2, front_top)],
            shade(OAK, -0.35),
        ),
        polygon(
            [(right - 4, top), (right, top), (front_right - 2, front_top), (front_right - 6, front_top)],
            shade(OAK, 0.1),
        ),
        place(things, (left + right) / 2, (top + front_top) / 2 + 2),
    )
    side = polygon(
        [(left, top), (front_left, front_top), (front_left, front_bottom), (left, bottom)],
        horizontal(shade(OAK, -0.45), shade(OAK, -0.15)),
        **EDGE,
    )
    gap = rect(left, top, width, height, shade(INK, 0.05), 2)
    return (
        gap
        + side
        + inside
        + line(through(opening[:2]), shade(INK, 0.1), 2)
        + group(_drawer_front(front_left, front_top, front_right, front_bottom), filter=shadow(2, 3))
    )


def _drawers_open():
    """The keeper's chest once the lock of sums has given way: its upper left and lower right drawers pulled
    out, with what is left in them."""
    x, y, width, height = BENCH_DRAWERS
    chest = drawers(x, y, 2, 2, width, height)
    letters = paper(-6, 0, 20, 14, -8) + paper(6, 1, 18, 12, 10)
    screws = "".join(
        circle(dx, dy, 2.2, sphere(IRON), **EDGE) for dx, dy in ((-10, 0), (-4, 2), (5, -1), (11, 1))
    )
    pulled = _pulled_drawer(x + 6, y + 6, width - 4, height - 4, 14, letters) + _pulled_drawer(
        x + 6 + width, y + 6 + height, width - 4, height - 4, 12, screws
    )
    return chest + group(pulled, filter=texture("0.012 0.25", 0.35))


def _strewn_things():
    """What the keeper kept in the drawers, strewn over the bench about the chest once they are open."""
    return group(
        paper(884, 482, 22, 14, 12)
        + prop("watch", 1006, 484, 18, 20)
        + prop("key", 934, 489, 26, -8)
        + "".join(circle(x, y, 2.4, sphere(IRON), **EDGE) for x, y in ((872, 488), (878, 484), (963, 490)))
        + prop("spool", 758, 484, 20),
        filter=shadow(1.5, 2),
    )


def _wound_room(awake=False):
    """The lantern room once its drawers are open, its gear has its crank, its plate has been read and its lamp
    has the star."""
    painting = lantern_room(awake)
    # The lamp rises with the head that it hangs from.
    rise = [lifted - asleep for lifted, asleep in zip(vantor_lamp(awake), VANTOR_LAMP)]
    painting.add(_drawers_open(), _strewn_things(), _crank_on_gear())
    painting.add_glowing(_read_plate())
    painting.add(place(_star_in_lamp(), *rise))
    return painting


def make_lantern_room(out):
    scene = _Scene(out, "lantern_room", lantern_room())
    scene.picture("drawers_open", _drawers_open())
    scene.picture("bench_strewn", _strewn_things())
    scene.picture("lenses_askew", _lamp_lenses(aligned=False))
    scene.target("gear", before=(70, 400, 200, 220), after=_crank_on_gear())
    heart = [at + offset for at, offset in zip(VANTOR_AT, VANTOR_HEART)]
    scene.target("vantor", before=(heart[0] - 60, heart[1] - 60, 120, 120))
    scene.picture("star_in_lamp", _star_in_lamp())
    scene.backdrop("vantor_after", _wound_room(awake=True))
    scene.picture("maker_plate", _plate())
    x, y, width, height = _PLATE
    box = (x - 10, y - 10, width + 20, height + 20)
    scene.target("maker_plate", before=box, after=_read_plate(), after_is_lit=False)
    scene.write()


def make_heart_parts(out):
    scene = SceneFiles(out, "heart_parts", _wound_room())
    # Two on the floor and two on the sills of the windows, clear of the room's own gears, tools and bench:
    # where each rests, its scale, and how far it reaches below its middle at full size.
    spots = [(320, 626, 0.6, 44), (698, 641, 0.5, 50), (680, 459, 0.45, 34), (300, 459, 0.5, 34)]
    for part, (x, foot, scale, reach) in zip(PARTS["heart"], spots):
        resting = contact(x, foot, 40 * scale) + place(part, x, foot - reach * scale, scale)
        scene.part("heart", group(resting, filter=shadow(2, 3)))
    scene.write()


def make(out):
    for make_scene in (
        make_jetty,
        make_boathouse,
        make_square,
        make_well,
        make_library,
        make_chart_scraps,
        make_glasshouse,
        make_still,
        make_island,
        make_crest_pieces,
        make_lantern_room,
        make_heart_parts,
    ):
        make_scene(out)

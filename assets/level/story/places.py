"""The story's places, close-ups and gatherings. Each has a script of its name beside this file, which speaks of
the things drawn here by their names."""

from kit.assemblies import PARTS, PIECES, piece, piece_count
from kit.cast import VANTOR_HEART, fenn, odile
from kit.furniture import *
from kit.masonry import *
from kit.nature import *
from kit.ornament import *
from kit.painting import Painting
from kit.places.indoors import VANTOR_AT, boathouse, glasshouse, lantern_room, library
from kit.places.outdoors import garden_gate, island, jetty, square
from kit.prop import prop
from kit.scenefiles import SceneFiles


def _lying(name, x, y, size, angle=0):
    return group(prop(name, x, y, size, angle), filter=shadow(2.5, 3))


def _standing(drawing, x, y, scale=1.0):
    return group(contact(x, y + 4, 150 * scale) + place(drawing, x, y, scale), filter=shadow(3, 4))


def make_jetty(out):
    scene = SceneFiles(out, "jetty", jetty())
    scene.picture("fenn", _standing(fenn(), 560, 600, 0.9))
    scene.item("oar_shaft", 330, 590, size=150, angle=-12)
    scene.target("rowlock", before=(780, 470, 110, 90), after=_lying("oar", 820, 520, 190, -160))
    lamp = glow(700, 470, 70, AMBER, 0.8) + prop("lantern", 700, 478, 58)
    scene.target("ferry_lamp", before=(660, 430, 80, 90), after=lamp)
    scene.write()


def make_boathouse(out):
    scene = SceneFiles(out, "boathouse", boathouse())
    scene.picture("padlock", _lying("padlock", 180, 582, 46))
    # The corner lies in a shadow that the lantern's light takes away.
    gloom = radial((0, INK, 0.92), (0.55, INK, 0.85), (1, INK, 0))
    scene.target(
        "dark_corner", before=ellipse(60, 470, 85, 120, gloom), after=glow(90, 470, 150, AMBER, 0.85)
    )
    scene.item("matches", 86, 438, size=64, angle=8)
    scene.write()


def make_square(out):
    scene = SceneFiles(out, "square", square())
    scene.target("gate", before=garden_gate())
    scene.write()


def _well_close_up():
    painting = Painting("#6f7aa8")
    painting.add(
        stones(192, 110, 640, 440, 34, "#8f8a8f"),
        rect(192, 110, 640, 440, vertical((0, INK, 0.2), (1, INK, 0.6))),
        beam(250, 140, 24, 300),
        beam(750, 140, 24, 300),
        beam(232, 168, 560, 26, PINE),
        ellipse(512, 470, 300, 84, lit(STONE), stroke=INK, stroke_width=3),
        ellipse(512, 468, 250, 60, radial(NIGHT, INK)),
        line("M512 194V460", "#cdb07a", 5),
        foliage(330, 452, 70, 22, "#3f6a4b", 14),
    )
    painting.lamp(500, 200, 360, AMBER, 0.6)
    return painting


def make_well(out):
    scene = SceneFiles(out, "well", _well_close_up(), close_up=True)
    scene.target("rope", before=(470, 200, 84, 250), after=_lying("bucket", 512, 300, 120))
    scene.target("moss", before=foliage(660, 452, 80, 26, "#4b7a55", 15))
    scene.item("watering_can", 650, 470, size=120, angle=-8)
    scene.write()


def make_library(out):
    scene = SceneFiles(out, "library", library())
    scene.picture("odile", _standing(odile(), 290, 468, 0.8))
    stand = beam(486, 300, 10, 150, WALNUT) + beam(450, 300, 82, 10, WALNUT)
    scene.target("chart_stand", before=(430, 270, 120, 190), after=stand + _lying("chart", 492, 352, 110))
    scene.target("vase", before=(360, 380, 70, 90), after=_lying("moonflower", 396, 420, 86, -8))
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
    spots = [(190, 330, -20), (830, 190, 15), (820, 330, -8), (430, 580, 30), (640, 510, -25), (320, 470, 10)]
    for index, (x, y, angle) in enumerate(spots[: piece_count("chart")]):
        scene.part("chart", _scrap("chart", index, x, y, angle, 190))
    scene.write()


def make_glasshouse(out):
    scene = SceneFiles(out, "glasshouse", glasshouse())
    scene.target("urn", before=(452, 420, 120, 60), after=glow(512, 400, 90, MIST, 0.7))
    scene.item("moonflower", 512, 350, size=110)
    scene.write()


def _still_close_up():
    painting = Painting("#7a8ab0")
    painting.add(
        planks(192, 110, 640, 440, 40, "#7c5a40"),
        rect(192, 110, 640, 440, vertical((0, INK, 0.1), (1, INK, 0.5))),
        table(220, 470, 584, 80, WALNUT),
        path("M380 460Q330 330 420 260H540Q630 330 580 460Z", metal("#c0703f"), stroke=INK, stroke_width=2),
        line("M540 280Q690 250 690 330T640 420", "#c0703f", 12),
        line("M640 420V452", IRON, 6),
        rect(420, 460, 120, 18, IRON, 4, stroke=INK),
        jar(640, 470, 60, 70, VERDIGRIS),
    )
    painting.lamp(480, 240, 380, AMBER, 0.5)
    return painting


def make_still(out):
    scene = SceneFiles(out, "still", _still_close_up(), close_up=True)
    flame = glow(480, 440, 60, AMBER) + path(
        "M480 400C496 420 500 436 480 452C460 436 464 420 480 400Z", CANDLE
    )
    scene.target("burner", before=(430, 400, 100, 70), after=flame)
    scene.write()


def make_island(out):
    scene = SceneFiles(out, "island", island())
    crest = glow(512, 384, 50, AMBER, 0.6) + prop("crest", 512, 384, 66)
    scene.target("seat", before=(472, 344, 80, 80), after=crest)
    scene.write()


def make_crest_pieces(out):
    scene = SceneFiles(out, "crest_pieces", island())
    spots = [(190, 560, -30), (880, 540, 20), (320, 470, 12), (760, 590, -14)]
    for index, (x, y, angle) in enumerate(spots[: piece_count("crest")]):
        scene.part("crest", _scrap("crest", index, x, y, angle, 150))
    scene.write()


def make_lantern_room(out):
    scene = SceneFiles(out, "lantern_room", lantern_room())
    scene.target("gear", before=(70, 400, 200, 220), after=glow(130, 470, 90, AMBER, 0.5))
    heart = [at + offset for at, offset in zip(VANTOR_AT, VANTOR_HEART)]
    scene.target("vantor", before=(heart[0] - 60, heart[1] - 60, 120, 120))
    plate = rect(414, 546, 64, 22, BRASS_METAL, 3, stroke=INK, stroke_width=1.5)
    scene.picture("maker_plate", plate)
    scene.target("maker_plate", before=(404, 536, 84, 42), after=glow(446, 557, 44, AMBER, 0.5))
    scene.write()


def make_heart_parts(out):
    scene = SceneFiles(out, "heart_parts", lantern_room())
    spots = [(810, 440, 0.6), (240, 600, 0.5), (980, 250, 0.45), (420, 300, 0.5)]
    for part, (x, y, scale) in zip(PARTS["heart"], spots):
        scene.part("heart", group(place(part, x, y, scale), filter=shadow(2, 3)))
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

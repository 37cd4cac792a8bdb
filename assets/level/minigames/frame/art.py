"""What surrounds every mini-game: the desk with its two plaques, the skip button's wait, and the rewards."""

from kit.prop import prop
from kit.puzzle import *

REWARDS = "star arrow key moonflower lamp_oil rose_coin"
REWARD_SIZE = 260


def desk():
    title = lacquer(282, 14, 460, 54, radius=27) + frame(282, 14, 460, 54, 4, 27, corners=0)
    jewels = mirrored(gem(282, 41, 9, TEAL), 512)
    note = parchment(186, 684, 652, 70) + frame(186, 684, 652, 70, 4, 6, corners=0.4)
    return document(1024, 768, table_top(), group(title, jewels, note, filter=shadow(5, 4)))


def medallion(item):
    rays = around(polygon([(-7, -60), (0, -128), (7, -60)], vertical((0, CANDLE, 0), (1, CANDLE, 0.8))), 16)
    return (
        glow(0, 0, 130, AMBER)
        + rays
        + circle(0, 0, 68, radial(TEAL, NIGHT), stroke=BRASS_EDGE, stroke_width=9, filter=shadow(5, 3))
        + circle(0, 0, 68, "none", stroke=BRASS_METAL, stroke_width=6)
        + around(rivet(0, -68), 8)
        + prop(item, size=94)
    )


def make(out):
    out.jpg("desk", desk())
    piece(out, "waiting", 34, 34, prop("hourglass", size=28))
    piece(out, "seal", 120, 120, glow(0, 0, 60, AMBER, 0.55), place(heron(stroke=BRASS_EDGE), 2, 0, 0.85))
    for item in REWARDS.split():
        corner = -REWARD_SIZE // 2
        piece(out, f"rewards/{item}", REWARD_SIZE, REWARD_SIZE, medallion(item))
        out.text(
            f"rewards/{item}_list.xml", f'<items><item url="{item}" x="{corner}" y="{corner}"/></items>\n'
        )

"""The characters' cards in the status bar."""

from kit.cast import fenn, odile
from kit.ornament import *

# Each figure, the height of its face, and its scale in the portrait.
PORTRAITS = {"fenn": (fenn, -232, 0.46), "odile": (odile, -158, 0.5)}


def portrait(figure, face_y, scale):
    window = ellipse(0, 0, 29, 38, radial(shade(TEAL, 0.3), shade(TEAL, -0.5), y=0.35))
    ring = ellipse(0, 0, 29, 38, "none", stroke=BRASS_EDGE, stroke_width=5)
    gilt = ellipse(0, 0, 29, 38, "none", stroke=BRASS_METAL, stroke_width=3)
    face = clipped(window, place(figure(), 0, -face_y * scale, scale))
    return document(68, 90, window, face, ring, gilt, gem(0, 38, 5.5, WINE), centred=True)


def make(out):
    for name, pose in PORTRAITS.items():
        out.png(f"textures/{name}", portrait(*pose))
    out.png("card", document(252, 92, socket(1, 1, 250, 90)))
    out.png("row", document(180, 27, rect(22, 23, 154, 1, horizontal((0, BRASS, 0.35), (1, BRASS, 0)))))
    box = rect(2, 5, 12, 12, INK, 3, stroke=BRASS, stroke_width=1.2)
    out.png("/level/common/buttons/btn_uncheckbar", document(20, 20, box))
    out.png("/level/common/buttons/btn_checkbar", document(20, 20, box, wire("M4 10L8 14L16 3", 2)))

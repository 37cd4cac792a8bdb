"""The program's icon, which the desktop shows on the window and in its task bar: the heron on a medallion."""

from kit.ornament import *

SIZE = 64
RADIUS = 29


def make(out):
    face = (
        circle(0, 0, RADIUS, radial(shade(TEAL, -0.1), shade(NIGHT, -0.4), y=0.35, radius=0.7))
        + place(heron(stroke=BRASS_EDGE, stroke_width=1.5), 0, 0, 0.43)
        + circle(0, 0, RADIUS, "none", stroke=BRASS_EDGE, stroke_width=4.5)
        + circle(0, 0, RADIUS, "none", stroke=BRASS_METAL, stroke_width=2.5)
    )
    out.png("icon", document(SIZE, SIZE, face, centred=True))

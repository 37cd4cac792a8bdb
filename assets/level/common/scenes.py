"""The pictures that all scenes share: exits, portraits, the speech panel, shades and glows."""

from kit.cast import fenn, odile
from kit.ornament import *

# Each character's drawing, and the height of the face in it.
SPEAKERS = {"fenn": (fenn, -228), "odile": (odile, -160)}


def way(look):
    """Points right."""
    lift = {"up": 1, "over": 1.14, "down": 1.04}[look]
    head = path(
        "M12 0L-6 -20L-11 -16L-2 0L-11 16L-6 20Z",
        diagonal(CANDLE, AMBER, shade(BRASS, -0.2)),
        stroke=BRASS_EDGE,
        stroke_width=1.5,
    )
    halo = glow(0, 0, 36, INK, 0.6) if look == "up" else glow(0, 0, 36, AMBER, 0.8)
    chevrons = place(place(head, -9, 0, 0.8) + place(head, 8), scale=lift, filter=shadow(1.5, 0))
    return document(72, 72, halo, chevrons, centred=True)


def portrait(drawing, face):
    disc = circle(0, 0, 76, radial(shade(TEAL, 0.1), shade(NIGHT, -0.3), y=0.35, radius=0.7))
    ring = "".join(
        circle(0, 0, 76, "none", stroke=paint, stroke_width=width)
        for paint, width in ((BRASS_EDGE, 10), (BRASS_METAL, 7), (shade(BRASS, -0.5), 1.5))
    )
    head = clipped(circle(0, 0, 76, "#000"), place(drawing(), 0, -face * 0.86 + 2, 0.86))
    return document(180, 180, group(disc, filter=shadow(4, 3)), head, ring, gem(0, 76, 9, WINE), centred=True)


def make(out):
    for look in ("up", "over", "down"):
        out.png(f"nav_buttons/way_{look}", way(look))
    # Scripts stretch this over whatever can be clicked, and never show it.
    out.png("hotspot", document(100, 100))
    for name, speaker in SPEAKERS.items():
        out.png(f"portraits/{name}", portrait(*speaker))
    out.png("ui/speech", document(800, 216, panel(24, 24, 752, 168, parchment, corners=0.7)))
    out.png("ui/speech_next", document(32, 32, arrow(9), centred=True))
    out.png("ui/showcase", document(420, 180, glow(0, 0, 210, AMBER, 0.6, 0.42), centred=True))
    out.png("ui/inventory_glow", document(680, 200, glow(0, 0, 340, AMBER, 0.8, 0.29), centred=True))
    out.png("darkbg", document(1024, 768, rect(0, 0, 1024, 768, radial(NIGHT, shade(INK, -0.6), radius=0.7))))
    out.png(
        "backgrounds/instructions_mask",
        document(428, 96, parchment(2, 3, 424, 88), frame(2, 3, 424, 88, 2, 6, 0)),
    )

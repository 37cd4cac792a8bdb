"""The particles. They are nearly white, and the effects tint them."""

from kit.palette import *
from kit.svg import *

WHITE = shade(CANDLE, 0.9)


def make(out):
    twinkle = star(0, 0, 15, 2.4, 4, WHITE) + place(star(0, 0, 7, 2, 4, WHITE), angle=45)
    out.png("spark", document(32, 32, glow(0, 0, 16, WHITE, 0.7), twinkle, centred=True))
    out.png("mote", document(32, 32, glow(0, 0, 16, WHITE), circle(0, 0, 2.4, WHITE), centred=True))
    cloud = group(glow(0, 0, 100, WHITE, 0.9, 0.7), filter=rough(46, 0.022))
    out.png("mist", document(256, 192, group(cloud, filter=blur(3)), centred=True))

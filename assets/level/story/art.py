"""The story's own pictures: the parchment of its pages, the open diary and the photograph of the carving."""

from kit.ornament import *

from _doorkey import carving_photo


def diary():
    cover = rect(90, 70, 844, 628, lit(WINE, 0.2), 18, stroke=INK, stroke_width=3)
    pages = parchment(118, 92, 392, 584) + parchment(514, 92, 392, 584)
    spine = rect(506, 86, 12, 596, vertical(shade(PARCHMENT, -0.4), shade(PARCHMENT, -0.1)))
    return document(1024, 768, group(cover, filter=shadow(6, 5)), pages, spine, flourish(512, 650, 300))


def make(out):
    out.png("page", document(720, 360, panel(20, 20, 680, 320, parchment, corners=0.7)))
    out.png("diary", diary())
    out.png("carving_photo", carving_photo())

"""SVG as Python expressions. Shapes are strings that add up; paints and filters define themselves on use.

Keyword arguments become attributes: stroke_width=2 is stroke-width="2".
"""

import hashlib
import math
import re

from kit.palette import INK, shade

_definitions = {}


def _text_of(value):
    return f"{value:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, body="", **attributes):
    pairs = "".join(
        f' {key.replace("_", "-")}="{_text_of(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{pairs}>{body}</{tag}>"


def define(tag, body, **attributes):
    name = "d" + hashlib.md5(element(tag, body, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, *parts, centred=False):
    """A whole picture. With `centred`, (0, 0) is its middle."""
    body = "".join(parts)
    used, pending = {}, [body]
    while pending:
        for name in re.findall(r"url\(#(d[0-9a-f]{10})\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    corner = f"{-width / 2} {-height / 2}" if centred else "0 0"
    return element(
        "svg",
        element("defs", "".join(used.values())) + body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"{corner} {width} {height}",
        stroke_linejoin="round",
        stroke_linecap="round",
        color_interpolation_filters="sRGB",
    )


# Shapes


def rect(x, y, width, height, fill, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width=1, **style):
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def through(points):
    """The outline of straight lines through (x, y) points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points, fill, **style):
    return path(through(points) + "Z", fill, **style)


def text(x, y, words, size, fill, anchor="middle", **style):
    """Lettering that is part of a picture. What the player must read belongs in the string table."""
    return element(
        "text",
        words,
        x=x,
        y=y,
        font_size=size,
        fill=fill,
        text_anchor=anchor,
        font_family="Linux Libertine O",
        **style,
    )


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def star(x, y, outer, inner, tips, fill, **style):
    corners = [polar(inner if i % 2 else outer, 180 * i / tips - 90, x, y) for i in range(2 * tips)]
    return polygon(corners, fill, **style)


# Arranging


def group(*parts, **style):
    return element("g", "".join(parts), **style)


def place(body, x=0, y=0, scale=1, angle=0, flip=False, **style):
    return group(
        body,
        transform=f"translate({x:.1f} {y:.1f}) rotate({angle:.1f}) "
        f"scale({-scale if flip else scale:.3f} {scale:.3f})",
        **style,
    )


def mirrored(body, axis=0):
    """The body and its reflection in a vertical line."""
    return body + place(body, 2 * axis, flip=True)


def around(body, count):
    """Copies turned evenly about (0, 0)."""
    return "".join(place(body, angle=360 * i / count) for i in range(count))


def clipped(shape, *parts):
    return group(*parts, clip_path=define("clipPath", shape))


def blended(mode, *parts, **style):
    return group(*parts, style=f"mix-blend-mode:{mode}", **style)


# Paints. A stop is a colour, (offset, colour) or (offset, colour, opacity).


def _stops(stops):
    def stop(offset, colour, opacity=1):
        return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)

    return "".join(
        stop(i / (len(stops) - 1), s) if isinstance(s, str) else stop(*s) for i, s in enumerate(stops)
    )


def vertical(*stops):
    return define("linearGradient", _stops(stops), x2=0, y2=1)


def horizontal(*stops):
    return define("linearGradient", _stops(stops))


def diagonal(*stops):
    return define("linearGradient", _stops(stops), x2=1, y2=1)


def radial(*stops, x=0.5, y=0.5, radius=0.5):
    return define("radialGradient", _stops(stops), cx=x, cy=y, r=radius)


def lit(colour, amount=0.25):
    """A flat face, lighter at the top."""
    return vertical(shade(colour, amount * 0.7), shade(colour, -amount))


def cylinder(colour):
    return horizontal(
        (0, shade(colour, -0.3)), (0.3, shade(colour, 0.3)), (0.6, colour), (1, shade(colour, -0.55))
    )


def sphere(colour):
    return radial(
        (0, shade(colour, 0.55)), (0.4, colour), (1, shade(colour, -0.65)), x=0.36, y=0.3, radius=0.75
    )


def metal(colour):
    return diagonal(*(shade(colour, amount) for amount in (0.6, 0.05, -0.3, 0.25, -0.5)))


def glow(x, y, radius, colour, opacity=1.0, squash=1.0):
    fade = radial(
        *((offset, colour, opacity * level) for offset, level in ((0, 1), (0.25, 0.6), (0.6, 0.18), (1, 0)))
    )
    return ellipse(x, y, radius, radius * squash, fade)


# Filters, given as filter=...


def _filter(body, margin=30):
    return define(
        "filter",
        body,
        x=f"-{margin}%",
        y=f"-{margin}%",
        width=f"{100 + 2 * margin}%",
        height=f"{100 + 2 * margin}%",
    )


def blur(amount):
    return _filter(f'<feGaussianBlur stdDeviation="{amount}"/>', 60)


def shadow(spread=3, drop=2, colour=INK, opacity=0.6):
    """A soft shadow behind the shape. With drop 0 and a bright colour it is a halo."""
    return _filter(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{spread}"/>'
        f'<feOffset dx="{drop / 2}" dy="{drop}" result="soft"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="soft" operator="in"/>'
        '<feComposite in="SourceGraphic"/>',
        50,
    )


def bevel(depth=2, strength=0.6):
    """Rounds a shape: light on its upper left edges and shade on the opposite ones."""

    def edge(name, shift, colour):
        return (
            f'<feOffset in="soft" dx="{shift}" dy="{shift}" result="moved"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{strength}"/>'
            f'<feComposite in2="moved" operator="out" result="{name}"/>'
        )

    return _filter(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth * 0.6}" result="soft"/>'
        + edge("light", depth * 0.7, "#fff1cf")
        + edge("dark", -depth, "#120c14")
        + '<feComposite in="light" in2="SourceGraphic" operator="atop" result="lit"/>'
        '<feComposite in="dark" in2="lit" operator="atop"/>',
        10,
    )


def texture(frequency, strength=0.3, seed=1):
    """Mottles a shape. A frequency such as "0.01 0.3" gives the grain of wood."""
    grey = " ".join(["1 0 0 0 0"] * 3)
    return _filter(
        f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="3" seed="{seed}"/>'
        f'<feColorMatrix values="{grey} 0 0 0 0 1"/>'
        f'<feComposite in="SourceGraphic" operator="arithmetic" k1="{2 * strength}" k2="{1 - strength}"/>'
        '<feComposite in2="SourceAlpha" operator="in"/>',
        2,
    )


def rough(amount=4, frequency=0.04):
    """Makes edges waver like a drawn line."""
    return _filter(
        f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="2"/>'
        f'<feDisplacementMap in="SourceGraphic" scale="{amount}" xChannelSelector="R" '
        'yChannelSelector="G"/>',
        8,
    )


def tinted(red, green, blue):
    return _filter(
        f'<feColorMatrix values="{red:.2f} 0 0 0 0  0 {green:.2f} 0 0 0  0 0 {blue:.2f} 0 0  0 0 0 1 0"/>', 10
    )


def silhouette(colour):
    return _filter(f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>', 10)

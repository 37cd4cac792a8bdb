"""The game's colours. Shadows lean to ink blue and lights to lamp amber."""

INK = "#141a2b"
NIGHT = "#1d2a47"
DUSK = "#44507e"
MIST = "#a9c3cf"
TEAL = "#2f6f73"
VERDIGRIS = "#5fa898"
MOSS = "#55753f"
LEAF = "#86a653"
WALNUT = "#4a2e20"
OAK = "#8a5a34"
PINE = "#c0935a"
BRASS = "#cf9f45"
AMBER = "#f6b650"
CANDLE = "#ffe9b0"
PARCHMENT = "#ecdcb4"
SEPIA = "#3b2616"
WINE = "#8e2f3c"
EMBER = "#d4623a"
PLUM = "#6a4478"
SAPPHIRE = "#3f6fb5"
STONE = "#8b8b8f"


def channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def mix(first, second, amount):
    return "#%02x%02x%02x" % tuple(
        round(a + (b - a) * amount) for a, b in zip(channels(first), channels(second))
    )


def shade(colour, amount):
    """Toward candle light for an amount above 0, toward ink below."""
    return mix(colour, "#fff4d8", amount) if amount > 0 else mix(colour, "#0c0e1a", -amount)

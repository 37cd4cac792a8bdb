-- A line of instructions in the status bar's content box, on its parchment.
InstructionsTextFormat = {
    x = 232,
    y = 696,
    w = 560,
    h = 60,
    font = "fonts/italic.mvec",
    size = 22,
    color = { r = 0.231, g = 0.149, b = 0.086, a = 1 },
}

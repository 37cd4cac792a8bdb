-- The text of a scene's "instructions", on its slip of parchment in the status bar.
InstructionsTextFormat = {
    x = 340, y = 674, w = 404, h = 80,
    font = "fonts/italic.mvec", size = 20, flags = UI.kCentre + UI.kMiddle,
    color = { r = 0.231, g = 0.149, b = 0.086, a = 1 },
}

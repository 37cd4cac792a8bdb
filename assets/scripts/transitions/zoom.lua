-- For "ZoomIn". The transition moves the keyframe "initPosition" to the click.

local slowingDown = { { type = "FunctionEase", functionName = "Cubic", easingMethod = "easeOut" } }

Zoom = {
    keyframes = {
        { index = 0, label = "initPosition", x = 0, y = 0, scaleX = 0.1, scaleY = 0.1, alpha = 0,
          tweens = slowingDown },
        { index = 20, x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1 },
    },
}

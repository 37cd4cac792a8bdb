-- Animations of a whole screen's opacity: the old screen's for "FadeOut", the new one's for "FadeIn".

local function Fade(from, to, updates)
    local smoothly = { { type = "FunctionEase", functionName = "Sine", easingMethod = "easeInOut" } }
    return {
        keyframes = {
            { index = 0, alpha = from, tweens = smoothly },
            { index = updates, alpha = to },
        },
    }
end

FadeAway = Fade(1, 0, 26)
FadeAwayQuickly = Fade(1, 0, 10)
FadeUp = Fade(0, 1, 26)

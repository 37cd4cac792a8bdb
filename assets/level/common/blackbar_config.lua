-- The heroine's thoughts: up to two lines on a veil that comes down from the top of the screen.
thinkingBarWidth, thinkingBarHeight = 900, 66
thinkingBarTextPositionX, thinkingBarTextPositionY = 62, 19
thinkingBarFont, thinkingBarFontSize = "fonts/italic.mvec", 25
fontColor = { r = 1, g = 0.914, b = 0.69 }

local kFadeFrames, kReadingFrames = 14, 260
local ease = { { type = "SimpleEase", ease = 1 } }
local arriving = { index = 0, y = -16, alpha = 0, tweens = ease }
local shown = { index = kFadeFrames, y = 0, alpha = 1 }

ThoughtsPermanentAnimation = { keyframes = { arriving, shown } }
ThoughtsAnimation = {
    keyframes = {
        arriving,
        shown,
        { index = kReadingFrames, y = 0, alpha = 1, tweens = ease },
        { index = kReadingFrames + 2 * kFadeFrames, y = 0, alpha = 0 },
    },
}

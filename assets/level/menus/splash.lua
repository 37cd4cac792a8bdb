-- In a movie clip, keyframes count milliseconds.
local function FadingInAndOut()
    local linear = { { type = "SimpleEase" } }
    return {
        keyframes = {
            { index = 0, alpha = 0, tweens = linear },
            { index = 600, alpha = 1 },
            { index = 2000, alpha = 1, tweens = linear },
            { index = 2500, alpha = 0 },
        },
    }
end

MakeState{
    type = "SplashScreen",
    name = "splash",
    duration = 2500,
    actionOnComplete = "SwapToState('level/menus/loading.lua')",

    UI.Backdrop("level/menus/night"),
    ZktMovieClip{
        UI.Group{
            animation = FadingInAndOut(),
            UI.Picture{ image = "level/menus/emblem", x = 512, y = 330 },
            UI.Text{ label = "splash_motto", style = "thought", x = 212, y = 510, w = 600, h = 44 },
        },
    },
}

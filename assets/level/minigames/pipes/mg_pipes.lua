local kTextures = "level/minigames/pipes/textures/"
local kCell = 64
-- Each source gives this many pipes beyond those that the board hands out, which may not be enough alone.
local kSpares = 2

local _, Out, In, W = 0, 1, 2, 9 -- free, outlet, inlet, wall

local function Source(type, x, y)
    return PipesPipe{
        pipeType = type,
        numberCount = kSpares,
        xtextoffset = 28,
        ytextoffset = 22,
        transformMatrix = { x = x, y = y },
        UI.Picture{ name = "pipeTexture", image = kTextures .. "pipe" .. type },
    }
end

-- The puzzle room's cistern of murky water drains away; the story's still runs its amber oil into a jar.
local kLooks = {
    water = { board = "board", tank = "murky", outlet = { image = "splash", x = 560, y = 632 } },
    oil = { board = "still_board", tank = "oil", outlet = { image = "jar_filling", x = 560, y = 646 } },
}
local look = kLooks[MiniGame.Look() or "water"]

local smoothly = { { type = "FunctionEase", functionName = "Sine", easingMethod = "easeInOut" } }
local draining = {
    keyframes = {
        { index = 0, alpha = 1, tweens = smoothly },
        { index = 1600, alpha = 0, y = 24, scaleY = 0.4 },
    },
}
local splashing = {
    keyframes = {
        { index = 0, alpha = 0 },
        { index = 700, alpha = 0, tweens = smoothly },
        { index = 1600, alpha = 1 },
    },
}

-- The cells, the tank and the outlet lie where art.py draws them.
MiniGame.Level{
    id = "pipes",
    type = "StateMGPipes",
    -- In the desk's corner above the tray, which the board and the tray leave free.
    reward = { x = 880, y = 137, scale = 0.55 },
    -- The game plays the clip of this name once the pipes are joined, whatever runs through them.
    ui = ZktMovieClip{
        name = "dirty_water",
        autoPlay = false,
        UI.Picture{ image = kTextures .. look.tank, x = 240, y = 135, animation = draining },
        UI.Picture{
            image = kTextures .. look.outlet.image,
            x = look.outlet.x,
            y = look.outlet.y,
            animation = splashing,
        },
    },

    MiniGame.Board("level/minigames/pipes/" .. look.board),
    PipesMap{
        rows = 6,
        columns = 8,
        startXPosition = 176,
        startYPosition = 236,
        pixelDistance = kCell,
        destructors = 8,
        map = {
            _, In, _, _, _, _, _, _,
            _, _, _, _, _, _, _, _,
            _, _, _, W, W, _, _, _,
            _, _, _, W, _, _, _, _,
            _, _, _, _, _, _, _, _,
            _, _, _, _, _, _, Out, _,
        },
    },
    Source(0, 790, 276),
    Source(1, 900, 276),
    Source(2, 790, 396),
    Source(3, 900, 396),
    Source(4, 790, 516),
    Source(5, 900, 516),
}

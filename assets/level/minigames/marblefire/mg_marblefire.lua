local kFolder = "level/minigames/marblefire/"
local kCanon = { x = 512, y = 392 }
-- Over the top of the groove, which is empty while the plate shows, clear of the turret and of the pipe.
local kPlate = { x = 512, y = 186 }

-- A marble shows the same glass whichever way it rolls.
local function MarbleType(number)
    local image = kFolder .. "marble" .. number
    return {
        UI.Picture{ name = "forward", image = image },
        UI.Picture{ name = "reverse", image = image },
        UI.Picture{ name = "stop", image = image },
    }
end

local smoothly = { { type = "FunctionEase", functionName = "Sine", easingMethod = "easeInOut" } }

local function Intro()
    return ZktMovieClip{
        name = "intro_animation",
        transformMatrix = kPlate,
        ZktContainer{
            animation = {
                keyframes = {
                    { index = 0, alpha = 0, scaleX = 0.8, scaleY = 0.8, tweens = smoothly },
                    { index = 500, alpha = 1, scaleX = 1, scaleY = 1 },
                    { index = 2300, alpha = 1, tweens = smoothly },
                    { index = 2800, alpha = 0 },
                },
            },
            UI.Picture{ image = kFolder .. "intro" },
            UI.Text{ label = "mg_marblefire_intro", style = "title", x = -170, y = -58, w = 340, h = 116 },
        },
    }
end

local function Ending()
    return ZktMovieClip{
        name = "ending_animation",
        autoPlay = false,
        visible = false,
        transformMatrix = kCanon,
        UI.Picture{
            image = kFolder .. "ending",
            animation = {
                keyframes = {
                    { index = 0, alpha = 0, scaleX = 0.3, scaleY = 0.3, tweens = smoothly },
                    { index = 900, alpha = 1, scaleX = 1, scaleY = 1 },
                    { index = 1800, alpha = 1 },
                },
            },
        },
    }
end

MiniGame.Level{
    id = "marblefire",
    type = "StateMGMarbleFire",
    path = dofile(kFolder .. "track.lua"),
    marbleRadius = 18,
    forwardSpeed = 16,
    backwardSpeed = -140,
    bulletSpeed = 900,
    explosionAnimation = kFolder .. "burst",
    marbleTypes = { MarbleType(1), MarbleType(2), MarbleType(3), MarbleType(4) },

    MiniGame.Board(kFolder .. "board"),
    ZktContainer{ name = "bulletContainer" },
    MarbleFireCanon{
        name = "MarbleFireCanon",
        transformMatrix = kCanon,
        UI.Picture{ image = kFolder .. "turret" },
        UI.Group{ name = "bulletContainer", x = 68, y = 0 },
    },
    ui = ZktContainer{ Intro(), Ending() },
}

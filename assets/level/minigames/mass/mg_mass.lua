local kFolder = "level/minigames/mass/"
local kPanWidth, kPanHeight = 200, 34 -- as art.py draws the pan
local kRodLength = 200
local kPanTop = 360
-- The game writes how many weights are left at a fixed place in the main container, which this lowers on the
-- screen so that the count clears the title. art.py draws in the main container's coordinates.
local kDrop = 56

local function Scale(name, left, startWeights)
    return MassScale{
        name = name,
        transformMatrix = { x = left, y = kPanTop },
        commonSpeed = 140,
        displacementFactor = 22,
        offsetLength = 1,
        weightNumber = startWeights,
        weightTextPositionX = left + kPanWidth / 2 - 42,
        weightTextPositionY = 150,
        UI.Picture{ image = kFolder .. "rod", x = kPanWidth / 2, y = kRodLength / 2 },
        UI.Picture{ name = "scale", image = kFolder .. "pan", x = kPanWidth / 2 },
    }
end

MiniGame.Level{
    id = "mass",
    type = "StateMGMass",
    done = true,
    mainAt = { y = kDrop },
    maxWeightNumber = 6,
    gravitySpeed = 60,
    aceleration = 900,
    growfactor = 0.5,
    weightConversionFactor = 10,
    offsetWeightCrash = 1,
    acceptedDiference = 0.5,

    MiniGame.Board(kFolder .. "board"),
    Scale("left_scale", 555, 2),
    Scale("right_scale", 775, 2),
    UI.Backdrop(kFolder .. "columns"),
}

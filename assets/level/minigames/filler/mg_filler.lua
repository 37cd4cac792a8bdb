local kFolder = "level/minigames/filler/"
-- The field inside the tank; the walls stand round it, and the wisps start on its diagonal.
local kLeft, kTop, kRight, kBottom = 56, 96, 676, 656
local kWall = 40 -- half the thickness of a wall
local kMiddleX, kMiddleY = (kLeft + kRight) / 2, (kTop + kBottom) / 2
local kHalfWidth, kHalfHeight = (kRight - kLeft) / 2 + 2 * kWall, (kBottom - kTop) / 2 + 2 * kWall

-- Level scripts spell "heigth" this way; both sizes reach from the middle to a side.
local function Wall(x, y, halfWidth, halfHeight)
    return WallFiller{ transformMatrix = { x = x, y = y }, width = halfWidth, heigth = halfHeight }
end

-- Two wisps, and pearls that grow full in two thirds of a second, leave a careful player room between the
-- wisps' passes; a full pearl fills about a seventeenth of the tank.
MiniGame.Level{
    id = "filler",
    type = "StateMGFiller",
    maxWeightNumber = 24,
    bulletNumber = 2,
    gravitySpeed = 6,
    growfactor = 1.5,
    areaGoal = 40,
    box2DOffsetArea = 220,
    x1PlayableArea = kLeft,
    y1PlayableArea = kTop,
    x2PlayableArea = kRight,
    y2PlayableArea = kBottom,
    counterText = {
        x = 728, y = 210, w = 232, h = 54, flags = UI.kCentre + UI.kMiddle,
        font = { "fonts/title.mvec", 40, UI.colours.candle },
    },
    areaText = {
        x = 730, y = 360, w = 228, h = 170, flags = UI.kCentre + UI.kMiddle,
        font = { "fonts/default.mvec", 20, UI.colours.candle },
    },

    MiniGame.Board(kFolder .. "board"),
    Wall(kLeft - kWall, kMiddleY, kWall, kHalfHeight),
    Wall(kRight + kWall, kMiddleY, kWall, kHalfHeight),
    Wall(kMiddleX, kBottom + kWall, kHalfWidth, kWall),
    Wall(kMiddleX, kTop - kWall, kHalfWidth, kWall),
}

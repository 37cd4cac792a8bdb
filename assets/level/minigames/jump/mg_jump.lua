local kFolder = "level/minigames/jump/"
local kPad, kStone, kWater = 0, 2, 1

-- Row by row; see art.py, which paints the stones.
local kMap = {
    kPad, kPad, kWater, kStone, kWater, kPad, kWater,
    kPad, kPad, kWater, kPad, kPad, kPad, kWater,
    kPad, kPad, kWater, kPad, kPad, kStone, kWater,
    kWater, kPad, kWater, kWater, kPad, kWater, kWater,
    kPad, kPad, kWater, kWater, kPad, kWater, kPad,
}
local kArrowsX, kArrowsY, kReach = 872, 368, 70

local function Arrow(name, arrowType, x, y)
    local looks = UI.Looks(kFolder .. "arrow_" .. name)
    looks.sound = kFolder .. "hop.ogg"
    local corner = { x = x - 32, y = y - 32 }
    return ArrowControl(UI.Merge({ name = name, arrowType = arrowType, transformMatrix = corner }, looks))
end

MiniGame.Level{
    id = "jump",
    type = "StateMGJump",
    done = true,

    MiniGame.Board(kFolder .. "board"),
    JumpMap{
        rows = 5, columns = 7, startXPosition = 200, startYPosition = 200, pixelDistance = 84, map = kMap,
    },
    JumpPiece{
        name = "frog", rowPositon = 5, columnPositon = 5, pieceType = 3,
        UI.Picture{ image = kFolder .. "frog" },
    },
    Arrow("up", 0, kArrowsX, kArrowsY - kReach),
    Arrow("down", 1, kArrowsX, kArrowsY + kReach),
    Arrow("left", 2, kArrowsX - kReach, kArrowsY),
    Arrow("right", 3, kArrowsX + kReach, kArrowsY),
}

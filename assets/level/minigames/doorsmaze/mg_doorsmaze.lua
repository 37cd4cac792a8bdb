local kFolder = "level/minigames/doorsmaze/"
local kRows, kColumns, kCell = 7, 9, 64
local kLeft, kTop = 104, 152 -- the corner of the first cell, as art.py has it
local kWall, kGoal = 1, 2
local kMouse = 3

-- Row by row from the top. The mouse starts at the lower left, and the cheese waits at the upper right.
local kMap = {
    1, 0, 0, 0, 0, 0, 0, 0, 2,
    0, 0, 1, 0, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 1, 1, 1, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 1,
    0, 0, 1, 0, 1, 1, 1, 0, 1,
    0, 0, 0, 1, 1, 1, 1, 0, 1,
    0, 0, 1, 0, 0, 1, 0, 0, 0,
}

-- { row, column, corner, open }
local kGates = {
    { 1, 4, 2, true }, { 2, 2, 1, false }, { 3, 2, 1, false }, { 3, 3, 1, false },
    { 6, 1, 1, false }, { 6, 2, 1, false }, { 7, 4, 0, true },
}

local function CentreOf(row, column)
    return kLeft + (column - 0.5) * kCell, kTop + (row - 0.5) * kCell
end

-- The hedges and the cheese lie on the board, drawn from its map.
local function Plantings()
    local plants = {}
    for index, value in ipairs(kMap) do
        local column = (index - 1) % kColumns
        local x, y = CentreOf((index - 1 - column) / kColumns + 1, column + 1)
        if value == kWall then
            plants[#plants + 1] = UI.Picture{ image = kFolder .. "hedge", x = x, y = y }
        elseif value == kGoal then
            plants[#plants + 1] = UI.Picture{ image = kFolder .. "cheese", x = x, y = y }
        end
    end
    return plants
end

local function Gate(row, column, corner, open)
    return DoorsMazeDoor{
        rowPositon = row,
        columnPositon = column,
        cornerEnumeration = corner,
        doorState = open and 1 or 0,
        ZktContainer{ name = "doorOpenContainer", UI.Picture{ image = kFolder .. "gate_open" } },
        ZktContainer{ name = "doorClosedContainer", UI.Picture{ image = kFolder .. "gate_closed" } },
    }
end

local function Gates()
    local gates = {}
    for index, gate in ipairs(kGates) do
        gates[index] = Gate(unpack(gate))
    end
    return gates
end

local function Arrow(name, direction, x, y)
    return ArrowControl(UI.Merge({
        name = name,
        arrowType = direction,
        transformMatrix = { x = x - 33, y = y - 33 },
    }, UI.Looks(kFolder .. "arrow_" .. name)))
end

local kPadX, kPadY, kPadStep = 842, 376, 72
local firstX, firstY = CentreOf(1, 1)

MiniGame.Level{
    id = "doorsmaze",
    type = "StateMGDoorsMaze",
    -- Below the arrows, where the garden stays in sight.
    reward = { x = 780, y = 585, item = "key", scale = 0.6 },

    MiniGame.Board(kFolder .. "board"),
    DoorsMazeMap{
        name = "board",
        rows = kRows,
        columns = kColumns,
        startXPosition = firstX,
        startYPosition = firstY,
        pixelDistance = kCell,
        map = kMap,
        Plantings(),
    },
    Gates(),
    DoorsMazePiece{
        name = "mouse",
        pieceType = kMouse,
        rowPositon = 7,
        columnPositon = 1,
        UI.Picture{ name = "piece_texture", image = kFolder .. "mouse" },
    },
    Arrow("up", 0, kPadX, kPadY - kPadStep),
    Arrow("down", 1, kPadX, kPadY + kPadStep),
    Arrow("left", 2, kPadX - kPadStep, kPadY),
    Arrow("right", 3, kPadX + kPadStep, kPadY),
}

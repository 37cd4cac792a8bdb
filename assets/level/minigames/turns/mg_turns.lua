local kFolder = "level/minigames/turns/"
local kSide, kCell = 7, 54
local kGoal = 2
local kPearl = 3 -- pearls stop one another
local kSpeed = 520

-- Row by row from the top. The pearls lie at rest to begin with, and the cup is the 2.
local kMap = {
    0, 0, 0, 0, 1, 0, 0,
    0, 0, 1, 0, 1, 0, 1,
    1, 0, 0, 1, 1, 1, 0,
    0, 1, 0, 1, 0, 0, 0,
    0, 1, 0, 0, 0, 0, 0,
    0, 0, 1, 2, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 0,
}
local kPearls = { { 7, 1 }, { 7, 4 }, { 5, 7 } }

local kFirst = -(kSide - 1) / 2 * kCell

local function CentreOf(row, column)
    return kFirst + (column - 1) * kCell, kFirst + (row - 1) * kCell
end

local function Cups()
    local cups = {}
    for index, value in ipairs(kMap) do
        if value == kGoal then
            local column = (index - 1) % kSide
            local x, y = CentreOf((index - 1 - column) / kSide + 1, column + 1)
            cups[#cups + 1] = UI.Picture{ image = kFolder .. "cup", x = x, y = y }
        end
    end
    return cups
end

local function Pearls()
    local pearls = {}
    for index, cell in ipairs(kPearls) do
        pearls[index] = TurnsPiece{
            name = "pearl" .. index,
            pieceType = kPearl,
            rowPositon = cell[1],
            columnPositon = cell[2],
            speed = kSpeed,
            UI.Picture{ image = kFolder .. "pearl" },
        }
    end
    return pearls
end

local smoothly = { { type = "FunctionEase", functionName = "Sine", easingMethod = "easeInOut" } }

local function QuarterTurn(degrees)
    return {
        keyframes = {
            { index = 0, skewX = 0, skewY = 0, tweens = smoothly },
            { index = 28, skewX = degrees, skewY = degrees },
        },
    }
end

local function TurnButton(name, kind, x)
    return ArrowControl(UI.Merge({
        name = name,
        arrowType = kind,
        transformMatrix = { x = x - 44, y = 376 - 44 },
    }, UI.Looks(kFolder .. "turn_" .. name)))
end

MiniGame.Level{
    id = "turns",
    type = "StateMGTurns",

    MiniGame.Board(kFolder .. "board"),
    TurnsMap{
        name = "tray",
        transformMatrix = { x = 512, y = 376 },
        rows = kSide,
        columns = kSide,
        startXPosition = kFirst,
        startYPosition = kFirst,
        pixelDistance = kCell,
        map = kMap,
        leftRotationAnimation = QuarterTurn(-90),
        rightRotationAnimation = QuarterTurn(90),
        UI.Picture{ image = kFolder .. "tray" },
        Cups(),
        Pearls(),
    },
    TurnButton("left", 2, 150),
    TurnButton("right", 3, 874),
}

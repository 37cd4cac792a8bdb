dofile("scripts/circle.lua")

local kFolder = "level/minigames/parkingzone/"
local kCentreX, kCentreY, kRadius = 512, 384, 200
-- Clockwise from the top, each with its own beetle. The stone in the middle is nobody's.
local kRing = { "wine", "amber", "leaf", "teal", "sapphire", "plum" }
local kRest = "moss"
local kScrambleMoves = 40

-- The stones by colour, with where they stand and which they are joined to.
local stones, colours = {}, { kRest }
stones[kRest] = { x = kCentreX, y = kCentreY, neighbours = {} }
for index, colour in ipairs(kRing) do
    local angle = -90 + 60 * (index - 1)
    local cos, sin = CirclePoint(angle)
    stones[colour] = { x = kCentreX + kRadius * cos, y = kCentreY + kRadius * sin, angle = angle, neighbours = {} }
    colours[#colours + 1] = colour
end
local paths = {}
local function Join(first, second)
    paths[#paths + 1] = { first, second }
    table.insert(stones[first].neighbours, second)
    table.insert(stones[second].neighbours, first)
end
for index, colour in ipairs(kRing) do
    Join(kRest, colour)
    Join(colour, kRing[index % #kRing + 1])
end

-- Which beetle stands where: every beetle at home and the middle free, then the free stone wandered about by
-- moves that the player can undo, so the garden can be put in order again. It wanders on until no beetle is
-- at home: a ring lights only when its beetle comes back, and one that never left would stay dark.
local function Scramble()
    local standing = {}
    for _, colour in ipairs(kRing) do
        standing[colour] = colour
    end
    local free, before = kRest, nil
    local function AnyAtHome()
        for stone, beetle in pairs(standing) do
            if stone == beetle then
                return true
            end
        end
        return false
    end
    local moves = 0
    while moves < kScrambleMoves or AnyAtHome() do
        local choices = {}
        for _, neighbour in ipairs(stones[free].neighbours) do
            if neighbour ~= before then
                choices[#choices + 1] = neighbour
            end
        end
        local from = choices[RandRange(1, #choices)]
        standing[free], standing[from] = standing[from], nil
        before, free = free, from
        moves = moves + 1
    end
    return standing, free
end
local standing, free = Scramble()

local function Position(colour)
    return stones[colour].x, stones[colour].y
end

-- Which way a path leads from one stone to the next: out from the middle along the stone's own angle, in to
-- it the other way round, and along the ring at a third of a turn from the angle of the stone it leaves.
local function Bearing(from, to)
    local fromAngle, toAngle = stones[from].angle, stones[to].angle
    if not fromAngle then
        return toAngle
    elseif not toAngle then
        return fromAngle + 180
    end
    return (toAngle - fromAngle) % 360 == 60 and fromAngle + 120 or fromAngle - 120
end

-- A beetle looks at the free stone if it can go there, and along the ring otherwise.
local function Heading(stone)
    local target
    for _, neighbour in ipairs(stones[stone].neighbours) do
        if neighbour == free then
            target = neighbour
        end
    end
    if target then
        return WrappedDegrees(Bearing(stone, target))
    end
    local angle = stones[stone].angle
    return (angle and WrappedDegrees(angle) or 0) + 90
end

local board = { MiniGame.Board(kFolder .. "board") }
for _, colour in ipairs(colours) do
    local x, y = Position(colour)
    board[#board + 1] = Holder{
        name = "holder_" .. colour,
        color = colour,
        state = standing[colour] and 1 or 0,
        numHolderPaths = #stones[colour].neighbours,
        transformMatrix = { x = x, y = y },
        UI.Picture{ image = kFolder .. (colour == kRest and "stone_rest" or "stone") },
    }
end
for _, path in ipairs(paths) do
    board[#board + 1] = HolderPath{ originHolderColor = path[1], destinationHolderColor = path[2] }
end
for _, colour in ipairs(kRing) do
    local x, y = Position(colour)
    board[#board + 1] = HolderGlow{
        name = "glow_" .. colour,
        color = colour,
        normalImage = kFolder .. "ring_" .. colour,
        glowImage = kFolder .. "ring_" .. colour .. "_lit",
        transformMatrix = { x = x, y = y },
        UI.Picture{ image = kFolder .. "ring_" .. colour },
    }
end
for _, stone in ipairs(colours) do
    local beetle = standing[stone]
    if beetle then
        local x, y = Position(stone)
        board[#board + 1] = Beetle{
            name = "beetle_" .. beetle,
            color = beetle,
            actualParkingColor = stone,
            transformMatrix = { x = x, y = y, rotation = Heading(stone) },
            UI.Picture{ name = "anim", image = kFolder .. "beetle_" .. beetle },
        }
    end
end

local level = {
    id = "parkingzone",
    type = "StateMGParkingZone",
    velocityMoveBeetle = 700,
    velocityTurnBeetle = 350,
    timersTurnAnimationNum = 3,
    holdersNum = #colours,
    beetlesNum = #kRing,
    reward = { x = kCentreX, y = kCentreY, item = "moonflower" },
}
for index, object in ipairs(board) do
    level[index] = object
end
MiniGame.Level(level)

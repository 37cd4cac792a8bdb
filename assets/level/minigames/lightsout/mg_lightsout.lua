local kFolder = "level/minigames/lightsout/"
local kSide, kCellSize, kPresses = 5, 102, 5
local kOn, kOff = 0, 1

-- A dark board after a few presses on different lamps, so that the same presses solve it.
local function ScrambledMap()
    local map, unpressed = {}, {}
    for index = 1, kSide * kSide do
        map[index], unpressed[index] = kOff, index - 1
    end
    local function Switch(row, column)
        if row >= 0 and row < kSide and column >= 0 and column < kSide then
            local index = row * kSide + column + 1
            map[index] = map[index] == kOn and kOff or kOn
        end
    end
    for _ = 1, kPresses do
        local lamp = table.remove(unpressed, RandRange(1, #unpressed))
        local column = lamp % kSide
        local row = (lamp - column) / kSide
        for _, step in ipairs({ { 0, 0 }, { 0, -1 }, { 0, 1 }, { -1, 0 }, { 1, 0 } }) do
            Switch(row + step[1], column + step[2])
        end
    end
    return map
end

local smoothly = { { type = "FunctionEase", functionName = "Sine", easingMethod = "easeInOut" } }
local moonrise = {
    keyframes = {
        { index = 0, alpha = 0, scaleX = 0.6, scaleY = 0.6, tweens = smoothly },
        { index = 900, alpha = 1, scaleX = 1, scaleY = 1 },
        { index = 1400, alpha = 1 },
    },
}

MiniGame.Level{
    id = "lightsout",
    type = "StateMGLightsOut",
    rows = kSide,
    columns = kSide,
    cellWidth = kCellSize,
    cellHeight = kCellSize,
    map = ScrambledMap(),
    lightOnImage = UI.Picture{ image = kFolder .. "lamp_on" },
    lightOffImage = UI.Picture{ image = kFolder .. "lamp_off" },

    MiniGame.Board(kFolder .. "board"),
    UI.Group{ name = "lights", x = 512 - 2 * kCellSize, y = 376 - 2 * kCellSize },
    UI.Group{
        name = "animContainer",
        x = 512,
        y = 376,
        ZktMovieClip{ autoPlay = false, UI.Picture{ image = kFolder .. "moon", animation = moonrise } },
    },
}

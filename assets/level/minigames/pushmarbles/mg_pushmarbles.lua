local kTextures = "level/minigames/pushmarbles/textures/"
local kCell, kRows, kColumns = 64, 7, 9
local kBoardX, kBoardY, kPadX = 380, 376, 846 -- the middles of the grid and of the compass, as in art.py
local kArrowSize, kArrowReach = 76, 76

local _, B, O = 0, 1, 2 -- floor, block, cup

local function Marble(row, column, type, image)
    return PushMarbleMarbles{
        name = image,
        rowPositon = row,
        columnPositon = column,
        marbleType = type,
        UI.Picture{ image = kTextures .. image },
    }
end

local function Arrow(name, type, dx, dy)
    local corner = { x = kPadX + dx * kArrowReach - kArrowSize / 2, y = kBoardY + dy * kArrowReach - kArrowSize / 2 }
    return ArrowControl(UI.Merge({ name = name, arrowType = type, transformMatrix = corner },
                                 UI.Looks(kTextures .. "arrow_" .. name)))
end

local smoothly = { { type = "FunctionEase", functionName = "Sine", easingMethod = "easeInOut" } }
local gathering = {
    keyframes = {
        { index = 0, alpha = 0, scaleX = 0.5, scaleY = 0.5, rotation = -60, tweens = smoothly },
        { index = 1100, alpha = 1, scaleX = 1, scaleY = 1, rotation = 0 },
        { index = 1500, alpha = 1 },
    },
}

-- The shortest way takes 42 moves.
MiniGame.Level{
    id = "pushmarbles",
    type = "StateMGPushMarble",
    endGameCondition = "pushmarbles_solved",
    endAnimationCondition = "pushmarbles_ending_seen",
    reward = { x = 512, y = 376 },

    ZktContainer{
        name = "gameContainer",
        MiniGame.Board("level/minigames/pushmarbles/board"),
        PushMarbleMap{
            rows = kRows,
            columns = kColumns,
            startXPosition = kBoardX - (kColumns - 1) / 2 * kCell,
            startYPosition = kBoardY - (kRows - 1) / 2 * kCell,
            pixelDistance = kCell,
            map = {
                _, B, _, _, _, _, _, B, O,
                _, _, _, B, _, B, _, _, _,
                _, _, B, _, _, _, B, _, _,
                B, _, B, _, B, _, B, _, B,
                _, O, O, _, _, _, _, _, _,
                _, _, _, B, _, B, _, _, _,
                _, B, _, _, _, _, _, B, _,
            },
        },
        Marble(2, 8, 4, "marble"),
        Marble(3, 8, 4, "marble"),
        Marble(6, 5, 4, "marble"),
        Marble(5, 8, 3, "player"),
        Arrow("up", 0, 0, -1),
        Arrow("down", 1, 0, 1),
        Arrow("left", 2, -1, 0),
        Arrow("right", 3, 1, 0),
    },
    ZktMovieClip{
        name = "end_animation",
        visible = false,
        autoPlay = false,
        UI.Picture{ image = kTextures .. "ending", x = 512, y = 376, animation = gathering },
    },
}
